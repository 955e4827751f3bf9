// The three dispatch templates that map operation codes onto a provider's member functions.
// PROVIDER names its CIM class as the member type `Class`.
#pragma once

#include "cimple/enum_handler.h"
#include "cimple/registration.h"

namespace cimple {

// Codes 0 to 4 and 13: meta class, provider life cycle, repository.
template <class PROVIDER>
struct Provider_Proc_Common_T {
  typedef typename PROVIDER::Class CLASS;

  static int proc(const Registration* /*registration*/, int operation, void* arg0, void* /*arg1*/,
                  void* /*arg2*/, void* /*arg3*/, void* /*arg4*/, void* /*arg5*/, void* /*arg6*/,
                  void* /*arg7*/) {
    switch (operation) {
      case OPERATION_GET_META_CLASS:
        *static_cast<const Meta_Class**>(arg0) = &CLASS::static_meta_class;
        return 0;
      // The adapter follows this with OPERATION_LOAD and, if load returns nonzero, destroys the
      // object and keeps no provider, so the next request starts again with a new one.
      case OPERATION_CREATE_PROVIDER:
        *static_cast<PROVIDER**>(arg0) = new PROVIDER;
        return 0;
      case OPERATION_DESTROY_PROVIDER:
        // The pointer has to be the one that create stored, because the cast from void* checks
        // nothing.
        delete static_cast<PROVIDER*>(arg0);
        return 0;
      case OPERATION_LOAD:
        return static_cast<PROVIDER*>(arg0)->load();
      case OPERATION_UNLOAD:
        return static_cast<PROVIDER*>(arg0)->unload();
      case OPERATION_GET_REPOSITORY:
        *static_cast<const Meta_Repository**>(arg0) = CLASS::static_meta_class.repository;
        return 0;
      default:
        return -1;
    }
  }
};

// Codes 5 to 9 (the instance requests); 0 to 4 and 13 go on to Provider_Proc_Common_T.
template <class PROVIDER>
struct Provider_Proc_T {
  typedef typename PROVIDER::Class CLASS;

  static int proc(const Registration* registration, int operation, void* arg0, void* arg1,
                  void* arg2, void* arg3, void* arg4, void* arg5, void* arg6, void* arg7) {
    // Meaningful only for the instance requests below. For codes 0, 1 and 13 arg0 is the address
    // of a result, so it must not be dereferenced as a provider before the switch.
    PROVIDER* provider = static_cast<PROVIDER*>(arg0);
    switch (operation) {
      // A code added to Provider_Proc_Common_T must be listed here as well, or it ends in the
      // default branch with -1.
      case OPERATION_GET_META_CLASS:
      case OPERATION_CREATE_PROVIDER:
      case OPERATION_DESTROY_PROVIDER:
      case OPERATION_LOAD:
      case OPERATION_UNLOAD:
      case OPERATION_GET_REPOSITORY:
        return Provider_Proc_Common_T<PROVIDER>::proc(registration, operation, arg0, arg1, arg2,
                                                      arg3, arg4, arg5, arg6, arg7);
      case OPERATION_GET_INSTANCE:
        // The provider sets the caller's pointer through a reference. GET_INSTANCE_UNSUPPORTED
        // (61) makes the adapter enumerate all instances and compare keys instead.
        return provider->get_instance(static_cast<const CLASS*>(arg1), *static_cast<CLASS**>(arg2));
      case OPERATION_ENUM_INSTANCES: {
        Enum_Instances_Proc callback = reinterpret_cast<Enum_Instances_Proc>(arg2);
        // The handler lives on this stack frame, so the provider must deliver every instance
        // before enum_instances returns and must not keep the pointer.
        Enum_Instances_Handler<CLASS> handler(callback, arg3);
        int status = provider->enum_instances(static_cast<const CLASS*>(arg1), &handler);
        // A closing call with a null instance carries the final status, on failure too. With two
        // instances the callback runs three times, so it must accept null, as the adapter's
        // collect does.
        callback(nullptr, status, arg3);
        return status;
      }
      case OPERATION_CREATE_INSTANCE:
        return provider->create_instance(static_cast<CLASS*>(arg1));
      case OPERATION_DELETE_INSTANCE:
        return provider->delete_instance(static_cast<const CLASS*>(arg1));
      case OPERATION_MODIFY_INSTANCE:
        // arg1 is the path that selects the instance, arg2 holds the new values.
        return provider->modify_instance(static_cast<const CLASS*>(arg1),
                                         static_cast<const CLASS*>(arg2));
      default:
        // OPERATION_INVOKE_METHOD (10) also ends here, so a provider with methods needs a dispatch
        // function that handles that code itself.
        return -1;
    }
  }
};

// The entry for instance providers; passes every request on unchanged.
template <class PROVIDER>
struct Instance_Provider_Proc_T {
  static int proc(const Registration* registration, int operation, void* arg0, void* arg1,
                  void* arg2, void* arg3, void* arg4, void* arg5, void* arg6, void* arg7) {
    return Provider_Proc_T<PROVIDER>::proc(registration, operation, arg0, arg1, arg2, arg3, arg4,
                                           arg5, arg6, arg7);
  }
};

}  // namespace cimple

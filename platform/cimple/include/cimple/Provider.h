// What a provider class deals with: the status of each of its operations, the handler through
// which it delivers instances, and the dispatch templates that map operation codes onto its
// member functions.
#pragma once

#include "cimple/Instance.h"
#include "cimple/Meta_Class.h"
#include "cimple/Registration.h"

namespace cimple {

enum Load_Status { LOAD_OK = 0, LOAD_FAILED = 30 };
enum Unload_Status { UNLOAD_OK = 0, UNLOAD_FAILED = 40 };
enum Get_Instance_Status {
  GET_INSTANCE_OK = 0,
  GET_INSTANCE_NOT_FOUND = 60,
  GET_INSTANCE_UNSUPPORTED = 61,
};
enum Enum_Instances_Status { ENUM_INSTANCES_OK = 0, ENUM_INSTANCES_FAILED = 70 };
enum Create_Instance_Status {
  CREATE_INSTANCE_OK = 0,
  CREATE_INSTANCE_DUPLICATE = 80,
  CREATE_INSTANCE_UNSUPPORTED = 81,
};
enum Delete_Instance_Status {
  DELETE_INSTANCE_OK = 0,
  DELETE_INSTANCE_NOT_FOUND = 90,
  DELETE_INSTANCE_UNSUPPORTED = 91,
};
enum Modify_Instance_Status {
  MODIFY_INSTANCE_OK = 0,
  MODIFY_INSTANCE_NOT_FOUND = 100,
  MODIFY_INSTANCE_UNSUPPORTED = 101,
};
enum Invoke_Method_Status {
  INVOKE_METHOD_OK = 0,
  INVOKE_METHOD_FAILED = 130,
  INVOKE_METHOD_UNSUPPORTED = 131,
};

// Operation codes of a dispatch function.
enum Operation {
  OPERATION_GET_META_CLASS = 0,
  OPERATION_CREATE_PROVIDER = 1,
  OPERATION_DESTROY_PROVIDER = 2,
  OPERATION_LOAD = 3,
  OPERATION_UNLOAD = 4,
  OPERATION_GET_INSTANCE = 5,
  OPERATION_ENUM_INSTANCES = 6,
  OPERATION_CREATE_INSTANCE = 7,
  OPERATION_DELETE_INSTANCE = 8,
  OPERATION_MODIFY_INSTANCE = 9,
  OPERATION_INVOKE_METHOD = 10,
  OPERATION_GET_REPOSITORY = 13,
};

// The runtime's callback for one delivered instance, and with a null instance and the
// enumeration's status for its end.
typedef bool (*Enum_Instances_Proc)(Instance* instance, Enum_Instances_Status status,
                                    void* client_data);

template <class CLASS>
struct Enum_Instances_Handler {
  Enum_Instances_Proc proc;
  void* client_data;

  Enum_Instances_Handler(Enum_Instances_Proc proc_, void* client_data_)
      : proc(proc_), client_data(client_data_) {}

  // Hands the instance over to the callback's side, with status ENUM_INSTANCES_OK; the callback's
  // answer.
  bool handle(CLASS* instance) { return proc(instance, ENUM_INSTANCES_OK, client_data); }
};

// Codes 0 to 4 and 13: meta class, provider life cycle, repository. PROVIDER names its CIM class
// as the member type `Class`.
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
      case OPERATION_CREATE_PROVIDER: *static_cast<PROVIDER**>(arg0) = new PROVIDER; return 0;
      case OPERATION_DESTROY_PROVIDER: delete static_cast<PROVIDER*>(arg0); return 0;
      case OPERATION_LOAD: {
        Load_Status status = static_cast<PROVIDER*>(arg0)->load();
        return status;
      }
      case OPERATION_UNLOAD: {
        Unload_Status status = static_cast<PROVIDER*>(arg0)->unload();
        return status;
      }
      case OPERATION_GET_REPOSITORY:
        *static_cast<const Meta_Repository**>(arg0) = CLASS::static_meta_class.meta_repository;
        return 0;
      default: return -1;
    }
  }
};

// Codes 5 to 9 (the instance requests); 0 to 4 and 13 go on to Provider_Proc_Common_T.
template <class PROVIDER>
struct Provider_Proc_T {
  typedef typename PROVIDER::Class CLASS;

  static int proc(const Registration* registration, int operation, void* arg0, void* arg1,
                  void* arg2, void* arg3, void* arg4, void* arg5, void* arg6, void* arg7) {
    PROVIDER* provider = static_cast<PROVIDER*>(arg0);
    switch (operation) {
      case OPERATION_GET_META_CLASS:
      case OPERATION_CREATE_PROVIDER:
      case OPERATION_DESTROY_PROVIDER:
      case OPERATION_LOAD:
      case OPERATION_UNLOAD:
      case OPERATION_GET_REPOSITORY:
        return Provider_Proc_Common_T<PROVIDER>::proc(registration, operation, arg0, arg1, arg2,
                                                      arg3, arg4, arg5, arg6, arg7);
      case OPERATION_GET_INSTANCE: {
        Get_Instance_Status status =
            provider->get_instance(static_cast<const CLASS*>(arg1), *static_cast<CLASS**>(arg2));
        return status;
      }
      case OPERATION_ENUM_INSTANCES: {
        Enum_Instances_Proc callback = reinterpret_cast<Enum_Instances_Proc>(arg2);
        Enum_Instances_Handler<CLASS> handler(callback, arg3);
        Enum_Instances_Status status =
            provider->enum_instances(static_cast<const CLASS*>(arg1), &handler);
        callback(nullptr, status, arg3);
        return status;
      }
      case OPERATION_CREATE_INSTANCE: {
        Create_Instance_Status status = provider->create_instance(static_cast<CLASS*>(arg1));
        return status;
      }
      case OPERATION_DELETE_INSTANCE: {
        Delete_Instance_Status status = provider->delete_instance(static_cast<const CLASS*>(arg1));
        return status;
      }
      case OPERATION_MODIFY_INSTANCE: {
        Modify_Instance_Status status = provider->modify_instance(static_cast<const CLASS*>(arg1),
                                                                  static_cast<const CLASS*>(arg2));
        return status;
      }
      default: return -1;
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

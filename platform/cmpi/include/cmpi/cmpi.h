// The CMPI types that pass between the object manager and the runtime's adapter; a module's
// factory functions hand them on as untyped pointers. A small stand-in of the interface, shared by
// our object manager and our runtime: the interface objects and their function tables have the
// CMPI standard's layout (the three leading fields, then the functions in the standard's order),
// while the arguments are simplified, carrying the runtime's own instances instead of CMPI data
// objects.
#pragma once

#include "cimple/Instance.h"

// Opaque to the adapter and the module: the object manager's own objects.
struct CMPIBroker;
struct CMPIContext;
struct CMPIResult;
// CIM status codes (DSP0200) in which the adapter answers requests.
enum CMPIrc {
  CMPI_RC_OK = 0,
  CMPI_RC_ERR_FAILED = 1,
  CMPI_RC_ERR_INVALID_PARAMETER = 4,
  CMPI_RC_ERR_INVALID_CLASS = 5,
  CMPI_RC_ERR_NOT_FOUND = 6,
  CMPI_RC_ERR_NOT_SUPPORTED = 7,
  CMPI_RC_ERR_METHOD_NOT_FOUND = 17,
};

// The outcome of a request: a CIM status code and a constant text naming it (null for success).
struct CMPIStatus {
  int rc;
  const char* msg;
};

struct CMPIInstanceMI;
struct CMPIMethodMI;

// The version that the standard's tables carry in ftVersion and miVersion.
const int kCMPIVersion = 100;

// Receives one instance of an enumeration; the instance belongs to the receiver from then on.
typedef void (*CMPIInstanceSink)(cimple::Instance* instance, void* data);

// Sets the in-parameters of a fresh method record before the call; returns CMPI_RC_OK or the
// CIM status code with which the call is refused.
typedef int (*CMPIArgsFill)(cimple::Instance* method_record, void* data);

// In every request, an object path is an instance of the class whose key properties are set.
struct CMPIInstanceMIFT {
  int ftVersion;
  int miVersion;
  const char* miName;
  // Gives the interface object back; the provider is unloaded and destroyed when no other
  // interface object of it is out.
  CMPIStatus (*cleanup)(CMPIInstanceMI* mi, const CMPIContext* context);
  // Hands `sink` the path of every instance of the provider's class: an instance in which only
  // the key properties are set.
  CMPIStatus (*enumerateInstanceNames)(CMPIInstanceMI* mi, const CMPIContext* context,
                                       CMPIInstanceSink sink, void* data);
  // Hands every instance of the provider's class to `sink`.
  CMPIStatus (*enumerateInstances)(CMPIInstanceMI* mi, const CMPIContext* context,
                                   CMPIInstanceSink sink, void* data);
  // Stores in `*result` the instance whose key properties equal those of `path`; `*result` is the
  // caller's then.
  CMPIStatus (*getInstance)(CMPIInstanceMI* mi, const CMPIContext* context,
                            const cimple::Instance* path, cimple::Instance** result);
  // Asks the provider to create `instance` at `path`.
  CMPIStatus (*createInstance)(CMPIInstanceMI* mi, const CMPIContext* context,
                               const CMPIResult* result, const cimple::Instance* path,
                               const cimple::Instance* instance);
  // Asks the provider to change the instance at `path` to the values of `instance` (for the
  // properties named in the null-terminated `properties`, or all of them when it is null).
  CMPIStatus (*modifyInstance)(CMPIInstanceMI* mi, const CMPIContext* context,
                               const CMPIResult* result, const cimple::Instance* path,
                               const cimple::Instance* instance, const char** properties);
  // Asks the provider to delete the instance at `path`.
  CMPIStatus (*deleteInstance)(CMPIInstanceMI* mi, const CMPIContext* context,
                               const CMPIResult* result, const cimple::Instance* path);
  // Hands `sink` the instances that the query `query` in language `language` selects.
  CMPIStatus (*execQuery)(CMPIInstanceMI* mi, const CMPIContext* context, CMPIInstanceSink sink,
                          void* data, const char* query, const char* language);
};

struct CMPIInstanceMI {
  void* hdl;  // the adapter's state of the provider
  const CMPIInstanceMIFT* ft;
};

struct CMPIMethodMIFT {
  int ftVersion;
  int miVersion;
  const char* miName;
  // As CMPIInstanceMIFT::cleanup.
  CMPIStatus (*cleanup)(CMPIMethodMI* mi, const CMPIContext* context);
  // Calls the method of the provider's class whose name equals `method` regardless of letter
  // case, on `self` (an instance of the class; null for one without keys). `fill` (may be null)
  // sets the in-parameters; on success `*result` holds the method record with the out-parameters
  // and return_value, and is the caller's.
  CMPIStatus (*invokeMethod)(CMPIMethodMI* mi, const CMPIContext* context,
                             const cimple::Instance* self, const char* method, CMPIArgsFill fill,
                             void* fill_data, cimple::Instance** result);
};

struct CMPIMethodMI {
  void* hdl;  // the adapter's state of the provider
  const CMPIMethodMIFT* ft;
};

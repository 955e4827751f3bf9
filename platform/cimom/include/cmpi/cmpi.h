// The CMPI types that pass between the object manager and the runtime's adapter; a module's
// factory functions hand them on as untyped pointers. This is a small stand-in of the interface,
// shipped with the object manager: the management interface objects carry the runtime's own
// instances instead of CMPI data objects.
#pragma once

#include "cimple/Instance.h"

// Opaque to the adapter and the module: the object manager's own objects.
struct CMPIBroker;
struct CMPIContext;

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

// Receives one instance of an enumeration; the instance belongs to the receiver from then on.
typedef void (*CMPIInstanceSink)(cimple::Instance* instance, void* data);

// Sets the in-parameters of a fresh method record before the call; returns CMPI_RC_OK or the
// CIM status code with which the call is refused.
typedef int (*CMPIArgsFill)(cimple::Instance* method_record, void* data);

struct CMPIInstanceMIFT {
  // Gives the interface object back; the provider is unloaded and destroyed when no other
  // interface object of it is out.
  CMPIStatus (*cleanup)(CMPIInstanceMI* mi, const CMPIContext* context);
  // Hands every instance of the provider's class to `sink`.
  CMPIStatus (*enumerateInstances)(CMPIInstanceMI* mi, const CMPIContext* context,
                                   CMPIInstanceSink sink, void* data);
  // Stores in `*result` the instance whose key properties equal those of `keys`, an instance of
  // the provider's class; `*result` is the caller's then.
  CMPIStatus (*getInstance)(CMPIInstanceMI* mi, const CMPIContext* context,
                            const cimple::Instance* keys, cimple::Instance** result);
};

struct CMPIInstanceMI {
  void* hdl;  // the adapter's state of the provider
  const CMPIInstanceMIFT* ft;
};

struct CMPIMethodMIFT {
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

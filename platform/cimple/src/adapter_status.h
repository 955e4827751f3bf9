// How the adapter reports provider status codes to the object manager.
#pragma once

#include "cmpi/cmpi.h"

namespace cimple {

// The CIM status (DSP0200) for a provider status code: 0 success; 61, 81, 91, 101
// and 131 not supported; -1 from a method invocation (`invoking`) method not found; any other
// code failed.
CMPIStatus cim_status(int provider_status, bool invoking);

// The status of the CIM code `rc`, with the constant text that names it.
CMPIStatus cim_status_of(int rc);

}  // namespace cimple

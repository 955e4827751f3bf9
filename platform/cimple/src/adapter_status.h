// How the adapter reports provider status codes to the object manager.
#pragma once

#include "cmpi/cmpi.h"

namespace cimple {

// The CIM status (DSP0200) for a provider status code. Of a method invocation (`invoking`): 130
// failed, 131 not supported, any other code success (the out-parameters go back). Of any other
// request: 0 success; 61, 81, 91, 101 and 131 not supported; any other code failed.
CMPIStatus cim_status(int provider_status, bool invoking);

// The status of the CIM code `rc`, with the constant text that names it.
CMPIStatus cim_status_of(int rc);

}  // namespace cimple

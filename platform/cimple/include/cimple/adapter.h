// The CMPI adapter entry that a module's factory functions call.
#pragma once

#include "cimple/cmpi.h"
#include "cimple/config.h"
#include "cimple/registration.h"

// Makes the CMPI interface object (`interface_kind` 'I' instance, 'M' method) of the provider
// that `registration` describes and stores it through `mi`; `kind` is 'C'. `state` is the
// provider's zero-initialised 2048-byte block, which only the adapter uses.
extern "C" CIMPLE_EXPORT int cimple_cmpi_adapter(int kind, void* state,
                                                 const cimple::Registration* registration,
                                                 const CMPIBroker* broker,
                                                 const CMPIContext* context,
                                                 const char* provider_name, int interface_kind,
                                                 void** mi);

// Size of a provider's adapter state block.
#define CIMPLE_ADAPTER_STATE_SIZE 2048

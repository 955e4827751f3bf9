// Everything a provider module uses of the runtime.
#pragma once

#include "cimple/adapter.h"
#include "cimple/config.h"
#include "cimple/enum_handler.h"
#include "cimple/instance.h"
#include "cimple/meta.h"
#include "cimple/provider_procs.h"
#include "cimple/registration.h"
#include "cimple/types.h"

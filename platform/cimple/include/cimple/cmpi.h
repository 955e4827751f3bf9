// The CMPI types that pass between the object manager, the module's factory functions and the
// adapter. The module only passes them on; the object manager and the adapter define them.
#pragma once

struct CMPIBroker;
struct CMPIContext;
struct CMPIStatus;
struct CMPIInstanceMI;
struct CMPIMethodMI;

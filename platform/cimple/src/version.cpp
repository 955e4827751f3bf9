#include "cimple/config.h"

// The symbol that pins modules to this version of the runtime. A copy of the runtime built with
// CIMPLE_WITHOUT_VERSION_SYMBOL lacks it, so that tests can show that a module then refuses to
// load.
#ifndef CIMPLE_WITHOUT_VERSION_SYMBOL
int __cimple_version_1_1_0 = 0x010100;
#endif

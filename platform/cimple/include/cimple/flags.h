// The flag bits of every meta record's `flags`. Each is an int constant; bit 31 is negative as
// an int, so an initialiser of a uint32 field casts it.
#pragma once

#define CIMPLE_FLAG_PROPERTY (1 << 0)
#define CIMPLE_FLAG_REFERENCE (1 << 1)
#define CIMPLE_FLAG_METHOD (1 << 2)
#define CIMPLE_FLAG_CLASS (1 << 3)
#define CIMPLE_FLAG_ABSTRACT (1 << 4)
#define CIMPLE_FLAG_EXPERIMENTAL (1 << 15)
#define CIMPLE_FLAG_GAUGE (1 << 16)
#define CIMPLE_FLAG_IN (1 << 18)
#define CIMPLE_FLAG_INDICATION (1 << 19)
#define CIMPLE_FLAG_KEY (1 << 21)
#define CIMPLE_FLAG_OUT (1 << 24)
#define CIMPLE_FLAG_READ (1 << 25)
#define CIMPLE_FLAG_REQUIRED (1 << 26)
#define CIMPLE_FLAG_WRITE (1 << 30)
#define CIMPLE_FLAG_EMBEDDED_INSTANCE (static_cast<int>(0x80000000u))

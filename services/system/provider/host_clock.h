// The host's clock as the operating-system instance reports it: the current time, the boot
// time, and the offset of the host's time zone at each.
//
// The offsets are the C library's (localtime_r), because the runtime writes each time stamp as
// the wall-clock time of its instant in the process's zone through the same library: an offset
// read from the zone files any other way could disagree with the text beside it (a rule in TZ,
// an instant past the end of a file's table, a file the library reads its own way).
//
// The library keeps one zone for the process and answers under one process-wide lock, so it is
// asked as seldom as correctness allows. This unit keeps, for the whole process, a record of the
// zone it last had the library read (TZ's value, or the version of /etc/localtime) with the
// library's offset at the boot instant and at the last second asked for; the offset at a given
// second of a given zone never changes. A call that finds the zone, the boot instant and the
// second as recorded reads the record without any lock (a copy checked against a sequence
// number, which writers count up). Only a changed zone, a new second or a clock set anew asks
// the library again, one thread at a time, and writes a new record. The record is the process's
// rather than an object's, since the library's zone is the process's: a clock of its own would
// not know what another had had the library read.
#pragma once

#include <cstdint>

class HostClock {
 public:
  // A moment: microseconds since the epoch (UTC), and the offset from UTC in minutes (east
  // positive) of the host's zone at that instant.
  struct Moment {
    std::uint64_t usec = 0;
    std::int32_t offset = 0;
  };

  // The current time and the boot time, from one reading of the clock.
  struct Reading {
    Moment now;
    // Whether `boot` holds the boot time: false when the boot clock cannot be read.
    bool booted = false;
    // The whole second of this boot's instant (its floor, as the kernel's btime counts it), the
    // same on every call within one boot (unless the clock is set).
    Moment boot;
  };

  // Brings the host's zone up to date first, so that a change of TZ or of /etc/localtime (by
  // this process or another, a link moved to another zone included) is seen at once, then reads
  // the clock; each moment carries the zone's offset at its instant. Never fails (a wall clock
  // that cannot be read reads as the epoch). Safe from any thread: on the steady path (the zone,
  // the second and the boot instant as last recorded) it takes no lock; otherwise it waits for
  // other threads only while it asks the C library. A TZ value of 64 bytes or more is not
  // recorded: each call then asks the library. Objects hold nothing of their own; all share the
  // process's record.
  Reading read();
};

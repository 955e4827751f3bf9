// Reading and setting the host's time zone through the distribution's own files.
// Failures: logged at error level, and reported as the empty string (reading) or 0 (setting).
// Timezone, quote and dequote are the framework's published interface, in the global namespace.
#pragma once

#include <string>

// The system time zone, kept where the host's distribution layout keeps it (see
// ZYPH::Resource::getOSType): the key ZONE (Red Hat layout) or TIMEZONE (SUSE layout) of
// "/etc/sysconfig/clock", in double quotes, or the whole of "/etc/timezone" (Debian layout);
// "/etc/localtime" links to the zone's file under "/usr/share/zoneinfo/". No state, no locks.
class Timezone {
 public:
  // The current zone name, or the empty string when it cannot be determined (logged, except for
  // a clock file without the key). Read as the distribution's tools read it: from the clock file
  // the last assignment of the key, without the blanks around it (a carriage return included)
  // and then without a pair of double quotes around it; from "/etc/timezone" the first line that
  // is neither blank nor a comment ('#' first), without the blanks around it, at most 119 bytes.
  // Only regular files are read, and they are opened without blocking: a named pipe or a device
  // in their place is refused as a file that cannot be opened.
  static std::string getSystemTimezone();

  // Makes `timezone` the system time zone: 1 when it was set, 0 when it was not.
  // A name is accepted only when it is made of ASCII letters, digits, '-', '+', '_' and '/',
  // is at most 98 characters long, is written canonically (no leading '/', no empty, "." or
  // ".." component) and its file under "/usr/share/zoneinfo/", with every link followed, is
  // time-zone data inside that folder's real tree, not reached through "/etc/localtime". Any
  // other name is refused, logged with the reason, with nothing touched; so is a zone file of the
  // host that is there but is not a regular file. The new "/etc/localtime" link replaces
  // the old one in one step, after the distribution file was written ("Set new Timezone: " and
  // the name is logged at info level then), and "/etc" is synced then (a failed sync is logged;
  // the zone stays set). When a step before the link's switch
  // fails, the host is left as it was wherever that can be done. Never throws; takes no lock,
  // so concurrent calls race as any two writers of these files would.
  static int setSystemTimezone(const std::string& timezone);
};

// `s` in double quotes.
std::string quote(const std::string& s);

// The text between the quotes when `s` is longer than one character and both starts and ends
// with a double quote; otherwise `s` unchanged.
std::string dequote(const std::string& s);

// Reading and setting the host's time zone through the distribution's own files.
#pragma once

#include <string>

// The system time zone, kept where the host's distribution layout keeps it (see
// ZYPH::Resource::getOSType): the key ZONE (Red Hat layout) or TIMEZONE (SUSE layout) of
// "/etc/sysconfig/clock", in double quotes, or the whole of "/etc/timezone" (Debian layout);
// "/etc/localtime" links to the zone's file under "/usr/share/zoneinfo/". No state, no locks.
class Timezone {
 public:
  // The current zone name, or the empty string (after logging) when it cannot be determined.
  // Quotes around a stored value are removed, and so is the line ending of "/etc/timezone".
  static std::string getSystemTimezone();

  // Makes `timezone` the system time zone: 1 when it was set, 0 when it was not.
  // A name is accepted only when it is made of ASCII letters, digits, '-', '+', '_' and '/',
  // is at most 98 characters long and names a time-zone data file under
  // "/usr/share/zoneinfo/"; any other name is refused with nothing touched. The new
  // "/etc/localtime" link replaces the old one in one step, after the distribution file was
  // written; when a step fails, the host is left as it was wherever that can be done.
  // Never throws.
  static int setSystemTimezone(const std::string& timezone);
};

// `s` in double quotes.
std::string quote(const std::string& s);

// The text between the quotes when `s` is longer than one character and both starts and ends
// with a double quote; otherwise `s` unchanged.
std::string dequote(const std::string& s);

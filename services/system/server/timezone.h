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
  // is at most 98 characters long, is written canonically (no leading '/', no empty, "." or
  // ".." component) and its file under "/usr/share/zoneinfo/", with every link followed, is
  // time-zone data inside that folder's real tree, not reached through "/etc/localtime". Any
  // other name is refused, logged, with nothing touched. The new "/etc/localtime" link replaces
  // the old one in one step, after the distribution file was written, and "/etc" is synced
  // then (a failed sync is logged; the zone stays set). When a step before the link's switch
  // fails, the host is left as it was wherever that can be done. Never throws; takes no lock,
  // so concurrent calls race as any two writers of these files would.
  static int setSystemTimezone(const std::string& timezone);
};

// `s` in double quotes.
std::string quote(const std::string& s);

// The text between the quotes when `s` is longer than one character and both starts and ends
// with a double quote; otherwise `s` unchanged.
std::string dequote(const std::string& s);

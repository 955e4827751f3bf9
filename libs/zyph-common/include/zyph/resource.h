// Facts about the host, probed afresh on every call: its distribution layout and its name.
// Failures: OS_UNKNOWN or the empty string; nothing is logged.
#pragma once

#include <string>

namespace ZYPH {

// Static queries of the host; holds no state and caches nothing.
class Resource {
 public:
  // Values of getOSType(): the distribution layout, which decides where the time zone is kept.
  static constexpr int OS_UNKNOWN = 0;
  static constexpr int OS_DEBIAN = 1;
  static constexpr int OS_REDHAT = 2;
  static constexpr int OS_SUSE = 4;

  // OS_DEBIAN when "/etc/network" is a directory, else OS_REDHAT when
  // "/etc/sysconfig/network-scripts" is one, else OS_SUSE when "/etc/sysconfig/network" is one,
  // else OS_UNKNOWN. Symbolic links are followed; nothing is logged.
  static int getOSType();

  // The kernel's host name, whole (up to 64 bytes), or the empty string when the system cannot
  // deliver it whole; never a shortened name. Nothing is logged.
  static std::string getComputerName();
};

}  // namespace ZYPH

/*
 * Changes process-wide state for host tests: a shell run swaps the installed tree, descriptor 2
 * moves to a file, and a child's findings become its exit status.
 */
#include "host_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "testing.h"

namespace zyph_testing {

void installSampleAppliance() {
  if (!insideSandbox()) {
    std::fputs("the sample appliance is installed only inside the host sandbox\n", stderr);
    std::abort();
  }
  const std::string command = std::string("rm -rf /opt/korvat && '") + ZYPH_SOURCE_DIR +
                              "/examples/appliance/install.sh' / >/dev/null";
  if (std::system(command.c_str()) != 0) {
    std::fputs("the sample appliance did not install\n", stderr);
    std::abort();
  }
}

void redirectStderr(const std::string& path) {
  std::fflush(stderr);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // Replacing descriptor 2 itself also redirects raw writes and programs started later, since dup2
  // clears close-on-exec on the copy.
  dup2(fd, 2);
  close(fd);
}

void ChildChecks::finish() {
  const std::string all = m_text.str();
  if (!all.empty()) std::fputs(all.c_str(), stderr);
  std::fflush(stderr);
  // _Exit skips atexit handlers and static destructors.
  std::_Exit(all.empty() ? 0 : 1);
}

}  // namespace zyph_testing

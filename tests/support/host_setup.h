// Helpers for host tests, which run inside the host sandbox: the sample appliance, a child
// process's standard error, and what a scenario run in a child process found wrong.
#pragma once

#include <sstream>
#include <string>

namespace zyph_testing {

// Replaces /opt/korvat with the sample appliance's tree and adds its /etc files, quietly. Aborts
// the program when it is not inside the sandbox or the install fails.
void installSampleAppliance();

// Sends this process's standard error to `path` (created or emptied) from here on.
void redirectStderr(const std::string& path);

// Collects what a scenario run in a child process (a death test) found wrong; finish() prints it
// on standard error and ends the child: exit status 0 when nothing was found, 1 otherwise.
class ChildChecks {
 public:
  template <class A, class B>
  void equal(const A& actual, const B& expected, const char* what) {
    if (!(actual == expected))
      m_text << what << ": got " << actual << ", expected " << expected << "\n";
  }
  void check(bool ok, const std::string& what) {
    if (!ok) m_text << what << "\n";
  }
  [[noreturn]] void finish();

 private:
  std::ostringstream m_text;
};

}  // namespace zyph_testing

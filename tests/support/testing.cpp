#include "testing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zyph_testing {

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zyph-test.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary directory");
  m_path = name.data();
}

TempDir::~TempDir() {
  // The error_code overload reports failure without throwing a filesystem error out of the
  // destructor.
  boost::system::error_code ignored;
  boost::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  // An unopened or empty file only sets failbit on content, leaving its text empty.
  content << in.rdbuf();
  return content.str();
}

void writeFile(const std::string& path, const std::string& content) {
  boost::filesystem::path parent = boost::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, so there is nothing to create.
  if (!parent.empty()) boost::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::set<std::string> folderEntries(const std::string& dir) {
  std::set<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (struct dirent* entry = readdir(d)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(d);
  return names;
}

void setModificationTime(const std::string& path, long seconds) {
  struct timeval times[2];
  // Access and modification times both get the same whole second.
  times[0].tv_sec = times[1].tv_sec = seconds;
  times[0].tv_usec = times[1].tv_usec = 0;
  if (utimes(path.c_str(), times) != 0) throw std::runtime_error("cannot set the time of " + path);
}

std::string propertyFile(const std::vector<std::pair<std::string, std::string>>& properties) {
  std::string text = "<service>\n  <properties>\n";
  for (const auto& p : properties) {
    text += "    <property name=\"" + p.first + "\" value=\"" + p.second + "\"/>\n";
  }
  return text + "  </properties>\n</service>\n";
}

bool insideSandbox() {
  const char* marker = std::getenv("ZYPH_SANDBOX");
  // The variable must be exactly "1" and the marker file must exist, so setting the variable alone
  // is not enough.
  if (marker == nullptr || std::string(marker) != "1") return false;
  // The runner leaves this file in the private /etc only; the real host never has it.
  struct stat info;
  return stat("/etc/zyph-sandbox", &info) == 0;
}

}  // namespace zyph_testing

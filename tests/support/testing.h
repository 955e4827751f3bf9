// Small fixtures shared by the test programs.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zyph_testing {

// A fresh private directory, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }
  // The path of `name` inside the directory.
  std::string file(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// The whole content of a file; the empty text when it cannot be read.
std::string readFile(const std::string& path);
// Writes the content, creating missing parent directories.
void writeFile(const std::string& path, const std::string& content);
// The names in a folder, without "." and ".."; empty when it cannot be read.
std::set<std::string> folderEntries(const std::string& dir);
// Sets the file's modification time to `seconds` since the epoch.
void setModificationTime(const std::string& path, long seconds);

// A property file (root "service") holding the properties in the given order.
std::string propertyFile(const std::vector<std::pair<std::string, std::string>>& properties);

// True inside the host sandbox: private /etc, /opt, /tmp, /usr/share/zoneinfo and /sbin.
bool insideSandbox();

}  // namespace zyph_testing

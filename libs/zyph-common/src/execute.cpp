// Running commands: through the shell, from a generated script, and directly from an argv.
#include "zyph/util.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "zyph/log.h"

namespace ZYPH {
namespace Util {

namespace {

// A letter or underscore followed by letters, digits and underscores.
bool isShellName(const std::string& name) {
  if (name.empty()) return false;
  for (std::string::size_type i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

// The text as one single-quoted shell word.
std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

std::string scriptText(const std::string& command, const std::string& directory,
                       const std::map<std::string, std::string>& environment) {
  std::string script;
  for (const auto& entry : environment) {
    if (isShellName(entry.first))
      script += "export " + entry.first + "=" + shellQuote(entry.second) + "\n";
  }
  // A relative name goes with "./", so that no name reads as an option of cd ("-P"), as the
  // previous directory ("-") or as one to look up along CDPATH.
  if (!directory.empty()) {
    script += "cd " + shellQuote(directory[0] == '/' ? directory : "./" + directory) + "\n";
  }
  script += command + "\n";
  return script;
}

}  // namespace

int system_env(const std::string& command, const std::string& directory,
               std::map<std::string, std::string> environment) {
  char path[] = "/tmp/ZYPHXXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    ZYPH_LOG_ERROR("Failed to create temp file");
    return -1;
  }
  // Written through the descriptor that created the file, so that the file run is the one made.
  FILE* script = fdopen(fd, "w");
  if (script == nullptr) {
    close(fd);
    unlink(path);
    ZYPH_LOG_ERROR("Failed to create temp file" << path);
    return -1;
  }
  const std::string text = scriptText(command, directory, environment);
  const bool written =
      std::fwrite(text.data(), 1, text.size(), script) == text.size() && fchmod(fd, S_IRWXU) == 0;
  if (std::fclose(script) != 0 || !written) {
    unlink(path);
    ZYPH_LOG_ERROR("Failed to create temp file" << path);
    return -1;
  }

  const int status = std::system(path);
  unlink(path);
  return status;
}

int execute_no_wait(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ZYPH_LOG_ERROR("Failed to execute " << command);
    return -1;
  }
  const int status = pclose(pipe);
  if (status != 0) {
    ZYPH_LOG_ERROR("Failed to execute " << command << " (status " << status << ")");
    return -1;
  }
  return 0;
}

int execute(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ZYPH_LOG_ERROR("Failed to execute " << command);
    return -1;
  }
  char buffer[255];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  return pclose(pipe);
}

int execute(const char* const* argv) {
  if (argv == nullptr || argv[0] == nullptr) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    execv(argv[0], const_cast<char* const*>(argv));
    _exit(127);
  }
  int status;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace Util
}  // namespace ZYPH

// Stateless helpers: command execution, one-key key=value files, whole-text match, case.
// Failures: each call says its own, as the framework's published interface fixes them: a bool
// (false, logged where said), 0/-1, or a wait status for command execution. Every name here is
// that published interface and keeps its spelling.
#pragma once

#include <map>
#include <string>

namespace ZYPH {
namespace Util {

// The text with every byte passed through tolower (toupper).
std::string tolowerString(std::string text);
std::string toupperString(std::string text);

// True when the whole of `text` matches the Perl-syntax `pattern`. A match that the
// regular-expression library abandons (too complex) is false, logged at error level.
// Throws the library's boost::regex_error for an invalid pattern, and nothing else.
bool match(const std::string& pattern, const std::string& text);

// The value of the last line of `key` in the key=value file; false, with `value` untouched,
// when the file cannot be read or has no such line.
bool get_keyvalue_file(const std::string& path, const std::string& key, std::string& value);
// Makes the file hold `key` with `value` (first line rewritten, later ones dropped, an absent
// key appended). False, after logging "Failed to write file " + path, when it could not be written.
// A key holding "=", a line feed or a carriage return, or a value holding a line feed or a
// carriage return, would add or change another line: refused, false, logged at error level with
// the key and the path, the file untouched.
bool set_keyvalue_file(const std::string& path, const std::string& key, const std::string& value);

// Runs `command` through the shell from a generated script that exports every entry of
// `environment` whose key is a shell variable name and changes to `directory` (when not empty;
// a relative one is taken from the working directory whatever its name, "-P" or "-" included).
// Values and directory reach the shell single-quoted, exactly as given; the script is removed
// after the run. Returns the wait status, or -1 when the script could not be made.
int system_env(const std::string& command, const std::string& directory,
               std::map<std::string, std::string> environment);
// Runs `command` through the shell and, despite the name, waits for it to end: "no wait" means
// that nothing waits on its output, which is not read (a command that writes to its standard
// output after the pipe is closed dies of SIGPIPE; start a command that must outlive the call in
// the background, as shutdown's "-t 5" delay does). 0 when it ran and exited with 0; -1, logged,
// when it could not be started, failed or was killed.
int execute_no_wait(const std::string& command);
// Runs `command` through the shell, collecting its standard output; returns the wait status,
// or -1 when it could not be started.
int execute(const std::string& command, std::string& output);
// Runs the program argv[0] with the arguments `argv` and waits for it: its exit code,
// 128 + the signal number when a signal ended it, or -1 when no child could be made.
int execute(const char* const* argv);

}  // namespace Util
}  // namespace ZYPH

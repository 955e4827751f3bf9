// The process-wide logging facility: a level threshold, a destination and one text line per event.
// The settings are plain globals with no lock: set them while the process starts (the service
// provider does, while the library loads); messages may then be written from any thread.
// Failures: none reported to the caller; a setting that cannot be applied is said on standard
// error and the old one kept. The zyph_log_* names and the globals are the framework's
// published interface.
#pragma once

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

namespace ZYPH {

enum LogLevel { LOG_DEBUG = 0, LOG_INFO = 1, LOG_WARNING = 2, LOG_ERROR = 3, LOG_NONE = 4 };

// A setting text that is constant-initialised, so that it can be read and written by static
// objects of any unit while the library is being loaded, and while it is being unloaded. Reads
// like a std::string: it converts to one, compares with one or with a C text in either order,
// streams, and takes a std::string by assignment. It holds at most kCapacity - 1 bytes; a longer
// text is cut there, and cut() tells so. Not safe for a write concurrent with any other use.
class LogText {
 public:
  static constexpr std::size_t kCapacity = 4096;

  constexpr LogText() : m_text{}, m_cut(false) {}
  LogText& operator=(const std::string& text);

  operator std::string() const { return m_text; }
  const char* c_str() const { return m_text; }
  std::string str() const { return m_text; }
  bool empty() const { return m_text[0] == '\0'; }
  // True when the text last assigned was longer than the kCapacity - 1 bytes held.
  bool cut() const { return m_cut; }

  friend bool operator==(const LogText& a, const std::string& b) { return b == a.m_text; }
  friend bool operator==(const std::string& a, const LogText& b) { return a == b.m_text; }
  friend bool operator==(const LogText& a, const char* b) { return std::string(b) == a.m_text; }
  friend bool operator==(const char* a, const LogText& b) { return std::string(a) == b.m_text; }
  friend bool operator!=(const LogText& a, const std::string& b) { return !(a == b); }
  friend bool operator!=(const std::string& a, const LogText& b) { return !(a == b); }
  friend bool operator!=(const LogText& a, const char* b) { return !(a == b); }
  friend bool operator!=(const char* a, const LogText& b) { return !(a == b); }
  friend std::ostream& operator<<(std::ostream& out, const LogText& text) {
    return out << text.m_text;
  }

 private:
  char m_text[kCapacity];
  bool m_cut;
};

// Threshold: a message is logged when this value, taken as unsigned, is at most its level.
extern int g_zyph_log_level;
// Destination: empty, "stdout", "stderr" or a file path (one too long to hold is refused when a
// line is written, see zyph_log_message).
extern LogText g_zyph_log_file_name;
// Default module name of the process; stored only.
extern LogText g_zyph_log_module;

// Stores a level from 0 to 4; any other number keeps the level and prints "Invalid log level - "
// and the number on standard error.
void zyph_log_set_level(int level);
// Stores the level named by one of its forms, compared after lower-casing: "n"/"none" 4,
// "d"/"debug" 0, "i"/"info" 1, "w"/"warning"/"warn" 2, "e"/"error" 3. Any other text, the empty
// one included, keeps the level and prints on standard error "Invalid log level - ", the text as
// given (escaped as in a log line) and " (valid: d/debug, i/info, w/warning/warn, e/error,
// n/none)".
void zyph_log_set_level(const std::string& level);
// Stores the destination as given.
void zyph_log_set_filename(const std::string& name);
// Stores the default module name.
void zyph_log_set_default_module(const std::string& module);
// Applies "ZYPH_LOG_LEVEL" and then "ZYPH_LOG_FILE" from the environment, where set.
void zyph_log_loadenv();
// Applies the framework configuration file, then the environment.
void zyph_log_loadconfig();
// Writes one line for the message, whatever the threshold: "dd/mm/yyyy hh:mm:ss [LEVEL] message"
// to the destination (a file is opened, appended to and closed each time), or by level to
// standard output (debug, info) or standard error (warning, error). A file that cannot be
// opened, or whose path was too long to hold (cut() of the destination), is reported on standard
// error as "Couldn't open log file " and the path (a cut one followed by "..."), and the line goes
// to the standard stream of its level; nothing is written to a file then.
// The message is always one line: its control characters (bytes below 0x20, and 0x7F) are written
// escaped, a line feed as "\n", a carriage return as "\r", a tab as "\t", any other as "\x" and
// two lowercase hexadecimal digits ("\x1b"); every other byte, a backslash too, is written as it
// is. Paths and levels in the messages on standard error are escaped the same way.
// Never fails; safe from any thread.
void zyph_log_message(int level, const char* module, const char* file, unsigned int line,
                      const char* function, const char* message);
// Executes a breakpoint trap when "ZYPH_TRAP" reads as the number n.
void zyph_trap(int n);

}  // namespace ZYPH

// The logging call: tests the threshold, and only then composes the message by stream insertion.
// `message` is a chain of insertions ("name=" << name), which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZYPH_LOG(level, message)                                                           \
  do {                                                                                     \
    if (static_cast<unsigned>(::ZYPH::g_zyph_log_level) <= static_cast<unsigned>(level)) { \
      std::ostringstream zyph_log_stream_;                                                 \
      zyph_log_stream_ << message;                                                         \
      ::ZYPH::zyph_log_message((level), nullptr, __FILE__, __LINE__, __func__,             \
                               zyph_log_stream_.str().c_str());                            \
    }                                                                                      \
  } while (0)
// NOLINTEND(bugprone-macro-parentheses)

#define ZYPH_LOG_DEBUG(message) ZYPH_LOG(::ZYPH::LOG_DEBUG, message)
#define ZYPH_LOG_INFO(message) ZYPH_LOG(::ZYPH::LOG_INFO, message)
#define ZYPH_LOG_WARNING(message) ZYPH_LOG(::ZYPH::LOG_WARNING, message)
#define ZYPH_LOG_ERROR(message) ZYPH_LOG(::ZYPH::LOG_ERROR, message)

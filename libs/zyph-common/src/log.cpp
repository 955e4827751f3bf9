#include "zyph/log.h"

#include <sys/time.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "zyph/util.h"

namespace ZYPH {

// All three are constant-initialised: no static object can see them unset.
int g_zyph_log_level = LOG_WARNING;
LogText g_zyph_log_file_name;
LogText g_zyph_log_module;

LogText& LogText::operator=(const std::string& text) {
  // The last byte is kept for the terminator: kCapacity - 1 characters fit, and with one more the
  // tail is dropped and m_cut is set so that users of the text can tell.
  m_cut = text.size() > kCapacity - 1;
  const std::size_t n = m_cut ? kCapacity - 1 : text.size();
  std::memcpy(m_text, text.data(), n);
  m_text[n] = '\0';
  return *this;
}

namespace {

// Unused places in `forms` are null; the loops over them have to skip or stop there.
struct LevelForms {
  int level;
  const char* forms[4];
};

// In the order in which a text is tested.
// clang-format off
const LevelForms kLevelForms[] = {
    {LOG_NONE, {"n", "none", nullptr, nullptr}},
    {LOG_DEBUG, {"d", "debug", nullptr, nullptr}},
    {LOG_INFO, {"i", "info", nullptr, nullptr}},
    {LOG_WARNING, {"w", "warning", "warn", nullptr}},
    {LOG_ERROR, {"e", "error", nullptr, nullptr}},
};
// clang-format on

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// `text` with its control characters escaped ("\n", "\r", "\t", "\xHH").
std::string escaped(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (!isControl(c)) {
      out += *p;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      // The two halves of the byte pick the digits: 0x1b gives 1 and 11, written as "\x1b".
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  return out;
}

// `text` as it is when it holds no control character; otherwise escaped into `storage`.
const char* printable(const char* text, std::string& storage) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (isControl(static_cast<unsigned char>(*p))) {
      // The result then points into `storage`, which must stay alive and unchanged until the text
      // has been used.
      storage = escaped(text);
      return storage.c_str();
    }
  }
  return text;
}

// The accepted forms of every level, in level order: "d/debug, i/info, ...".
std::string validLevels() {
  std::string list;
  // Goes by level number because the table is in test order, with LOG_NONE first. This needs the
  // level values to be consecutive.
  for (int level = LOG_DEBUG; level <= LOG_NONE; ++level) {
    for (const LevelForms& row : kLevelForms) {
      if (row.level != level) continue;
      if (!list.empty()) list += ", ";
      for (std::size_t i = 0; i < 4 && row.forms[i] != nullptr; ++i) {
        if (i > 0) list += "/";
        list += row.forms[i];
      }
    }
  }
  return list;
}

// LOG_NONE is a threshold and not the level of a message, so it falls to "unknown" like a number
// out of range.
const char* levelName(int level) {
  switch (level) {
    case LOG_DEBUG: return "DEBUG";
    case LOG_INFO: return "INFO";
    case LOG_WARNING: return "WARN";
    case LOG_ERROR: return "ERROR";
    default: return "unknown";
  }
}

}  // namespace

void zyph_log_set_level(int level) {
  // LOG_NONE is accepted, as the setting that silences logging. A number outside the range leaves
  // the current level in force.
  if (level < LOG_DEBUG || level > LOG_NONE) {
    std::fprintf(stderr, "Invalid log level - %d\n", level);
    return;
  }
  g_zyph_log_level = level;
}

void zyph_log_set_level(const std::string& level) {
  // Only case is evened out; the whole text has to match, so " warn" and "3" are refused.
  const std::string lowered = Util::tolowerString(level);
  for (const LevelForms& row : kLevelForms) {
    for (const char* form : row.forms) {
      if (form != nullptr && lowered == form) {
        g_zyph_log_level = row.level;
        return;
      }
    }
  }
  std::string storage;
  // Shows the text as the caller spelled it, not the lowered copy.
  std::fprintf(stderr, "Invalid log level - %s (valid: %s)\n", printable(level.c_str(), storage),
               validLevels().c_str());
}

void zyph_log_set_filename(const std::string& name) { g_zyph_log_file_name = name; }

void zyph_log_set_default_module(const std::string& module) { g_zyph_log_module = module; }

void zyph_log_loadenv() {
  // An unset variable changes nothing, but one set to the empty text is passed on: an empty level
  // is refused with a complaint, and an empty file name brings back the standard streams.
  if (const char* level = std::getenv("ZYPH_LOG_LEVEL")) zyph_log_set_level(std::string(level));
  if (const char* file = std::getenv("ZYPH_LOG_FILE")) zyph_log_set_filename(file);
}

void zyph_log_message(int level, const char* /*module*/, const char* /*file*/,
                      unsigned int /*line*/, const char* /*function*/, const char* message) {
  char stamp[20] = "";
  struct timeval now;
  struct timezone zone;
  if (gettimeofday(&now, &zone) == 0) {
    time_t t = now.tv_sec - static_cast<time_t>(zone.tz_minuteswest) * 60;
    struct tm parts;
    if (gmtime_r(&t, &parts) != nullptr)
      std::strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &parts);
  }

  FILE* stream = nullptr;
  bool ownStream = false;
  std::string storage;
  if (!g_zyph_log_file_name.empty()) {
    if (g_zyph_log_file_name == "stdout") {
      stream = stdout;
    } else if (g_zyph_log_file_name == "stderr") {
      stream = stderr;
    } else {
      // A path too long to hold is not opened: its cut form names another file.
      const bool cut = g_zyph_log_file_name.cut();
      if (!cut) stream = std::fopen(g_zyph_log_file_name.c_str(), "a");
      if (stream == nullptr) {
        std::fprintf(stderr, "Couldn't open log file %s%s\n",
                     printable(g_zyph_log_file_name.c_str(), storage), cut ? "..." : "");
      }
      ownStream = stream != nullptr;
    }
  }
  if (stream == nullptr) stream = level > LOG_INFO ? stderr : stdout;

  std::fprintf(stream, "%s [%s] %s\n", stamp, levelName(level),
               message != nullptr ? printable(message, storage) : "");
  if (ownStream) {
    std::fclose(stream);
  } else {
    std::fflush(stream);
  }
}

void zyph_trap(int n) {
  const char* trap = std::getenv("ZYPH_TRAP");
  // Read as atoi reads it (leading digits, 0 without any), but defined for any length of digits.
  if (trap != nullptr && std::strtol(trap, nullptr, 10) == n) std::raise(SIGTRAP);
}

}  // namespace ZYPH

#include "keyvalue_line.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "zyph/file_writer.h"
#include "zyph/log.h"
#include "zyph/regular_file.h"

namespace ZYPH {

namespace {

// The cast is needed because std::isspace is undefined for negative values, which a plain char
// above 0x7f may have.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool readLines(const std::string& path, std::list<std::string>& lines) {
  const int fd = openRegularFile(path);
  if (fd < 0) return false;
  // Lines gather here first, so a read that fails halfway leaves the caller's list as it was.
  std::list<std::string> fileLines;
  std::string line;
  char chunk[8192];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may overwrite errno, and the caller is promised the read's error.
      const int err = errno;
      close(fd);
      errno = err;
      return false;
    }
    const char* begin = chunk;
    const char* const end = chunk + n;
    // `line` survives from chunk to chunk: "ab\ncd" followed by "ef\n" gives "ab" and "cdef".
    while (begin != end) {
      const std::size_t left = static_cast<std::size_t>(end - begin);
      const char* feed = static_cast<const char*>(std::memchr(begin, '\n', left));
      if (feed == nullptr) {
        line.append(begin, end);
        break;
      }
      line.append(begin, feed);
      fileLines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it is emptied before the next line is
      // gathered.
      line.clear();
      begin = feed + 1;
    }
  }
  close(fd);
  if (!line.empty()) fileLines.push_back(std::move(line));  // a last line without a line feed
  lines.splice(lines.end(), fileLines);
  return true;
}

std::string::size_type firstNonBlank(const std::string& line) {
  std::string::size_type start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  return start;
}

bool splitKeyValueLine(const std::string& line, const KeyValueSyntax& syntax, std::string& key,
                       std::string& value) {
  const std::string::size_type start = firstNonBlank(line);
  if (start == line.size() || line[start] == '#' || line[start] == ';') return false;
  if (line[start] == syntax.separator && syntax.leadingSeparatorIsComment) return false;

  std::string::size_type divider = line.find(syntax.separator, start);
  if (divider == std::string::npos) return false;
  // With skipping, "a==b" divides at the second "=" and has the value "b"; without it the value is
  // "=b".
  if (syntax.skipRepeatedSeparators) {
    while (divider + 1 < line.size() && line[divider + 1] == syntax.separator) ++divider;
  }

  // For " key = v " the key runs from 1 to 4 and the value starts at 7, giving "key" and "v ";
  // blanks at the end of the value stay. Stopping at `start` lets a line that begins with the
  // separator yield an empty key.
  std::string::size_type keyEnd = divider;
  while (keyEnd > start && isBlank(line[keyEnd - 1])) --keyEnd;
  std::string::size_type valueStart = divider + 1;
  while (valueStart < line.size() && isBlank(line[valueStart])) ++valueStart;

  key.assign(line, start, keyEnd - start);
  value.assign(line, valueStart, std::string::npos);
  return true;
}

void rewriteKeyLines(std::list<std::string>& lines,
                     const std::list<std::list<std::string>::iterator>& positions,
                     const std::list<std::string>& replacements,
                     const std::function<void(const std::string& line)>& add) {
  auto position = positions.begin();
  // Three positions and one replacement: the first line is rewritten and two are erased. One
  // position and three replacements: two go to `add`.
  for (const std::string& line : replacements) {
    if (position != positions.end()) {
      **position = line;
      ++position;
    } else {
      add(line);
    }
  }
  // Erasing leaves the iterators in `positions` pointing at removed lines, so the caller must not
  // use them afterwards.
  for (; position != positions.end(); ++position) lines.erase(*position);
}

bool holdsLineBreak(const std::string& text) {
  return text.find_first_of("\n\r") != std::string::npos;
}

bool writableKeyValue(const std::string& key, const std::list<std::string>& values, char separator,
                      const std::string& file) {
  if (holdsLineBreak(key) || key.find(separator) != std::string::npos) {
    ZYPH_LOG_ERROR("Refused key with a line break or the separator \""
                   << separator << "\": key=" << key << " file=" << file);
    return false;
  }
  for (const std::string& value : values) {
    if (holdsLineBreak(value)) {
      ZYPH_LOG_ERROR("Refused value with a line break: key=" << key << " file=" << file);
      return false;
    }
  }
  return true;
}

bool writeTextFile(const std::string& path, const std::string& content) {
  if (replaceFileContent(path, content)) return true;
  ZYPH_LOG_ERROR("Failed to write file " << path);
  return false;
}

}  // namespace ZYPH

#include "zyph/xml_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ZYPH {

namespace {

// In UTF-8 mode the parser takes a lead byte's whole sequence length at once, up to four bytes,
// and may then step over the text's terminating zero; it stops at the next zero it meets. This
// many zero bytes after the text keep every such step inside the buffer.
constexpr std::size_t kPadding = 8;

enum class ReadOutcome { kRead, kDirectory, kCannotRead, kNotRegular };

// Reads the whole of the regular file at `path` into `content`.
ReadOutcome readFile(const std::string& path, std::string& content) {
  // Not blocking, so that a named pipe cannot hold the caller at the open.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ReadOutcome::kCannotRead;
  struct stat info;
  ReadOutcome outcome = ReadOutcome::kRead;
  if (fstat(fd, &info) != 0) {
    outcome = ReadOutcome::kCannotRead;
  } else if (S_ISDIR(info.st_mode)) {
    outcome = ReadOutcome::kDirectory;
  } else if (!S_ISREG(info.st_mode)) {
    outcome = ReadOutcome::kNotRegular;
  }
  char chunk[65536];
  while (outcome == ReadOutcome::kRead) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n > 0) {
      content.append(chunk, static_cast<std::size_t>(n));
    } else if (errno != EINTR) {
      outcome = ReadOutcome::kCannotRead;
    }
  }
  close(fd);
  return outcome;
}

// The text up to its first zero byte with "\r\n" and a lone "\r" turned into "\n", followed by
// the padding, as the parser is to see it.
std::vector<char> parserInput(const std::string& content) {
  std::vector<char> input;
  input.reserve(content.size() + kPadding);
  for (std::size_t i = 0; i < content.size() && content[i] != '\0'; ++i) {
    if (content[i] == '\r') {
      input.push_back('\n');
      if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      input.push_back(content[i]);
    }
  }
  input.insert(input.end(), kPadding, '\0');
  return input;
}

// Records the XML library's error in the document and hands back its description.
bool fail(TiXmlDocument& doc, int xmlError, std::string& description) {
  doc.ClearError();
  doc.SetError(xmlError, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
  description = doc.ErrorDesc();
  return false;
}

// The code point of the UTF-8 sequence at text[i], advancing i past it; -1 for a byte that does
// not begin a valid, shortest-form sequence of a Unicode scalar value.
long nextCodePoint(const std::string& text, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int length;
  long cp;
  long minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return -1;
  }
  for (int k = 1; k < length; ++k) {
    if (i >= text.size()) return -1;
    const unsigned char next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (next & 0x3F);
    ++i;
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

}  // namespace

bool loadXmlFile(TiXmlDocument& doc, const std::string& path, std::string& description) {
  doc.Clear();
  doc.SetValue(path);

  std::string content;
  switch (readFile(path, content)) {
    case ReadOutcome::kRead:
      break;
    case ReadOutcome::kDirectory:
      description = std::strerror(EISDIR);
      return false;
    case ReadOutcome::kCannotRead:
      return fail(doc, TiXmlBase::TIXML_ERROR_OPENING_FILE, description);
    case ReadOutcome::kNotRegular:
      // The XML library finds no length, so no document, in anything but a regular file.
      return fail(doc, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, description);
  }
  if (content.empty()) return fail(doc, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, description);

  const std::vector<char> input = parserInput(content);
  doc.Parse(input.data(), nullptr, TIXML_DEFAULT_ENCODING);
  if (!doc.Error()) return true;
  description = doc.ErrorDesc();
  return false;
}

bool isXmlText(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const long cp = nextCodePoint(text, i);
    if (cp < 0) return false;
    if (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') return false;
    if (cp == 0xFFFE || cp == 0xFFFF) return false;
  }
  return true;
}

}  // namespace ZYPH

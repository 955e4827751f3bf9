#include "zyph/xml_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <vector>

namespace ZYPH {

namespace {

// In UTF-8 mode the parser takes a lead byte's whole sequence length at once, up to four bytes,
// and may then step over the text's terminating zero; it stops at the next zero it meets. This
// many zero bytes after the text keep every such step inside the buffer.
constexpr std::size_t kPadding = 8;

enum class ReadOutcome { kRead, kDirectory, kCannotRead, kNotRegular, kTooLarge };

// Reads the whole of the regular file at `path` into `content`, unless it holds more than
// kMaxXmlFileSize bytes.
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
  } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxXmlFileSize) {
    outcome = ReadOutcome::kTooLarge;
  }
  char chunk[65536];
  while (outcome == ReadOutcome::kRead) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n > 0) {
      // The file may have grown since it was examined.
      if (static_cast<std::size_t>(n) > kMaxXmlFileSize - content.size()) {
        outcome = ReadOutcome::kTooLarge;
      } else {
        content.append(chunk, static_cast<std::size_t>(n));
      }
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

// The limits of one walk, and how far it got.
struct Walk {
  int depthLimit;
  int attributeLimit;
  XmlExtent extent;

  bool beyondLimits() const {
    return extent.depth > depthLimit || extent.attributes > attributeLimit;
  }
};

// Follows the XML library's parser over a text without building a document. Each member mirrors
// the parse function of the library named beside it, step for step and with the library's own
// reading primitives (white space, names, text with its entities and multi-byte characters,
// comparisons), so that it reaches the same places: it returns where the library's function
// returns, null where that one fails. Decoded text may hold zero bytes (from entities); the walk
// judges such text as the library does, which reads attribute values through their C strings,
// and never hands the library's primitives a text that starts with a zero byte (they assert on
// it). Only the depth of elements is carried by recursion, so a walk never goes deeper than its
// limit allows. The class derives from the library's base only
// for those primitives and is never made.
class ParserWalk : public TiXmlBase {
 public:
  // TiXmlDocument::Parse with the default encoding detection.
  static void document(const char* p, Walk& walk) {
    if (p == nullptr || *p == '\0') return;
    TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    if (u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF) encoding = TIXML_ENCODING_UTF8;
    p = SkipWhiteSpace(p, encoding);
    while (p != nullptr && *p != '\0' && !walk.beyondLimits()) {
      const Kind kind = identify(p, encoding);
      if (kind == Kind::kNone) break;
      std::string declared;
      p = node(kind, p, 1, encoding, walk, declared);
      // The first declaration of the document decides the encoding of the rest.
      if (encoding == TIXML_ENCODING_UNKNOWN && kind == Kind::kDeclaration) {
        if (declared.empty() ||
            StringEqual(declared.c_str(), "UTF-8", true, TIXML_ENCODING_UNKNOWN) ||
            StringEqual(declared.c_str(), "UTF8", true, TIXML_ENCODING_UNKNOWN)) {
          encoding = TIXML_ENCODING_UTF8;
        } else {
          encoding = TIXML_ENCODING_LEGACY;
        }
      }
      p = SkipWhiteSpace(p, encoding);
    }
  }

 private:
  enum class Kind { kNone, kDeclaration, kComment, kCdata, kUnknown, kElement };

  // TiXmlNode::Identify.
  static Kind identify(const char* p, TiXmlEncoding encoding) {
    p = SkipWhiteSpace(p, encoding);
    if (p == nullptr || *p != '<') return Kind::kNone;
    if (StringEqual(p, "<?xml", true, encoding)) return Kind::kDeclaration;
    if (StringEqual(p, "<!--", false, encoding)) return Kind::kComment;
    if (StringEqual(p, "<![CDATA[", false, encoding)) return Kind::kCdata;
    if (StringEqual(p, "<!", false, encoding)) return Kind::kUnknown;
    if (IsAlpha(static_cast<unsigned char>(p[1]), encoding) || p[1] == '_') return Kind::kElement;
    return Kind::kUnknown;
  }

  // The Parse member of the node that identify found; `declared` receives a declaration's
  // encoding.
  static const char* node(Kind kind, const char* p, int depth, TiXmlEncoding encoding, Walk& walk,
                          std::string& declared) {
    switch (kind) {
      case Kind::kDeclaration: return declaration(p, encoding, declared);
      case Kind::kComment: return comment(p, encoding);
      case Kind::kCdata: return cdata(p, encoding);
      case Kind::kUnknown: return unknown(p, encoding);
      case Kind::kElement: return element(p, depth, encoding, walk);
      case Kind::kNone: break;
    }
    return nullptr;
  }

  // TiXmlElement::Parse, for an element at `depth`.
  static const char* element(const char* p, int depth, TiXmlEncoding encoding, Walk& walk) {
    // The library keeps the element even when its parse fails at once.
    if (depth > walk.extent.depth) walk.extent.depth = depth;
    if (walk.beyondLimits()) return nullptr;
    p = SkipWhiteSpace(p, encoding);
    if (p == nullptr || *p != '<') return nullptr;
    p = SkipWhiteSpace(p + 1, encoding);
    std::string name;
    p = ReadName(p, &name, encoding);
    if (p == nullptr || *p == '\0') return nullptr;
    const std::string endTag = "</" + name;

    std::set<std::string> attributes;
    while (p != nullptr && *p != '\0') {
      p = SkipWhiteSpace(p, encoding);
      if (p == nullptr || *p == '\0') return nullptr;
      if (*p == '/') {
        ++p;
        return *p == '>' ? p + 1 : nullptr;
      }
      if (*p == '>') {
        p = children(p + 1, depth, encoding, walk);
        if (p == nullptr || *p == '\0') return nullptr;
        if (!StringEqual(p, endTag.c_str(), false, encoding)) return nullptr;
        p = SkipWhiteSpace(p + endTag.size(), encoding);
        return p != nullptr && *p == '>' ? p + 1 : nullptr;
      }
      std::string attributeName;
      std::string value;
      p = attribute(p, encoding, attributeName, value);
      if (p == nullptr || *p == '\0') return nullptr;
      // A second attribute of a name is an error.
      if (!attributes.insert(attributeName).second) return nullptr;
      const int count = static_cast<int>(attributes.size());
      if (count > walk.extent.attributes) walk.extent.attributes = count;
      if (walk.beyondLimits()) return nullptr;
    }
    return p;
  }

  // TiXmlElement::ReadValue: the content of an element at `depth`, up to its end tag.
  static const char* children(const char* p, int depth, TiXmlEncoding encoding, Walk& walk) {
    const char* withWhiteSpace = p;
    p = SkipWhiteSpace(p, encoding);
    while (p != nullptr && *p != '\0') {
      if (*p != '<') {
        p = text(IsWhiteSpaceCondensed() ? p : withWhiteSpace, encoding);
      } else if (StringEqual(p, "</", false, encoding)) {
        return p;
      } else {
        const Kind kind = identify(p, encoding);
        if (kind == Kind::kNone) return nullptr;
        std::string declared;
        p = node(kind, p, depth + 1, encoding, walk, declared);
        if (walk.beyondLimits()) return nullptr;
      }
      withWhiteSpace = p;
      p = SkipWhiteSpace(p, encoding);
    }
    return p;
  }

  // TiXmlAttribute::Parse.
  static const char* attribute(const char* p, TiXmlEncoding encoding, std::string& name,
                               std::string& value) {
    p = SkipWhiteSpace(p, encoding);
    if (p == nullptr || *p == '\0') return nullptr;
    p = ReadName(p, &name, encoding);
    if (p == nullptr || *p == '\0') return nullptr;
    p = SkipWhiteSpace(p, encoding);
    if (p == nullptr || *p != '=') return nullptr;
    p = SkipWhiteSpace(p + 1, encoding);
    if (p == nullptr || *p == '\0') return nullptr;
    if (*p == '\'') return ReadText(p + 1, &value, false, "'", false, encoding);
    if (*p == '"') return ReadText(p + 1, &value, false, "\"", false, encoding);
    // Without quotes the value runs to white space or the end of the tag.
    value.clear();
    while (p != nullptr && *p != '\0' && !IsWhiteSpace(*p) && *p != '/' && *p != '>') {
      if (*p == '\'' || *p == '"') return nullptr;
      value += *p;
      ++p;
    }
    return p;
  }

  // TiXmlText::Parse, for text outside CDATA.
  static const char* text(const char* p, TiXmlEncoding encoding) {
    if (StringEqual(p, "<![CDATA[", false, encoding)) return cdata(p, encoding);
    std::string value;
    p = ReadText(p, &value, true, "<", false, encoding);
    return p != nullptr && *p != '\0' ? p - 1 : nullptr;
  }

  // TiXmlText::Parse, for CDATA.
  static const char* cdata(const char* p, TiXmlEncoding encoding) {
    if (!StringEqual(p, "<![CDATA[", false, encoding)) return nullptr;
    p += std::strlen("<![CDATA[");
    while (p != nullptr && *p != '\0' && !StringEqual(p, "]]>", false, encoding)) ++p;
    std::string ignored;
    return ReadText(p, &ignored, false, "]]>", false, encoding);
  }

  // TiXmlComment::Parse.
  static const char* comment(const char* p, TiXmlEncoding encoding) {
    p = SkipWhiteSpace(p, encoding);
    if (p == nullptr || !StringEqual(p, "<!--", false, encoding)) return nullptr;
    p += std::strlen("<!--");
    while (p != nullptr && *p != '\0' && !StringEqual(p, "-->", false, encoding)) ++p;
    if (p != nullptr && *p != '\0') p += std::strlen("-->");
    return p;
  }

  // TiXmlUnknown::Parse.
  static const char* unknown(const char* p, TiXmlEncoding encoding) {
    p = SkipWhiteSpace(p, encoding);
    if (p == nullptr || *p != '<') return nullptr;
    ++p;
    while (p != nullptr && *p != '\0' && *p != '>') ++p;
    return p != nullptr && *p == '>' ? p + 1 : p;
  }

  // TiXmlDeclaration::Parse; `declared` receives the value of its "encoding" attribute.
  static const char* declaration(const char* p, TiXmlEncoding encoding, std::string& declared) {
    p = SkipWhiteSpace(p, encoding);
    if (p == nullptr || *p == '\0' || !StringEqual(p, "<?xml", true, encoding)) return nullptr;
    p += std::strlen("<?xml");
    declared.clear();
    while (p != nullptr && *p != '\0') {
      if (*p == '>') return p + 1;
      p = SkipWhiteSpace(p, encoding);
      if (p == nullptr || *p == '\0') return nullptr;
      std::string name;
      std::string value;
      if (StringEqual(p, "version", true, encoding) ||
          StringEqual(p, "standalone", true, encoding)) {
        p = attribute(p, encoding, name, value);
      } else if (StringEqual(p, "encoding", true, encoding)) {
        p = attribute(p, encoding, name, value);
        // The library keeps the encoding as a C string: the decoded text up to its first zero
        // byte (an entity such as "&#0;" decodes to one), so that a text starting with one
        // counts as no encoding.
        declared = value.c_str();
      } else {
        while (p != nullptr && *p != '\0' && *p != '>' && !IsWhiteSpace(*p)) ++p;
      }
    }
    return nullptr;
  }
};

// Records the XML library's error in the document and hands back its description.
bool fail(TiXmlDocument& doc, int xmlError, std::string& description) {
  doc.ClearError();
  doc.SetError(xmlError, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
  description = doc.ErrorDesc();
  return false;
}

// Refuses a file for a reason of this system's own.
bool refuse(TiXmlDocument& doc, const std::string& reason, std::string& description) {
  fail(doc, TiXmlBase::TIXML_ERROR, description);
  description = reason;
  return false;
}

// Gives up a load that ran out of memory, with as little new memory as can be.
bool outOfMemory(TiXmlDocument& doc, std::string& description) noexcept {
  doc.Clear();
  try {
    fail(doc, TiXmlBase::TIXML_ERROR, description);
    description = std::strerror(ENOMEM);
  } catch (const std::bad_alloc&) {
  }
  return false;
}

bool refuseTooLarge(TiXmlDocument& doc, std::string& description) {
  return refuse(doc, "File larger than " + std::to_string(kMaxXmlFileSize) + " bytes", description);
}

// Parses a file's whole content once it is known to lie within the limits.
bool parseContent(TiXmlDocument& doc, const std::string& content, std::string& description) {
  if (content.size() > kMaxXmlFileSize) return refuseTooLarge(doc, description);
  const std::vector<char> input = parserInput(content);
  Walk walk{kMaxXmlDepth, kMaxXmlAttributes, XmlExtent()};
  ParserWalk::document(input.data(), walk);
  if (walk.extent.depth > kMaxXmlDepth) {
    return refuse(doc, "Elements nested deeper than " + std::to_string(kMaxXmlDepth) + " levels",
                  description);
  }
  if (walk.extent.attributes > kMaxXmlAttributes) {
    return refuse(doc,
                  "Element with more than " + std::to_string(kMaxXmlAttributes) + " attributes",
                  description);
  }
  doc.Parse(input.data(), nullptr, TIXML_DEFAULT_ENCODING);
  if (!doc.Error()) return true;
  description = doc.ErrorDesc();
  doc.Clear();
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
  try {
    doc.Clear();
    doc.SetValue(path);
    std::string content;
    switch (readFile(path, content)) {
      case ReadOutcome::kRead: break;
      case ReadOutcome::kDirectory: description = std::strerror(EISDIR); return false;
      case ReadOutcome::kCannotRead:
        return fail(doc, TiXmlBase::TIXML_ERROR_OPENING_FILE, description);
      case ReadOutcome::kNotRegular:
        // The XML library finds no length, so no document, in anything but a regular file.
        return fail(doc, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, description);
      case ReadOutcome::kTooLarge: return refuseTooLarge(doc, description);
    }
    if (content.empty()) return fail(doc, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, description);
    return parseContent(doc, content, description);
  } catch (const std::bad_alloc&) {
    return outOfMemory(doc, description);
  }
}

bool parseXmlText(TiXmlDocument& doc, const std::string& content, std::string& description) {
  try {
    doc.Clear();
    if (content.empty()) return fail(doc, TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, description);
    return parseContent(doc, content, description);
  } catch (const std::bad_alloc&) {
    return outOfMemory(doc, description);
  }
}

XmlExtent measureXml(const std::string& content, int depthLimit, int attributeLimit) {
  Walk walk{depthLimit, attributeLimit, XmlExtent()};
  try {
    const std::vector<char> input = parserInput(content);
    ParserWalk::document(input.data(), walk);
  } catch (const std::bad_alloc&) {
    walk.extent.depth = depthLimit + 1;
    walk.extent.attributes = attributeLimit + 1;
  }
  return walk.extent;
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

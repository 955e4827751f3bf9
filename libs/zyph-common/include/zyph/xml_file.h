// The edge between this system and its XML files: reading a file so that the parser stays inside
// the file's text and within bounds of size, nesting and attributes, and telling which text a file
// can hold.
// Failures: false with a description of what was wrong; nothing is logged.
#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace ZYPH {

// The largest file loadXmlFile reads, in bytes. The framework's own files hold a few kilobytes.
constexpr std::size_t kMaxXmlFileSize = std::size_t{4} * 1024 * 1024;
// The deepest nesting of elements loadXmlFile lets the XML library parse, the root element being
// at depth 1. The framework's own files are four levels deep, the document counted (document,
// root, "properties", "property"), so three elements deep. The library parses each level
// of nesting in a call of its own, so that deeper files would exhaust a thread's stack.
constexpr int kMaxXmlDepth = 64;
// The most attributes loadXmlFile lets the XML library read on one element. The framework's own
// elements carry at most three. The library checks each new attribute against all earlier ones
// of its element, so that the time to read one element grows with the square of their number.
constexpr int kMaxXmlAttributes = 256;

// Parses the file at `path` into `doc`, replacing what it held, with the XML library's default
// encoding detection and its file loading's treatment of the text (line ends become "\n", the text
// ends at its first zero byte). The parser never reads beyond the text, whatever the file ends
// with. A file larger than kMaxXmlFileSize, or whose elements the library would nest deeper than
// kMaxXmlDepth or give more than kMaxXmlAttributes attributes, is refused before it is parsed.
// False, with `description` set and `doc` left empty, when the file cannot be read, is refused
// or does not parse: the XML library's error description, "Is a directory" for a directory,
// "File larger than 4194304 bytes", "Elements nested deeper than 64 levels", "Element with more
// than 256 attributes", or "Cannot allocate memory" when memory ran out (nothing is thrown). Safe
// to call from several threads on different documents.
bool loadXmlFile(TiXmlDocument& doc, const std::string& path, std::string& description);

// As loadXmlFile, for a file whose whole content is `content`.
bool parseXmlText(TiXmlDocument& doc, const std::string& content, std::string& description);

// How far the XML library goes when it parses a text as parseXmlText has it parse `content`:
// the deepest nesting of elements it enters (0 when it enters none) and the most attributes it
// reads onto one element. It builds no document, follows the library's parser up to where that
// stops (an error included), and stops as soon as a count goes beyond its limit, which that count
// then exceeds by one. Time and memory grow with the length of the text only. Should memory run
// out, both counts are given as one beyond their limits.
struct XmlExtent {
  int depth = 0;
  int attributes = 0;
};
XmlExtent measureXml(const std::string& content, int depthLimit, int attributeLimit);

// True when `text` is valid UTF-8 made only of characters that an XML 1.0 document can carry:
// no control character other than tab, line feed and carriage return, no U+FFFE or U+FFFF. Such
// text, set as an attribute value, reads back byte for byte after the document is printed and
// parsed again.
bool isXmlText(const std::string& text);

}  // namespace ZYPH

// The edge between this system and its XML files: reading a file so that the parser stays inside
// the file's text, and telling which text a file can hold.
#pragma once

#include <tinyxml.h>

#include <string>

namespace ZYPH {

// Parses the file at `path` into `doc`, replacing what it held, with the XML library's default
// encoding detection and its file loading's treatment of the text (line ends become "\n", the text
// ends at its first zero byte). The parser never reads beyond the text, whatever the file ends
// with. False, with `description` set to the XML library's error description ("Is a directory"
// for a directory), when the file cannot be read or parsed. Safe to call from several threads on
// different documents.
bool loadXmlFile(TiXmlDocument& doc, const std::string& path, std::string& description);

// True when `text` is valid UTF-8 made only of characters that an XML 1.0 document can carry:
// no control character other than tab, line feed and carriage return, no U+FFFE or U+FFFF. Such
// text, set as an attribute value, reads back byte for byte after the document is printed and
// parsed again.
bool isXmlText(const std::string& text);

}  // namespace ZYPH

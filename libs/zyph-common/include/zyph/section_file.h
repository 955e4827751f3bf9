// Key/value lines grouped under "[name]" section headers, edited in place.
// Failures: false (a count for the lookup), a refusal logged at error level. The names are the
// framework's published interface (get_section_key and its siblings keep their spelling).
#pragma once

#include <list>
#include <string>

#include "zyph/string_file.h"

namespace ZYPH {

// A key/value file whose lines are grouped in sections: a line whose first non-blank character
// is "[" and whose last is "]" heads the section named by what lies between them; lines before
// the first header are in the section with the empty name, as are those under "[]". Key/value
// lines follow KeyValueFile's rules. A line may end with CRLF (unless the carriage return is the
// separator): its carriage return is part of the line end, not of the header or the value; a
// rewritten line keeps its line end, and a new line gets the file's (CRLF when the first line
// has one). Nothing here touches the disk: load
// before, save after. Not safe for concurrent use.
class SectionKeyValueFile : public KeyValueFile {
 public:
  // The separator and the repeated-separator rule of KeyValueFile.
  SectionKeyValueFile(char separator, bool skipRepeatedSeparators);

  // Appends the value and position of every line of `key` in every block of `section`;
  // returns the size of `values` afterwards.
  int get_section_key(const std::string& section, const std::string& key,
                      std::list<std::string>& values,
                      std::list<std::list<std::string>::iterator>& positions);
  // Makes the key's lines in the section carry exactly `values`: existing lines are rewritten in
  // place, surplus values go right under the section's first header (so several appear in
  // reverse order), surplus lines are erased, and a missing section is appended with its header;
  // true. A section name holding a line feed or a carriage return, and a key or value that
  // KeyValueFile::set refuses, are refused: false, logged at error level, the lines unchanged.
  bool set_section_key(const std::string& section, const std::string& key,
                       const std::list<std::string>& values);
  bool set_section_key(const std::string& section, const std::string& key,
                       const std::string& value);
  // Erases every line of the key in the section, leaving its header; false when there was none.
  bool remove_section_key(const std::string& section, const std::string& key);
};

}  // namespace ZYPH

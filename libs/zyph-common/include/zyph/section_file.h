// Key/value lines grouped under "[name]" section headers, edited in place.
#pragma once

#include <list>
#include <string>

#include "zyph/string_file.h"

namespace ZYPH {

class SectionKeyValueFile : public KeyValueFile {
 public:
  SectionKeyValueFile(char separator, bool skipRepeatedSeparators);

  // Appends the value and position of every line of `key` in every block of `section`;
  // returns the size of `values` afterwards.
  int get_section_key(const std::string& section, const std::string& key,
                      std::list<std::string>& values,
                      std::list<std::list<std::string>::iterator>& positions);
  // Makes the key's lines in the section carry exactly `values`, creating the section when
  // it is missing. Always true.
  bool set_section_key(const std::string& section, const std::string& key,
                       const std::list<std::string>& values);
  bool set_section_key(const std::string& section, const std::string& key,
                       const std::string& value);
  // Erases every line of the key in the section; false when there was none.
  bool remove_section_key(const std::string& section, const std::string& key);
};

}  // namespace ZYPH

// Plain-text host files edited in place: a file as a list of lines, and key/value lines on it.
// Failures: false; a write that failed, or a key or value refused, is logged at error level.
// StringFile and KeyValueFile are the framework's published interface.
#pragma once

#include <list>
#include <string>

namespace ZYPH {

// A text file held as its lines, without their line feeds.
class StringFile {
 public:
  StringFile();

  // Reads the whole file at `path` into the lines (remembering the path even when it fails).
  // False when the file cannot be opened for reading.
  bool load(const std::string& path);
  // Every line, each ending with a line feed: what save writes. May throw std::bad_alloc.
  std::string content() const;
  // Writes every line, each ending with a line feed, as the whole content of `path`.
  // False, after logging "Failed to write file " + path, when the file could not be written.
  bool save(const std::string& path);
  // The same as save() to the path of the last load.
  bool save();

 protected:
  std::string m_filename;
  std::list<std::string> m_lines;
};

// Key/value lines (key, separator, value) on a StringFile; every other line stays as it is.
class KeyValueFile : public StringFile {
 public:
  KeyValueFile(char separator, bool skipRepeatedSeparators);

  // Appends the value and the line position of every line of `key`, in file order; returns the
  // size of `values` afterwards. The positions stay valid until the lines change.
  std::size_t get(const std::string& key, std::list<std::string>& values,
                  std::list<std::list<std::string>::iterator>& positions);
  // True when `values` is not empty afterwards.
  bool get(const std::string& key, std::list<std::string>& values);
  // The value of the first line of `key`; false, with `value` untouched, when there is none.
  bool get(const std::string& key, std::string& value);
  // Makes the lines of `key` carry exactly `values`: the first ones rewritten in place, surplus
  // values appended at the end, surplus old lines erased; true. A key or value that would add or
  // change another line (a key holding a line feed, a carriage return or the separator, a value
  // holding a line feed or a carriage return) is refused: false, logged at error level with the
  // key and the file name, the lines unchanged.
  bool set(const std::string& key, const std::list<std::string>& values);
  bool set(const std::string& key, const std::string& value);
  // Erases every line of `key`; false when there was none.
  bool remove(const std::string& key);

 protected:
  char m_separator;
  bool m_skipRepeatedSeparators;
};

}  // namespace ZYPH

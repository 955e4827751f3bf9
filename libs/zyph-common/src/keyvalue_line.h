// The line rules shared by the key/value text files: reading a file as lines, splitting one
// line into its key and value, rewriting the lines of one key, and writing a file back.
#pragma once

#include <functional>
#include <list>
#include <string>

namespace ZYPH {

// How a key/value line is written.
struct KeyValueSyntax {
  char separator;
  // A run of separators directly after the first one counts as one; the last one divides.
  bool skipRepeatedSeparators;
  // A line whose first non-blank character is the separator is a comment; otherwise it has
  // the empty key.
  bool leadingSeparatorIsComment;
};

// Appends every line of the file to `lines`, without the line feed that ended it (a carriage
// return before it stays); a last line without a line feed counts too. Lines of any length are
// read whole. The file is opened without blocking, so a named pipe or a device never holds the
// caller, and only a regular file is read. False, with `lines` untouched and errno set, when the
// file cannot be opened (the open's error), is a folder (EISDIR), is anything else that is not a
// regular file (EINVAL), or cannot be read to its end (the read's error).
bool readLines(const std::string& path, std::list<std::string>& lines);

// Splits `line` into `key` and `value`: leading blanks are skipped, the key ends before the
// dividing separator without its trailing blanks, the value starts after it without its leading
// blanks. False, leaving both untouched, for a blank line, a comment ("#" or ";" first) or a
// line without the separator.
bool splitKeyValueLine(const std::string& line, const KeyValueSyntax& syntax, std::string& key,
                       std::string& value);

// Makes the lines of one key, at `positions` in `lines` (in file order), carry `replacements`:
// the first ones rewrite those lines in place, each surplus replacement goes to `add` (which puts
// it into `lines`), and the positions left over are erased.
void rewriteKeyLines(std::list<std::string>& lines,
                     const std::list<std::list<std::string>::iterator>& positions,
                     const std::list<std::string>& replacements,
                     const std::function<void(const std::string& line)>& add);

// True when `key` and `values` can be written as key/value lines of `file` without adding or
// changing another line. A key holding a line feed, a carriage return or `separator`, or a value
// holding a line feed or a carriage return, is refused: logged at error level ("Refused key with a
// line break or the separator ..." or "Refused value with a line break: ", then "key=" and
// "file="), and false.
bool writableKeyValue(const std::string& key, const std::list<std::string>& values, char separator,
                      const std::string& file);

// True when `text` holds a line feed or a carriage return.
bool holdsLineBreak(const std::string& text);

// Makes `content` the whole content of the file at `path`; false, logged at error level as
// "Failed to write file " and the path, when it could not be written.
bool writeTextFile(const std::string& path, const std::string& content);

// The position of the first character of `line` that is not a blank (the size when none is).
std::string::size_type firstNonBlank(const std::string& line);

}  // namespace ZYPH

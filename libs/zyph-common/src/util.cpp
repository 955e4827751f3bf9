/*
 * Converts the case of strings byte by byte and tests whether a regular expression covers a whole
 * text.
 */
#include "zyph/util.h"

#include <cctype>

#include <boost/regex.hpp>

#include "regex.h"

namespace ZYPH {
namespace Util {

std::string tolowerString(std::string text) {
  // std::tolower is undefined for a negative char, so the byte is widened as unsigned first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string toupperString(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool match(const std::string& pattern, const std::string& text) {
  return searchOrAbandon("Regular expression match", pattern,
                         [&] { return boost::regex_match(text, compileRegex(pattern)); });
}

}  // namespace Util
}  // namespace ZYPH

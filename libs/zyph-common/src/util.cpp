#include "zyph/util.h"

#include <cctype>
#include <stdexcept>

#include <boost/regex.hpp>

#include "zyph/log.h"
#include "zyph/regex.h"

namespace ZYPH {
namespace Util {

std::string tolowerString(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string toupperString(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool match(const std::string& pattern, const std::string& text) {
  const boost::regex expression = compileRegex(pattern);
  try {
    return boost::regex_match(text, expression);
  } catch (const boost::regex_error&) {
    throw;
  } catch (const std::runtime_error& error) {
    // The library gave up on this text (too complex, or out of its own stack).
    ZYPH_LOG_ERROR("Regular expression match abandoned, taken as no match: " << error.what()
                   << " pattern=" << pattern);
    return false;
  }
}

}  // namespace Util
}  // namespace ZYPH

// Compiling the regular expressions that callers hand to the library, as its whole-text match
// and its parser compile them.
#pragma once

#include <stdexcept>
#include <string>

#include <boost/regex.hpp>

#include "zyph/log.h"

namespace ZYPH {

// `pattern` compiled with the default (Perl) syntax and no options, as boost::regex(pattern)
// compiles it, but with its comment groups "(?#...)" left out: they match nothing, and the regex
// library never finishes compiling one that follows a possessive repeat ("a++(?#)b"). Throws
// boost::regex_error for an invalid pattern. Safe from any thread.
boost::regex compileRegex(const std::string& pattern);

// The result of `search()`, a match or search with a compiled `pattern`. When the library
// abandons it (the text is too complex for it, or it runs out of its own stack), logs at error
// level `what` + " abandoned, taken as no match: " + the reason and the pattern, and gives false.
// boost::regex_error, for an invalid pattern, passes through.
template <class Search>
bool searchOrAbandon(const char* what, const std::string& pattern, Search search) {
  try {
    return search();
  } catch (const boost::regex_error&) {
    throw;
  } catch (const std::runtime_error& error) {
    ZYPH_LOG_ERROR(what << " abandoned, taken as no match: " << error.what()
                        << " pattern=" << pattern);
    return false;
  }
}

}  // namespace ZYPH

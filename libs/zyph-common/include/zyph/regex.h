// Compiling the regular expressions that callers hand to the library, as its whole-text match
// and its parser compile them.
#pragma once

#include <string>

#include <boost/regex.hpp>

namespace ZYPH {

// `pattern` compiled with the default (Perl) syntax and no options, as boost::regex(pattern)
// compiles it, but with its comment groups "(?#...)" left out: they match nothing, and the regex
// library never finishes compiling one that follows a possessive repeat ("a++(?#)b"). Throws
// boost::regex_error for an invalid pattern. Safe from any thread.
boost::regex compileRegex(const std::string& pattern);

}  // namespace ZYPH

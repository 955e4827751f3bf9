// Compiling the regular expressions that callers hand to the library, as its whole-text match
// and its parser compile them.
#pragma once

#include <exception>
#include <string>

#include <boost/regex.hpp>

#include "zyph/log.h"

namespace ZYPH {

// `pattern` as the regex library reads it, less what the library cannot take directly after a
// possessive repeat: the comment groups "(?#...)" there ("a++(?#)b", on which it never returns,
// though it skips them itself), and the things that match nothing ("\Q\E", an extended-mode line
// comment) between such a repeat and another repeat ("|a*+\Q\E?", on which it crashes; without
// them it refuses the pattern, as it refuses "a*+?"). Every other byte, every other comment group
// included, is kept, so the meaning is the library's own. Safe from any thread.
std::string safePattern(const std::string& pattern);

// `pattern` compiled with the default (Perl) syntax and no options, as boost::regex(pattern)
// compiles it, from safePattern(pattern), so that the library always returns. Throws
// boost::regex_error for an invalid pattern. Safe from any thread.
boost::regex compileRegex(const std::string& pattern);

// The result of `search()`, which compiles `pattern` and matches or searches with it. When the
// library abandons it (the text is too complex for it, it runs out of its own stack, or memory
// runs out), logs at error level `what` + " abandoned, taken as no match: " + the reason and the
// pattern, and gives false. boost::regex_error, for an invalid pattern, passes through; no other
// exception does.
template <class Search>
bool searchOrAbandon(const char* what, const std::string& pattern, Search search) {
  try {
    return search();
  } catch (const boost::regex_error&) {
    throw;
  } catch (const std::exception& error) {
    ZYPH_LOG_ERROR(what << " abandoned, taken as no match: " << error.what()
                        << " pattern=" << pattern);
    return false;
  }
}

}  // namespace ZYPH

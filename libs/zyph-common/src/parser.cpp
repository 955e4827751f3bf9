#include "zyph/parser.h"

#include <boost/regex.hpp>

#include "regex.h"
#include "zyph/log.h"

namespace ZYPH {

Parser::Parser() : m_current(0) {}

Parser::Parser(const std::string& text) : m_current(0) { setText(text); }

const std::string& Parser::getText() const { return m_text; }

void Parser::setText(const std::string& text) { m_text = text; }

void Parser::setText(FILE* stream) {
  m_text.clear();
  char buffer[1024];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer - 1, stream)) > 0) m_text.append(buffer, n);
}

int Parser::load(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    ZYPH_LOG_DEBUG("failed to read file " << path);
    return -1;
  }
  setText(file);
  std::fclose(file);
  return 0;
}

int Parser::execute(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ZYPH_LOG_DEBUG("failed to execute " << command);
    return -1;
  }
  setText(pipe);
  pclose(pipe);
  return 0;
}

namespace {

std::vector<std::string> groupsOf(const boost::smatch& what) {
  std::vector<std::string> groups;
  // The library numbers groups with an int.
  const int count = static_cast<int>(what.size());
  for (int group = 1; group < count; ++group) groups.push_back(what.str(group));
  return groups;
}

}  // namespace

bool Parser::match(const std::string& pattern, bool all) {
  m_matches.clear();
  m_current = 0;

  std::vector<std::vector<std::string> > found;
  // A search the library gives up on is no match at all, not the matches found before it gave up.
  const bool searched = searchOrAbandon("Parser: regular expression search", pattern, [&] {
    const boost::regex expression = compileRegex(pattern);
    if (all) {
      // Each later search continues where the previous match ended, sees the text before it (so
      // anchors and word boundaries know it is not the start of the text) and, after an empty
      // match, does not find that empty match again.
      const boost::sregex_iterator end;
      for (boost::sregex_iterator it(m_text.begin(), m_text.end(), expression); it != end; ++it) {
        found.push_back(groupsOf(*it));
      }
    } else {
      boost::smatch what;
      if (boost::regex_search(m_text, what, expression)) found.push_back(groupsOf(what));
    }
    return true;
  });
  if (!searched) return false;
  m_matches.swap(found);
  return !m_matches.empty();
}

std::size_t Parser::matches() const { return m_matches.size(); }

bool Parser::nextMatch() {
  if (m_current + 1 >= m_matches.size()) return false;
  ++m_current;
  return true;
}

std::size_t Parser::size() const {
  return m_current < m_matches.size() ? m_matches[m_current].size() : 0;
}

const std::string& Parser::get(unsigned index) const {
  static const std::string empty;
  if (index >= size()) return empty;
  return m_matches[m_current][index];
}

}  // namespace ZYPH

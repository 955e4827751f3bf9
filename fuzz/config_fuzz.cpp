// Property files (configfile, ZYPH::Config): any bytes load the same way every time, and a file
// that does not load answers no name; a file is refused, before the XML library parses it, exactly
// when that library would nest its elements deeper than kMaxXmlDepth or read more than
// kMaxXmlAttributes attributes onto one element (measureXml follows the library's parser to the
// element), and whenever it is larger than kMaxXmlFileSize; a value set through Config either
// is saved so that a fresh load answers every property the loaded file had, the one set
// included, as the process does, or is refused with false, the file left byte for byte as it
// was and the process answering what it answered before.
//
// The seed corpus holds declarations with encodings, entities among them, so that the fuzzer
// reaches the walk's judgement of the declared encoding, on load and on the save's read-back.
//
// Input: the file's bytes [%% name [%% value]].
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "testing.h"
#include "xml_tree.h"
#include "zyph/config.h"
#include "zyph/xml_file.h"

namespace {

using Values = std::map<std::string, std::string>;
using zyph_testing::readFile;

// Loads the file on its own; its properties go to `values`.
bool loadAlone(const std::string& path, Values& values) {
  configfile file(path);
  const bool loaded = file.load();
  values.clear();
  file.getValues(values);
  for (const auto& entry : values) {
    std::string value;
    FUZZ_CHECK(file.get(entry.first, value) && value == entry.second,
               "get disagrees with getValues");
  }
  return loaded;
}

using zyph_testing::treeExtent;

// What the XML library's parser reaches in the file's text, parsed as a file is read: up to the
// first zero byte, line ends made "\n". The library keeps every element it began in its tree,
// also when it then failed.
ZYPH::XmlExtent parserExtent(const std::string& content) {
  std::string text;
  for (std::size_t i = 0; i < content.size() && content[i] != '\0'; ++i) {
    if (content[i] != '\r') {
      text += content[i];
    } else {
      text += '\n';
      if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
    }
  }
  text.append(8, '\0');
  TiXmlDocument doc;
  doc.Parse(text.c_str());
  ZYPH::XmlExtent extent;
  treeExtent(doc, 0, extent);
  return extent;
}

void checkLimits(const std::string& path, const std::string& content) {
  const ZYPH::XmlExtent measured =
      ZYPH::measureXml(content, ZYPH::kMaxXmlDepth, ZYPH::kMaxXmlAttributes);
  // The library's own parse nests in calls of its own: only short texts are safe to give it.
  if (content.size() <= 4096) {
    const ZYPH::XmlExtent whole = ZYPH::measureXml(content, 1 << 20, 1 << 20);
    const ZYPH::XmlExtent parsed = parserExtent(content);
    FUZZ_CHECK(whole.depth == parsed.depth && whole.attributes == parsed.attributes,
               "measureXml does not follow the XML library's parser");
    FUZZ_CHECK(measured.depth == std::min(parsed.depth, ZYPH::kMaxXmlDepth + 1) ||
                   measured.attributes > ZYPH::kMaxXmlAttributes,
               "measureXml does not stop at its limit");
  }
  TiXmlDocument doc;
  std::string description;
  const bool loaded = ZYPH::loadXmlFile(doc, path, description);
  if (measured.depth > ZYPH::kMaxXmlDepth) {
    FUZZ_CHECK(!loaded && description == "Elements nested deeper than 64 levels",
               "a file nested deeper than the limit was not refused");
  } else if (measured.attributes > ZYPH::kMaxXmlAttributes) {
    FUZZ_CHECK(!loaded && description == "Element with more than 256 attributes",
               "an element with more attributes than the limit was not refused");
  } else {
    FUZZ_CHECK(description != "Elements nested deeper than 64 levels" &&
                   description != "Element with more than 256 attributes",
               "a file within the limits was refused for them");
  }

  // The same text with a hole after it that takes it beyond the size limit: refused unread.
  const std::string large = zyph_fuzz::scratchFolder() + "/large.xml";
  zyph_testing::writeFile(large, content);
  FUZZ_CHECK(truncate(large.c_str(), static_cast<off_t>(ZYPH::kMaxXmlFileSize) + 1) == 0,
             "cannot make the large file");
  FUZZ_CHECK(!ZYPH::loadXmlFile(doc, large, description) &&
                 description == "File larger than 4194304 bytes",
             "a file larger than the limit was not refused");
  Values values;
  FUZZ_CHECK(!loadAlone(large, values) && values.empty(), "a file larger than the limit answers");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = zyph_fuzz::pieces(data, size, 3);
  const std::string name = parts.size() > 1 ? parts[1] : std::string("name");
  const std::string value = parts.size() > 2 ? parts[2] : std::string("value");
  const std::string path = zyph_fuzz::scratchFolder() + "/properties.xml";
  zyph_testing::writeFile(path, parts[0]);

  Values before;
  const bool loaded = loadAlone(path, before);
  Values again;
  FUZZ_CHECK(loadAlone(path, again) == loaded && again == before, "two loads of one file disagree");
  if (!loaded) FUZZ_CHECK(before.empty(), "a file that does not load answers a name");
  checkLimits(path, parts[0]);

  ZYPH::Config config;
  config.addFile(path, false);
  const std::string content = readFile(path);
  Values answered;
  if (!config.set(name, value)) {
    FUZZ_CHECK(readFile(path) == content, "a refused set changed the file");
    config.getValues(answered);
    FUZZ_CHECK(answered == before, "a refused set changed what the process answers");
    return 0;
  }
  FUZZ_CHECK(loaded, "a set into a file that does not load succeeded");
  const auto old = before.find(name);
  if (old != before.end() && old->second == value) {
    FUZZ_CHECK(readFile(path) == content, "setting the value in force rewrote the file");
  }

  Values after;
  FUZZ_CHECK(loadAlone(path, after), "the saved file no longer loads");
  config.getValues(answered);
  FUZZ_CHECK(answered == after, "the process and the saved file disagree");
  const auto set = after.find(name);
  FUZZ_CHECK(set != after.end() && set->second == value, "the value set does not read back");
  after.erase(name);
  before.erase(name);
  FUZZ_CHECK(after == before, "the save changed other properties");
  return 0;
}

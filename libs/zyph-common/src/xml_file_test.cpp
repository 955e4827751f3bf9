#include "zyph/xml_file.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "testing.h"
#include "xml_tree.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces a sanitizer through these macros, Clang through __has_feature below.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The call stands in an #if of its own, because a preprocessor without __has_feature could not
// parse it as part of the condition above.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Files whose last byte begins a character of several bytes, at every place the parser reads
// text: in UTF-8 mode (the declaration asks for it) the parser takes the whole sequence at once.
std::vector<std::string> filesEndingInALeadByte() {
  // The unfinished places are element text, an attribute value, a comment, CDATA and a tag name.
  // The last entry has no declaration, so there the parser stays out of UTF-8 mode.
  const std::string starts[] = {
      // With a declaration, so in UTF-8 mode.
      "<?xml version=\"1.0\" ?><a>",
      "<?xml version=\"1.0\" ?><a b=\"",
      "<?xml version=\"1.0\" ?><a><!--",
      "<?xml version=\"1.0\" ?><a><![CDATA[",
      "<?xml version=\"1.0\" ?><",
      // Without one.
      "<a>",
  };
  // These announce sequences of two, three, four and four bytes, so the parser would step one to
  // three bytes past the end of the text.
  const char leads[] = {'\xC8', '\xE2', '\xF0', '\xF4'};
  std::vector<std::string> files;
  for (const std::string& start : starts) {
    for (const char lead : leads) files.push_back(start + lead);
  }
  return files;
}

TEST(XmlFileTest, FileEndingInALeadByteParsesTheSameEveryTime) {
  zyph_testing::TempDir dir;
  const std::string path = dir.file("f.xml");
  for (const std::string& content : filesEndingInALeadByte()) {
    SCOPED_TRACE(content);
    zyph_testing::writeFile(path, content);
    TiXmlDocument doc;
    std::string first, again;
    const bool loaded = ZYPH::loadXmlFile(doc, path, first);
    // An outcome that depended on whatever lies in memory after the text could change from one
    // load to the next; repeating the load gives it the chance to.
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(loaded, ZYPH::loadXmlFile(doc, path, again));
      EXPECT_EQ(first, again);
    }
  }
  // The smallest such file is not well-formed.
  zyph_testing::writeFile(path, std::string("<?xml version=\"1.0\" ?><a>") + '\xC8');
  TiXmlDocument doc;
  std::string description;
  EXPECT_FALSE(ZYPH::loadXmlFile(doc, path, description));
  EXPECT_NE("", description);
}

// Runs the test above under valgrind, which reports every read outside a heap block.
TEST(XmlFileTest, ParserNeverReadsPastTheText) {
  if (kSanitized) GTEST_SKIP() << "valgrind cannot run a sanitized program";
  if (std::system("valgrind --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "valgrind is not installed";
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(length, 0);
  self[length] = '\0';

  zyph_testing::TempDir dir;
  const std::string report = dir.file("valgrind.txt");
  const std::string command =
      "valgrind -q --error-exitcode=99 --log-file=" + report + " " + self +
      " --gtest_filter=XmlFileTest.FileEndingInALeadByteParsesTheSameEveryTime"
      " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << zyph_testing::readFile(report);
}

TEST(XmlFileTest, TextIsTreatedAsTheXmlLibraryReadsFiles) {
  zyph_testing::TempDir dir;
  const std::string path = dir.file("f.xml");
  struct Case {
    std::string content;
    std::string value;  // of the root's attribute "v"
  };
  // The second text needs its length spelled out, 10 bytes of element, the zero and 3 bytes of
  // "<b>", because construction from a plain literal would stop at the zero. The "<b>" behind the
  // zero must not be parsed, which the sibling check below confirms.
  const Case cases[] = {
      {"<a v=\"1\r\n2\r3\n4\"/>", "1\n2\n3\n4"},
      {std::string("<a v=\"x\"/>\0<b>", 14), "x"},
      {"\xEF\xBB\xBF<a v=\"\xC3\xA9\"/>", "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    zyph_testing::writeFile(path, c.content);
    TiXmlDocument doc;
    std::string description;
    ASSERT_TRUE(ZYPH::loadXmlFile(doc, path, description)) << description;
    ASSERT_NE(nullptr, doc.RootElement());
    ASSERT_NE(nullptr, doc.RootElement()->Attribute("v"));
    EXPECT_EQ(c.value, doc.RootElement()->Attribute("v"));
    EXPECT_EQ(nullptr, doc.RootElement()->NextSiblingElement());
  }
}

TEST(XmlFileTest, FilesThatCannotBeParsed) {
  zyph_testing::TempDir dir;
  zyph_testing::writeFile(dir.file("empty.xml"), "");
  zyph_testing::writeFile(dir.file("zero.xml"), std::string("\0<a/>", 5));
  zyph_testing::writeFile(dir.file("broken.xml"), "<a><b></a>");
  ASSERT_EQ(0, mkdir(dir.file("folder.xml").c_str(), 0755));
  // A pipe nobody writes to would hold a blocking open for good, so a loader that waits would hang
  // here.
  ASSERT_EQ(0, mkfifo(dir.file("pipe.xml").c_str(), 0644));
  struct Case {
    const char* name;
    const char* description;
  };
  // "zero.xml" is not empty on disk, but its text ends at the first zero byte, so the parser is
  // handed nothing and reports the same error as for an empty file. In "broken.xml" the "</a>"
  // arrives while "<b>" is still open.
  const Case cases[] = {
      {"missing.xml", "Failed to open file"},
      {"empty.xml", "Error document empty."},
      {"zero.xml", "Error document empty."},
      {"broken.xml", "Error reading end tag."},
      {"folder.xml", "Is a directory"},
      // Refused at once: nothing waits for a writer.
      {"pipe.xml", "Error document empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TiXmlDocument doc;
    std::string description;
    // Gives the document a tree beforehand, so that a failed load can be seen to have dropped it.
    doc.Parse("<old/>");
    ASSERT_NE(nullptr, doc.RootElement());
    EXPECT_FALSE(ZYPH::loadXmlFile(doc, dir.file(c.name), description));
    EXPECT_EQ(c.description, description);
    EXPECT_TRUE(doc.RootElement() == nullptr || doc.RootElement()->ValueStr() != "old")
        << "the earlier document is gone";
  }
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Elements nested `depth` deep, each closed.
std::string nested(int depth) { return repeated("<a>", depth) + repeated("</a>", depth); }

// One element with `count` attributes.
std::string withAttributes(int count) {
  std::string text = "<a";
  // Numbered names keep the attributes distinct; a repeated name is an error that would end the
  // element before the count is reached.
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"\"";
  return text + "/>";
}

TEST(XmlFileTest, FilesBeyondTheLimitsAreRefusedBeforeTheyAreParsed) {
  struct Case {
    const char* name;
    std::string content;
    const char* description;  // null: the file loads
  };
  // The table keeps pointers into this string, so it has to outlive the loop.
  const std::string deeper = "Elements nested deeper than 64 levels";
  // The limits are inclusive: 64 levels and 256 attributes load, one more is refused. "<a/>" takes
  // 4 bytes, so filling up with the maximum less 4 gives exactly the largest size allowed, and
  // less 3 gives one byte too many. The tags inside the comment are not elements and leave the
  // depth at 1.
  const Case cases[] = {
      {"64 levels", nested(64), nullptr},
      {"65 levels", nested(65), deeper.c_str()},
      // Kills the process with SIGSEGV when parsed.
      {"100000 levels, never closed", repeated("<a>", 100000), deeper.c_str()},
      // In UTF-8 mode each lead byte takes the "<" after it into its character, so the parser
      // sees no end tag and nests 70 deep.
      {"end tags taken into characters", "<?xml ?>" + repeated("<a>\xC3</a>", 70), deeper.c_str()},
      {"levels inside a comment", "<a><!--" + repeated("<a>", 100) + "--></a>", nullptr},
      {"256 attributes", withAttributes(256), nullptr},
      {"257 attributes", withAttributes(257), "Element with more than 256 attributes"},
      {"at the size limit", "<a/>" + std::string(ZYPH::kMaxXmlFileSize - 4, ' '), nullptr},
      {"beyond the size limit", "<a/>" + std::string(ZYPH::kMaxXmlFileSize - 3, ' '),
       "File larger than 4194304 bytes"},
  };
  zyph_testing::TempDir dir;
  const std::string path = dir.file("f.xml");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zyph_testing::writeFile(path, c.content);
    TiXmlDocument doc;
    std::string description;
    TiXmlDocument text;
    std::string textDescription;
    // The file and the in-memory entry points must agree on the same content, down to the
    // description.
    if (c.description == nullptr) {
      EXPECT_TRUE(ZYPH::loadXmlFile(doc, path, description)) << description;
      EXPECT_TRUE(ZYPH::parseXmlText(text, c.content, textDescription)) << textDescription;
    } else {
      EXPECT_FALSE(ZYPH::loadXmlFile(doc, path, description));
      EXPECT_EQ(c.description, description);
      // A refused document holds no elements at all, not the part that lay within the limits.
      EXPECT_EQ(nullptr, doc.RootElement());
      EXPECT_FALSE(ZYPH::parseXmlText(text, c.content, textDescription));
      EXPECT_EQ(c.description, textDescription);
    }
  }
}

// Runs `work` on a thread with a stack of `size` bytes.
void onStackOf(std::size_t size, std::function<void()> work) {
  pthread_attr_t attributes;
  // A failed ASSERT returns from this helper alone; the calling test goes on, possibly without the
  // work having run.
  ASSERT_EQ(0, pthread_attr_init(&attributes));
  ASSERT_EQ(0, pthread_attr_setstacksize(&attributes, size));
  pthread_t thread;
  // A lambda without captures converts to the plain function pointer pthread_create takes, so the
  // work travels through the argument pointer instead.
  ASSERT_EQ(0, pthread_create(
                   &thread, &attributes,
                   [](void* arg) -> void* {
                     (*static_cast<std::function<void()>*>(arg))();
                     return nullptr;
                   },
                   &work));
  // Joining before the return keeps the work alive while the thread uses its address, and makes
  // the results it stored visible to the caller.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(XmlFileTest, FilesAreReadSafelyOnASmallThreadStack) {
  // 2,000 levels are enough to overflow a 256 KB stack in the parser.
  zyph_testing::TempDir dir;
  zyph_testing::writeFile(dir.file("deepest.xml"), nested(64));
  zyph_testing::writeFile(dir.file("deeper.xml"), nested(2000));
  // Both start as the opposite of what is expected, so the test fails if the thread never ran the
  // work.
  bool deepest = false;
  bool deeper = true;
  onStackOf(256 * 1024, [&] {
    // Declared inside the work so that the document is also destroyed on the small stack.
    TiXmlDocument doc;
    std::string description;
    deepest = ZYPH::loadXmlFile(doc, dir.file("deepest.xml"), description);
    deeper = ZYPH::loadXmlFile(doc, dir.file("deeper.xml"), description);
  });
  EXPECT_TRUE(deepest);
  EXPECT_FALSE(deeper);
}

using zyph_testing::treeExtent;

// Several texts differ only in encoding. After "<?xml ?>" the parser is in UTF-8 mode, where \xC3
// swallows the "<" of "</a>", so the three "<a>" nest to depth 3. Without a declaration, or with
// "latin-1", \xC3 is a character by itself, the end tags count and the depth stays 1. A repeated
// attribute, as in "<a b=1 b=2><c>", stops both at one attribute and depth 1.
TEST(XmlFileTest, MeasureFollowsTheParserUpToWhereItStops) {
  // The library keeps in its tree every element it began to parse, also when it then failed.
  const std::string texts[] = {
      "<a><b><c/></b></a>",
      "<a>\xC3</a><a>\xC3</a><a>",
      "<?xml ?><a>\xC3</a><a>\xC3</a><a>x</a>",
      "\xEF\xBB\xBF<a>\xC3</a><b>",
      "<?xml encoding=\"latin-1\" ?><a>\xC3</a><b>",
      "<a x=\"/>\"><b><c>",
      "<a x='</a>' y=z/><b>",
      "<a><!-- </a> --><b>",
      "<a><![CDATA[</a>]]><b></b></a>",
      "<?xml ?><s><properties><?xml version=\xE7></properties></s>",
      "<a b=1 c=2 d=3><e f='x' g=\"y\"/></a>",
      "<a b=1 b=2><c>",
      "<a>&#x41;<b>&#66;<c>",
      "< a><b>",
      "<a></b><c>",
      "<a><b></b ><c x='\xF0'></c></a>",
      "<a><!DOCTYPE <b>><c>",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TiXmlDocument doc;
    // Calls the parser directly, because loadXmlFile and parseXmlText clear the tree after an
    // error, and that partial tree is what is compared. The eight zeros give the parser the room
    // it may step into behind a lead byte at the end.
    doc.Parse((text + std::string(8, '\0')).c_str());
    ZYPH::XmlExtent tree;
    treeExtent(doc, 0, tree);
    // Limits of 1000 lie far above these texts, so the walk is not cut short by them.
    const ZYPH::XmlExtent measured = ZYPH::measureXml(text, 1000, 1000);
    EXPECT_EQ(tree.depth, measured.depth);
    EXPECT_EQ(tree.attributes, measured.attributes);
  }
  // The walk stops at the first element past the limit, so 10 + 1 = 11 is reported rather than
  // 100000. A result above the limit means "too deep", not the true depth.
  const ZYPH::XmlExtent capped = ZYPH::measureXml(nested(100000), 10, 10);
  EXPECT_EQ(11, capped.depth);
}

// An entity of the zero byte decodes to a zero inside a text; the library takes the declared
// encoding only up to that zero (none when it comes first) and reads values through their C
// strings. Loading and measuring such texts must neither abort in the library's primitives nor
// judge them otherwise than the library's own parse.
TEST(XmlFileTest, TextWithZeroBytesIsJudgedAsTheLibraryJudgesIt) {
  const std::string properties =
      "<s><properties><property name=\"a\" value=\"1\"/></properties></s>";
  const std::string texts[] = {
      "<?xml version=\"1.0\" encoding=\"&#0;\"?>" + properties,
      "<?xml version=\"1.0\" encoding=\"&#;\"?>" + properties,
      "<?xml version=\"1.0\" encoding=\"&#x;\"?>" + properties,
      "<?xml version=\"1.0\" encoding='&#x0;latin-1'?>" + properties,
      "<?xml version=\"1.0\" encoding=\"latin-1&#0;\"?>" + properties,
      "<?xml version=\"&#0;\" standalone=\"&#0;\" encoding=\"UTF-8&#0;x\"?>" + properties,
      // The printer writes a declaration's attributes unescaped: this one prints as "&#0;".
      "<?xml version=\"1.0\" encoding=\"&amp;#0;\"?>" + properties,
      // The encoding decides how a lead byte is read: as a whole character in UTF-8 only.
      "<?xml encoding=\"&#0;\"?><a b='\xF0'/><c d='1' e='2'/>",
      "<?xml encoding=\"x&#0;\"?><a b='\xF0'/><c d='1' e='2'/>",
      "<a b=\"&#0;\" c=\"x&#0;y\"><d>&#0;</d>&#x0;<e f='&#;'/></a>",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TiXmlDocument library;
    library.Parse((text + std::string(8, '\0')).c_str());
    ZYPH::XmlExtent tree;
    treeExtent(library, 0, tree);
    const ZYPH::XmlExtent measured = ZYPH::measureXml(text, 1000, 1000);
    EXPECT_EQ(tree.depth, measured.depth);
    EXPECT_EQ(tree.attributes, measured.attributes);

    TiXmlDocument loaded;
    std::string description;
    EXPECT_EQ(!library.Error(), ZYPH::parseXmlText(loaded, text, description)) << description;
    TiXmlPrinter expected;
    library.Accept(&expected);
    TiXmlPrinter printed;
    loaded.Accept(&printed);
    if (!library.Error()) {
      EXPECT_EQ(expected.Str(), printed.Str());
    }

    // The printed document, as a save checks it before writing it.
    TiXmlDocument again;
    ZYPH::parseXmlText(again, printed.Str(), description);
    ZYPH::measureXml(printed.Str(), 1000, 1000);
  }
}

TEST(XmlFileTest, XmlText) {
  const std::string valid[] = {
      "",
      "plain text with <, & and \"quotes\"",
      "\t\n\r",
      "\x7F",
      "\xC3\xA9",
      "\xE2\x82\xAC",
      "\xEF\xBF\xBD",
      "\xF0\x9F\x98\x80",
      "\xF4\x8F\xBF\xBF",
  };
  for (const std::string& text : valid) EXPECT_TRUE(ZYPH::isXmlText(text)) << text;

  const std::string invalid[] = {
      std::string(1, '\0'),
      "\x01",
      "a\x1F",
      "\x0B",
      "\xC3",              // a lead byte alone
      "\xC3(",             // a lead byte without its continuation
      "\x80",              // a continuation byte alone
      "\xC0\x80",          // an overlong form
      "\xE0\x80\x80",      // an overlong form
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF5\x80\x80\x80",  // a lead byte that no character has
      "\xEF\xBF\xBE",      // U+FFFE
      "\xEF\xBF\xBF",      // U+FFFF
      "ok\xE2\x82",        // cut short at the end
  };
  for (const std::string& text : invalid) EXPECT_FALSE(ZYPH::isXmlText(text)) << text;
}

}  // namespace

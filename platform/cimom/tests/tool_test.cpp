// The cimom tool over the test module: each command's output, and one line and an exit code for
// each kind of bad input.
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing.h"

namespace {

// Runs the command-line tool as a child process and checks its exit code, standard output and
// standard error against literal expectations. A test hands the words of a command line to
// cimom(), which quotes them for the shell, redirects both streams to files in a temporary
// directory and returns what it reads back as a ToolRun. The tests share no state, since each call
// starts a new process with its own directory. Expected texts mirror the test module's classes and
// instances, so changing a default, a property or an instance there means changing them here.
struct ToolRun {
  int exit_code;
  std::string out;
  std::string err;
};

// Wraps a word in single quotes, inside which a POSIX shell takes every character literally, so
// spaces, double quotes, backslashes and dollar signs reach the tool unchanged. A single quote
// cannot stand inside such a string, so it closes the string, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'. An empty word becomes '', which the shell still passes as an
// argument.
std::string quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the tool with `args`; "MODULE" stands for the test module's path.
ToolRun cimom(const std::vector<std::string>& args) {
  // Must live until the return statement has read both files back. It also serves as TZDIR, so the
  // C library finds no zone file there named like the TZ value and falls back to reading that
  // value as a rule. In such a rule the sign counts west of UTC as positive, hence +5 for five
  // hours west.
  zyph_testing::TempDir dir;
  // Time stamps are written in the process's zone: give the tool one five hours west of UTC,
  // from a rule that needs no zone file.
  std::string command = "TZ=ZYX+5 TZDIR=" + quote(dir.path()) + " " + quote(CIMOM_TOOL);
  // Only a word that equals MODULE as a whole is replaced; one that merely contains it is passed
  // as it stands.
  for (const std::string& arg : args) command += " " + quote(arg == "MODULE" ? TEST_MODULE : arg);
  // The redirections stay outside the quotes so that the shell acts on them. Input comes from
  // /dev/null, so the tool cannot wait on or consume the test runner's own standard input.
  command += " >" + quote(dir.file("out")) + " 2>" + quote(dir.file("err")) + " </dev/null";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code, so it has to be decoded. When the shell
  // did not exit normally, or could not be started, the result is -1, which no test expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, zyph_testing::readFile(dir.file("out")),
          zyph_testing::readFile(dir.file("err"))};
}

// The gamma instance exactly as the tool prints it, path comment included. Several values probe
// widths and signs: 255 is the largest uint8, and 1099511627776 is 2^40, too big for 32 bits. The
// stamp depends on the zone set in cimom(): its instant is 17:30 UTC, which is written as 12:30
// only in a process five hours west, while the -300 is the stored offset in minutes. One tag holds
// double quotes, which must come out escaped.
const char kGammaMof[] =
    "// TEST_Widget.Id=\"gamma\"\n"
    "instance of TEST_Widget\n"
    "{\n"
    "    Caption = \"a widget\";\n"
    "    Id = \"gamma\";\n"
    "    Count8 = 255;\n"
    "    Level8 = -8;\n"
    "    Size16 = 16;\n"
    "    Delta16 = -16;\n"
    "    Total32 = 3;\n"
    "    Offset32 = -32;\n"
    "    Big64 = 1099511627776;\n"
    "    Neg64 = -64;\n"
    "    Enabled = true;\n"
    "    Tags = {\"red\", \"say \\\"hi\\\"\"};\n"
    "    Stamp = \"20240229123000.000000-300\";\n"
    "};\n";

TEST(CimomTool, ListsAndDescribesClasses) {
  ToolRun classes = cimom({"MODULE", "classes"});
  EXPECT_EQ(classes.exit_code, 0);
  EXPECT_EQ(classes.out, "TEST_Base\nTEST_Widget\nTEST_Note\n");
  EXPECT_EQ(classes.err, "");

  // The class name is given in lower case but printed as declared, so lookup ignores case. Without
  // --all the inherited Caption is left out and only the superclass name on the first line points
  // to it.
  ToolRun widget = cimom({"MODULE", "describe", "test_widget"});
  EXPECT_EQ(widget.exit_code, 0);
  EXPECT_EQ(widget.out,
            "class TEST_Widget : TEST_Base\n"
            "{\n"
            "    [Key] string Id;\n"
            "    [Write] uint8 Count8;\n"
            "    sint8 Level8 = -8;\n"
            "    uint16 Size16 = 16;\n"
            "    sint16 Delta16;\n"
            "    [Gauge] uint32 Total32;\n"
            "    sint32 Offset32;\n"
            "    uint64 Big64 = 1099511627776;\n"
            "    sint64 Neg64;\n"
            "    [Required] boolean Enabled = true;\n"
            "    string Tags[];\n"
            "    datetime Stamp = \"20240229123000.000000-300\";\n"
            "    uint32 Resize([In] uint32 NewSize, [Out] uint32 OldSize);\n"
            "    uint32 Echo([In] sint32 Status);\n"
            "    [Experimental] uint32 Clone([Out] TEST_Widget REF Copy);\n"
            "};\n");

  // With --all the inherited Caption comes before Id, in keeping with the feature order, where
  // inherited features come first.
  ToolRun all = cimom({"MODULE", "describe", "TEST_Widget", "--all"});
  EXPECT_NE(all.out.find("{\n    string Caption = \"a widget\";\n    [Key] string Id;\n"),
            std::string::npos)
      << all.out;

  EXPECT_EQ(cimom({"MODULE", "describe", "TEST_Base"}).out,
            "[Abstract]\nclass TEST_Base\n{\n    string Caption = \"a widget\";\n};\n");
  EXPECT_EQ(cimom({"MODULE", "describe", "TEST_Note"}).out,
            "[Indication, Experimental]\nclass TEST_Note\n{\n    [Key] string Text;\n};\n");
}

TEST(CimomTool, EnumeratesAndGetsInstances) {
  ToolRun mof = cimom({"MODULE", "enumerate", "TEST_Widget"});
  EXPECT_EQ(mof.exit_code, 0);
  EXPECT_EQ(mof.err, "");
  ASSERT_GE(mof.out.size(), sizeof kGammaMof - 1);
  EXPECT_EQ(mof.out.substr(mof.out.size() - (sizeof kGammaMof - 1)), kGammaMof);
  // Each block follows a comment with the instance's path.
  EXPECT_EQ(mof.out.find("// TEST_Widget.Id=\"alpha\"\ninstance of TEST_Widget\n"), 0u);
  EXPECT_NE(mof.out.find("};\n\n// TEST_Widget.Id=\"beta\"\ninstance of TEST_Widget\n{\n"
                         "    Caption = \"a widget\";\n    Id = \"beta\";\n"),
            std::string::npos);

  // The abstract superclass enumerates its subclass's instances.
  EXPECT_EQ(cimom({"MODULE", "enumerate", "TEST_Base"}).out, mof.out);

  ToolRun json = cimom({"MODULE", "enumerate", "TEST_Widget", "--json"});
  EXPECT_EQ(json.exit_code, 0);
  EXPECT_EQ(json.out.substr(0, 4), "[\n  ");
  EXPECT_NE(json.out.find(
                "  {\"__class\": \"TEST_Widget\", \"Caption\": \"a widget\", \"Id\": \"gamma\", "
                "\"Count8\": 255, \"Level8\": -8, \"Size16\": 16, \"Delta16\": -16, "
                "\"Total32\": 3, \"Offset32\": -32, \"Big64\": 1099511627776, \"Neg64\": -64, "
                "\"Enabled\": true, \"Tags\": [\"red\", \"say \\\"hi\\\"\"], "
                "\"Stamp\": \"20240229123000.000000-300\"}\n]\n"),
            std::string::npos)
      << json.out;

  ToolRun get = cimom({"MODULE", "get", "TEST_Widget", "id=gamma"});
  EXPECT_EQ(get.exit_code, 0);
  EXPECT_EQ(get.out, kGammaMof);

  ToolRun direct = cimom({"MODULE", "get", "TEST_Widget", "Id=beta", "--json"});
  EXPECT_EQ(direct.exit_code, 0);
  EXPECT_EQ(
      direct.out.find("{\"__class\": \"TEST_Widget\", \"Caption\": \"direct\", \"Id\": \"beta\""),
      0u)
      << direct.out;
}

TEST(CimomTool, EnumeratesInstanceNames) {
  ToolRun names = cimom({"MODULE", "enumerate", "TEST_Widget", "--names"});
  EXPECT_EQ(names.exit_code, 0);
  EXPECT_EQ(names.err, "");
  EXPECT_EQ(names.out,
            "TEST_Widget.Id=\"alpha\"\nTEST_Widget.Id=\"beta\"\nTEST_Widget.Id=\"gamma\"\n");
  // Each path becomes a JSON string, so the quotes around its key value gain a backslash.
  EXPECT_EQ(cimom({"MODULE", "enumerate", "TEST_Widget", "--names", "--json"}).out,
            "[\n  \"TEST_Widget.Id=\\\"alpha\\\"\",\n  \"TEST_Widget.Id=\\\"beta\\\"\",\n"
            "  \"TEST_Widget.Id=\\\"gamma\\\"\"\n]\n");
}

TEST(CimomTool, TakesOptionsAnywhere) {
  const std::string expected = cimom({"MODULE", "get", "TEST_Widget", "Id=gamma", "--json"}).out;
  // Guards the comparisons below: without it, a tool that failed the same way for every order
  // would print equal, empty outputs and pass.
  ASSERT_EQ(expected.find("{\"__class\": \"TEST_Widget\""), 0u) << expected;
  const std::vector<std::vector<std::string>> lines = {
      {"--json", "MODULE", "get", "TEST_Widget", "Id=gamma"},
      {"MODULE", "--json", "get", "TEST_Widget", "Id=gamma"},
      {"MODULE", "get", "--json", "TEST_Widget", "Id=gamma"},
      {"MODULE", "get", "TEST_Widget", "--json", "Id=gamma"},
  };
  for (const auto& line : lines) {
    ToolRun run = cimom(line);
    EXPECT_EQ(run.exit_code, 0) << line[0] << " " << line[1] << ": " << run.err;
    EXPECT_EQ(run.out, expected) << line[0] << " " << line[1];
  }
  EXPECT_EQ(cimom({"--names", "MODULE", "enumerate", "TEST_Widget"}).out,
            cimom({"MODULE", "enumerate", "TEST_Widget", "--names"}).out);
  EXPECT_EQ(cimom({"MODULE", "--all", "describe", "TEST_Widget"}).out,
            cimom({"MODULE", "describe", "TEST_Widget", "--all"}).out);
}

TEST(CimomTool, InvokesMethods) {
  ToolRun resize = cimom({"MODULE", "invoke", "TEST_Widget", "RESIZE", "newsize=5"});
  EXPECT_EQ(resize.exit_code, 0);
  EXPECT_EQ(resize.out, "return_value = 0;\nOldSize = 10;\n");
  EXPECT_EQ(resize.err, "");

  EXPECT_EQ(cimom({"MODULE", "invoke", "TEST_Widget", "Resize"}).out,
            "return_value = 1;\nOldSize = 10;\n");
  EXPECT_EQ(
      cimom({"MODULE", "invoke", "TEST_Widget", "Resize", "NewSize=4294967295", "--json"}).out,
      "{\"return_value\": 0, \"OldSize\": 10}\n");
  EXPECT_EQ(cimom({"MODULE", "invoke", "TEST_Widget", "Clone"}).out,
            "return_value = 0;\nCopy = \"TEST_Widget.Id=\\\"clone\\\"\";\n");
}

TEST(CimomTool, BadInputGetsOneLineAndItsExitCode) {
  // One case a line or two: clang-format would give a case's exit code a line of its own.
  // clang-format off
  const struct {
    std::vector<std::string> args;
    int exit_code;
    std::string err;
  } cases[] = {
      {{}, 2, "cimom: missing module and command (see cimom --help)\n"},
      {{"MODULE"}, 2, "cimom: missing command (see cimom --help)\n"},
      {{"MODULE", "frob"}, 2, "cimom: unknown command frob (see cimom --help)\n"},
      {{"MODULE", "describe"}, 2, "cimom: describe needs a class (see cimom --help)\n"},
      {{"MODULE", "invoke", "TEST_Widget"}, 2,
       "cimom: invoke needs a class and a method (see cimom --help)\n"},
      {{"MODULE", "enumerate", "TEST_Widget", "--xml"}, 2,
       "cimom: unknown option --xml (see cimom --help)\n"},
      {{"MODULE", "classes", "--json"}, 2,
       "cimom: --json does not apply to classes (see cimom --help)\n"},
      {{"--xml", "MODULE", "classes"}, 2, "cimom: unknown option --xml (see cimom --help)\n"},
      {{"--json"}, 2, "cimom: missing module and command (see cimom --help)\n"},
      {{"MODULE", "get", "TEST_Widget", "Id=gamma", "--names"}, 2,
       "cimom: --names does not apply to get (see cimom --help)\n"},
      {{"MODULE", "get", "TEST_Widget", "=x"}, 2,
       "cimom: argument =x has no name before '=' (see cimom --help)\n"},
      {{"/nonexistent/module.so", "classes"}, 3,
       "cimom: module /nonexistent/module.so does not load: /nonexistent/module.so: cannot open "
       "shared object file: No such file or directory\n"},
      {{"MODULE", "describe", "NoSuchClass"}, 4, "cimom: unknown class NoSuchClass\n"},
      {{"MODULE", "enumerate", "TEST_Note"}, 4,
       "cimom: no provider serves class TEST_Note or a subclass\n"},
      {{"MODULE", "get", "TEST_Widget", "Colour=red"}, 4,
       "cimom: class TEST_Widget has no property Colour\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Explode"}, 4,
       "cimom: class TEST_Widget has no method Explode\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Resize", "Size=3"}, 4,
       "cimom: method Resize has no parameter Size\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Resize", "NewSize=-1"}, 5,
       "cimom: value \"-1\" of NewSize does not parse as uint32\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Resize", "NewSize=4294967296"}, 5,
       "cimom: value \"4294967296\" of NewSize does not parse as uint32\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Resize", "NewSize=12abc"}, 5,
       "cimom: value \"12abc\" of NewSize does not parse as uint32\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Resize", "OldSize=3"}, 5,
       "cimom: OldSize is not an in-parameter of Resize\n"},
      {{"MODULE", "get", "TEST_Widget"}, 5, "cimom: key Id of TEST_Widget is missing\n"},
      {{"MODULE", "get", "TEST_Widget", "Id=a", "Count8=1"}, 5,
       "cimom: Count8 is not a key of TEST_Widget\n"},
      {{"MODULE", "get", "TEST_Widget", "Id=nosuch"}, 1,
       "cimom: get TEST_Widget.Id=\"nosuch\": CIM error 6 (not found)\n"},
      {{"MODULE", "get", "TEST_Widget", "Id=a", "id=b"}, 5, "cimom: key Id is given twice\n"},
      {{"MODULE", "get", "TEST_Widget.Id=\"a\"", "Id=a"}, 5, "cimom: key Id is given twice\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Resize", "NewSize=1", "newsize=2"}, 5,
       "cimom: parameter NewSize is given twice\n"},
      {{"MODULE", "get", "TEST_Widget.Id=\"a"}, 2,
       "cimom: value TEST_Widget.Id=\"a lacks its closing quote (see cimom --help)\n"},
      {{"MODULE", "get", "TEST_Widget", "Id=\"a\"b"}, 2,
       "cimom: value \"a\"b goes on after its closing quote (see cimom --help)\n"},
      {{"MODULE", "get", "TEST_Widget.Id"}, 2,
       "cimom: instance path TEST_Widget.Id has a key without a name or a value (see cimom "
       "--help)\n"},
      {{"MODULE", "enumerate", "TEST_Widget.Id=\"a\""}, 2,
       "cimom: enumerate needs a class, not TEST_Widget.Id=\"a\" (see cimom --help)\n"},
      {{"MODULE", "-x", "classes"}, 2, "cimom: unknown option -x (see cimom --help)\n"},
      {{"MODULE", "modify", "TEST_Widget", "Id=gamma", "Count8=1"}, 1,
       "cimom: modify TEST_Widget.Id=\"gamma\": CIM error 7 (not supported)\n"},
      {{"MODULE", "modify", "TEST_Widget", "Count8=1"}, 5,
       "cimom: key Id of TEST_Widget is missing\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Echo", "Status=131"}, 1,
       "cimom: invoke TEST_Widget.Echo: CIM error 7 (not supported)\n"},
      {{"MODULE", "invoke", "TEST_Widget", "Echo", "Status=130"}, 1,
       "cimom: invoke TEST_Widget.Echo: CIM error 1 (failed)\n"},
      // A zero byte would cut the value short where the provider reads it.
      {{"MODULE", "invoke", "TEST_Widget", "Echo", "Status=\"3\\x00junk\""}, 2,
       "cimom: value \"3\\x00junk\" holds the zero byte \\x00, which a CIM string cannot "
       "carry (see cimom --help)\n"},
      {{"MODULE", "get", "TEST_Widget.Id=\"gamma\\x00\""}, 2,
       "cimom: value TEST_Widget.Id=\"gamma\\x00\" holds the zero byte \\x00, which a CIM "
       "string cannot carry (see cimom --help)\n"},
      {{"MODULE", "get", "root/interop:TEST_Widget.Id=\"gamma\""}, 4,
       "cimom: namespace root/interop is not served: cimom serves root/cimv2 only, where object "
       "managers register the module's classes\n"},
      {{"MODULE", "describe", "http://localhost:5988/root/PG_InterOp:TEST_Widget"}, 4,
       "cimom: namespace root/PG_InterOp is not served: cimom serves root/cimv2 only, where "
       "object managers register the module's classes\n"},
      {{"MODULE", "enumerate", "ftp://localhost/root/cimv2:TEST_Widget"}, 2,
       "cimom: URL ftp://localhost/root/cimv2:TEST_Widget has the scheme ftp, not http or https "
       "(see cimom --help)\n"},
      {{"MODULE", "enumerate", "root/cimv2:TEST_Widget.Id=\"a\""}, 2,
       "cimom: enumerate needs a class, not root/cimv2:TEST_Widget.Id=\"a\" (see cimom "
       "--help)\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    ToolRun run = cimom(c.args);
    std::string shown;
    for (const std::string& arg : c.args) shown += arg + " ";
    EXPECT_EQ(run.exit_code, c.exit_code) << shown;
    EXPECT_EQ(run.err, c.err) << shown;
    EXPECT_EQ(run.out, "") << shown;
  }
}

// The forms CIM clients use: the short commands, the instance paths that --names prints handed
// back, values quoted as in a path.
TEST(CimomTool, TakesPathsShortFormsAndQuotedValues) {
  ToolRun names = cimom({"MODULE", "ein", "TEST_Widget"});
  EXPECT_EQ(names.exit_code, 0);
  EXPECT_EQ(names.out, cimom({"MODULE", "enumerate", "TEST_Widget", "--names"}).out);
  ASSERT_NE(names.out, "");
  std::string::size_type start = 0;
  for (const char* id : {"alpha", "beta", "gamma"}) {
    std::string::size_type end = names.out.find('\n', start);
    const std::string path = names.out.substr(start, end - start);
    start = end + 1;
    const std::string byKeys = cimom({"MODULE", "get", "TEST_Widget", std::string("Id=") + id}).out;
    ToolRun byPath = cimom({"MODULE", "get", path});
    EXPECT_EQ(byPath.exit_code, 0) << path << ": " << byPath.err;
    EXPECT_EQ(byPath.out, byKeys) << path;
    EXPECT_EQ(cimom({"MODULE", "gi", path}).out, byKeys) << path;
    EXPECT_EQ(cimom({"MODULE", "get", "TEST_Widget", std::string("Id=\"") + id + "\""}).out, byKeys)
        << id;
  }
  EXPECT_EQ(cimom({"MODULE", "ei", "TEST_Widget", "--json"}).out,
            cimom({"MODULE", "enumerate", "TEST_Widget", "--json"}).out);
  EXPECT_EQ(cimom({"MODULE", "cm", "TEST_Widget", "Resize", "NewSize=5"}).out,
            "return_value = 0;\nOldSize = 10;\n");
  // A method of an instance given by its path.
  EXPECT_EQ(cimom({"MODULE", "invoke", "TEST_Widget.Id=\"gamma\"", "Resize", "NewSize=5"}).out,
            "return_value = 0;\nOldSize = 10;\n");
  // With a namespace, and after a host as wbemcli takes it or prints it: the same requests.
  const std::string gamma = cimom({"MODULE", "get", "TEST_Widget.Id=\"gamma\""}).out;
  ASSERT_EQ(gamma, kGammaMof);
  for (const char* prefix :
       {"root/cimv2:", "ROOT/CimV2:", "http://localhost:5988/root/cimv2:",
        "https://admin:pass@appliance.example:5989/root/cimv2:", "localhost:5988/root/cimv2:"}) {
    ToolRun get = cimom({"MODULE", "gi", prefix + std::string("TEST_Widget.Id=\"gamma\"")});
    EXPECT_EQ(get.exit_code, 0) << prefix << ": " << get.err;
    EXPECT_EQ(get.out, gamma) << prefix;
    EXPECT_EQ(cimom({"MODULE", "ein", prefix + std::string("TEST_Widget")}).out, names.out)
        << prefix;
    EXPECT_EQ(cimom({"MODULE", "describe", prefix + std::string("TEST_Widget")}).exit_code, 0)
        << prefix;
    EXPECT_EQ(cimom({"MODULE", "cm", prefix + std::string("TEST_Widget.Id=\"gamma\""), "Resize",
                     "NewSize=5"})
                  .out,
              "return_value = 0;\nOldSize = 10;\n")
        << prefix;
  }
  // Escapes in a quoted value are read as a path writes them.
  ToolRun escaped = cimom({"MODULE", "get", "TEST_Widget", "Id=\"say \\\"hi\\\"\\x0041\""});
  EXPECT_EQ(escaped.exit_code, 1);
  EXPECT_EQ(escaped.err,
            "cimom: get TEST_Widget.Id=\"say \\\"hi\\\"A\": CIM error 6 (not found)\n");
}

// A method that ran and answered other than 0 gets an exit code of its own, after its output.
TEST(CimomTool, ExitsWithItsOwnCodeWhenAMethodAnswersOtherThanZero) {
  ToolRun refused = cimom({"MODULE", "invoke", "TEST_Widget", "Resize"});
  // Code 6 is kept apart from 1: here the method ran and its output is complete, so standard error
  // stays empty, whereas 1 reports that the operation itself failed.
  EXPECT_EQ(refused.exit_code, 6);
  EXPECT_EQ(refused.out, "return_value = 1;\nOldSize = 10;\n");
  EXPECT_EQ(refused.err, "");
  EXPECT_EQ(cimom({"MODULE", "invoke", "TEST_Widget", "Resize", "NewSize=5"}).exit_code, 0);
}

TEST(CimomTool, HelpListsEveryCommandWithAnExampleAndTheExitCodes) {
  ToolRun help = cimom({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.err, "");
  for (const char* command :
       {"classes ", "describe ", "enumerate, ei ", "ein ", "get, gi ", "modify ", "invoke, cm "}) {
    EXPECT_NE(help.out.find(std::string("\n  ") + command), std::string::npos) << command;
  }
  // The examples name the tool and the module by the two names that the help sets (the
  // appliance's end-to-end test runs them).
  for (const char* command : {"classes", "describe", "enumerate", "ein", "get", "gi", "invoke"}) {
    const std::string example = std::string("\n      $cimom $module ") + command;
    EXPECT_TRUE(help.out.find(example + " ") != std::string::npos ||
                help.out.find(example + "\n") != std::string::npos)
        << command;
  }
  for (const char* setting : {"\n    cimom=build/normal/platform/cimom/cimom\n",
                              "\n    module=build/normal/services/system/provider/"
                              "libZYPH_System_Module.so\n"})
    EXPECT_NE(help.out.find(setting), std::string::npos) << setting;
  for (const char* code : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  ", "  6  "})
    EXPECT_NE(help.out.find(code), std::string::npos) << code;
  EXPECT_NE(help.out.find("  5  a key that is missing"), std::string::npos);
  // Anywhere on the line, even after a module that does not exist.
  EXPECT_EQ(cimom({"/nonexistent/module.so", "classes", "-h"}).out, help.out);
}

TEST(CimomTool, HelpMarksTheMethodsThatChangeTheHost) {
  std::string help = cimom({"--help"}).out;
  // The invoke example only reads.
  EXPECT_NE(help.find("$cimom $module invoke ZYPH_OperatingSystem GetTimeZone\n"),
            std::string::npos);
  // Every method that describe shows, those the module refuses too.
  const char* const methods[] = {
      "  GetTimeZone                   reads",
      "  SetTimeZone TimeZone=ZONE     CHANGES THE HOST",
      "  Shutdown, Reboot              CHANGE THE HOST",
      "  GetOVFEnvContent, RequestStateChange\n"
      "                                refused by the module",
  };
  for (const char* line : methods) EXPECT_NE(help.find(line), std::string::npos) << line;
  for (const char* example :
       {"invoke ZYPH_OperatingSystem SetTimeZone", "invoke ZYPH_OperatingSystem Shutdown",
        "invoke ZYPH_OperatingSystem Reboot"})
    EXPECT_EQ(help.find(example), std::string::npos) << example;
}

TEST(CimomTool, PrintsItsVersion) {
  // The first element names its type because the element type of a nested braced list cannot be
  // deduced; the others then convert to it. The middle line also carries a valid module and
  // command, and must print the version alone, not the class list.
  for (const std::vector<std::string>& line :
       {std::vector<std::string>{"--version"}, {"MODULE", "classes", "--version"}, {"-V"}}) {
    ToolRun version = cimom(line);
    EXPECT_EQ(version.exit_code, 0);
    // Adjacent string literals are joined at compile time, so ZYPH_VERSION has to be defined as a
    // string literal.
    EXPECT_EQ(version.out, "cimom " ZYPH_VERSION "\n");
    EXPECT_EQ(version.err, "");
  }
}

}  // namespace

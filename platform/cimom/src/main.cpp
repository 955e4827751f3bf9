// cimom: loads a provider module and makes one request of it, for people at a terminal.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cimom/module.h"
#include "cimom/mof.h"
#include "cimom/values.h"
#include "cimple/features.h"
#include "mof/class_mof.h"
#include "mof/literals.h"

namespace {

// The process's exit status. The last lines of kHelp list the same numbers, so a change here must
// be made there too. 1, 3, 4 and 5 follow the kind of an Error, 2 comes through usage, and 6 is
// given only by run, after an invoke that the provider carried out.
enum ExitCode {
  kExitOk = 0,
  kExitRequestFailed = 1,
  kExitUsage = 2,
  kExitLoad = 3,
  kExitUnknownName = 4,
  kExitBadValue = 5,
  kExitMethodReturned = 6,
};

const char kHelp[] =
    "Usage: cimom MODULE.so COMMAND [ARGUMENTS] [OPTIONS]\n"
    "Loads the provider module MODULE.so (a path; a bare name is a file in the working\n"
    "directory) and makes one request of it, as a CIM object manager would. Options may\n"
    "stand anywhere on the line.\n"
    "\n"
    "The examples run as shown over the sample appliance (host name zyph-sandbox), from\n"
    "the checkout's root in the host sandbox, in the shell that this opens there:\n"
    "    tests/sandbox/run sh -c 'examples/appliance/install.sh / && exec sh'\n"
    "once the tool and the module are named (the packages install them as\n"
    "/opt/korvat/bin/cimom and /opt/korvat/lib/libZYPH_System_Module.so):\n"
    "    cimom=build/normal/platform/cimom/cimom\n"
    "    module=build/normal/services/system/provider/libZYPH_System_Module.so\n"
    "\n"
    "Commands (short forms as CIM clients write them):\n"
    "  classes                          the classes of the module, one a line\n"
    "      $cimom $module classes\n"
    "  describe CLASS [--all]           CLASS as a MOF class declaration; --all adds the\n"
    "                                   inherited features\n"
    "      $cimom $module describe ZYPH_OperatingSystem\n"
    "  enumerate, ei CLASS [--json|--names]\n"
    "                                   every instance of CLASS and its subclasses, as MOF\n"
    "                                   instance blocks (each after a comment with its path)\n"
    "                                   or a JSON array; --names prints only their paths\n"
    "      $cimom $module enumerate ZYPH_ComputerSystem --json\n"
    "      $cimom $module ei http://localhost:5988/root/cimv2:ZYPH_ComputerSystem\n"
    "  ein CLASS [--json]               the same as enumerate CLASS --names\n"
    "      $cimom $module ein ZYPH_OperatingSystem\n"
    "  get, gi PATH [--json]            the instance at PATH, an instance path as --names\n"
    "  get, gi CLASS KEY=VALUE... [--json]\n"
    "                                   prints it, or given by every key of CLASS\n"
    "      $cimom $module get "
    "'ZYPH_ComputerSystem.CreationClassName=\"ZYPH_ComputerSystem\",Name=\"zyph-sandbox\"'\n"
    "      $cimom $module gi ZYPH_ComputerSystem Name=zyph-sandbox "
    "CreationClassName=ZYPH_ComputerSystem\n"
    "  modify PATH|CLASS NAME=VALUE...  asks the provider to change the instance at PATH (or\n"
    "                                   given by its keys) to these property values\n"
    "  invoke, cm CLASS|PATH METHOD [NAME=VALUE...] [--json]\n"
    "                                   calls METHOD (of the instance at PATH) with these\n"
    "                                   in-parameters and prints its return_value and\n"
    "                                   out-parameters\n"
    "      $cimom $module invoke ZYPH_OperatingSystem GetTimeZone\n"
    "\n"
    "A CLASS or PATH may follow the namespace root/cimv2 and a colon\n"
    "(root/cimv2:ZYPH_OperatingSystem), and that a host as wbemcli takes one,\n"
    "http[s]://[USER:PASSWORD@]HOST[:PORT]/, or prints one, HOST:PORT/. Scheme, host, port\n"
    "and user are ignored; another namespace is refused (exit 4).\n"
    "\n"
    "Methods of ZYPH_OperatingSystem (libZYPH_System_Module.so):\n"
    "  GetTimeZone                   reads the host's time zone\n"
    "  SetTimeZone TimeZone=ZONE     CHANGES THE HOST: rewrites its zone file, relinks\n"
    "                                /etc/localtime\n"
    "  Shutdown, Reboot              CHANGE THE HOST: run /sbin/shutdown; the machine stops\n"
    "                                or restarts five seconds later\n"
    "  GetOVFEnvContent, RequestStateChange\n"
    "                                refused by the module (CIM error 7, exit 1)\n"
    "Loading that module also creates provider/provider-runtime.xml and data/ under\n"
    "/opt/korvat/var/lib/zyph/system when service.xml is there. Every other request only\n"
    "reads; the module refuses every modify.\n"
    "\n"
    "Class, method, property and parameter names ignore letter case; each name may be given\n"
    "once. Values: integers in decimal and in range for their type; true or false; text as it\n"
    "stands, or in double quotes as in an instance path (with \\\" \\\\ \\n \\t \\xHH escapes;\n"
    "not \\x00, since a CIM string cannot carry a zero byte); date-times in CIM form,\n"
    "yyyymmddhhmmss.mmmmmm+UUU (UUU: minutes from UTC, sign + or -) or\n"
    "ddddddddhhmmss.mmmmmm:000 for an interval; arrays as comma-separated lists.\n"
    "\n"
    "Options:\n"
    "  --json        JSON output (enumerate, get, invoke)\n"
    "  --names       instance paths only (enumerate)\n"
    "  --all         inherited features too (describe)\n"
    "  -h, --help    this text\n"
    "  -V, --version the tool's version\n"
    "\n"
    "Exit codes:\n"
    "  0  success (for invoke: the method's return_value is 0)\n"
    "  1  the provider failed or refused the request (its CIM status is shown)\n"
    "  2  bad command line, or a path or quoted value that does not read (\\x00 included)\n"
    "  3  the module does not load, or lacks an entry point\n"
    "  4  unknown namespace, class, method, property or parameter, or no provider for the\n"
    "     class\n"
    "  5  a key that is missing, or a value that does not parse as its type, is given twice,\n"
    "     or is not allowed where it is given\n"
    "  6  the method ran and its return_value is not 0 (the output shows it)\n";

// The appliance's module, and the framework's files that it reads as it loads.
const char kApplianceModule[] = "libZYPH_System_Module.so";
const char* const kApplianceFiles[] = {
    "/opt/korvat/etc/zyph/zyph.xml",
    "/opt/korvat/var/lib/zyph/system/service.xml",
};

// Hands `code` back so that a caller can print and leave in one return statement. Messages go to
// stderr, which leaves stdout to the results that a script may read.
int report(const std::string& message, int code) {
  std::fprintf(stderr, "cimom: %s\n", message.c_str());
  return code;
}

// Picks the exit code by the kind of failure. The default takes kRequest and also kNone, so a
// failure whose kind was never set still ends with 1, not 0.
int report(const cimom::Error& error) {
  switch (error.kind) {
    case cimom::ErrorKind::kLoad: return report(error.message, kExitLoad);
    case cimom::ErrorKind::kUnknownName: return report(error.message, kExitUnknownName);
    case cimom::ErrorKind::kBadValue: return report(error.message, kExitBadValue);
    default: return report(error.message, kExitRequestFailed);
  }
}

int usage(const std::string& message) {
  return report(message + " (see cimom --help)", kExitUsage);
}

// True when `module` names the appliance's module file, and it is there.
bool isApplianceModule(const std::string& module) {
  std::string::size_type slash = module.rfind('/');
  return module.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos,
                        kApplianceModule) == 0 &&
         access(module.c_str(), F_OK) == 0;
}

// Says in one line on standard error, before the module's own complaints, that this host lacks
// the framework's files which the appliance's module reads; prints nothing where they are.
void noticeMissingApplianceFiles() {
  std::string missing;
  for (const char* file : kApplianceFiles) {
    if (access(file, F_OK) == 0) continue;
    missing += missing.empty() ? "" : ", ";
    missing += file;
  }
  if (missing.empty()) return;
  std::fprintf(stderr,
               "cimom: this host has no appliance files where the module looks (missing: %s); "
               "the module's configuration errors follow, and its answers lack the appliance's "
               "values\n",
               missing.c_str());
}

struct CommandLine {
  std::string module;
  std::string command;
  cimom::ObjectPath target;  // a class, or an instance path
  std::string method;
  std::vector<cimom::NamedValue> values;
  bool json = false;
  bool all = false;
  bool names = false;
};

// What each command takes after its name: a target (class or path), a method, Name=Value pairs,
// and which options apply.
struct Shape {
  const char* command;
  const char* alias;
  // `path` lets the target be an instance path as well as a class. A row with `method` must also
  // have `target`, because parse checks that the method argument is there only while it reads the
  // target.
  bool target, path, method, values, json, all, names;
};
// The flags stand in the order of Shape's fields. A new row also needs its own branch in run,
// whose last else takes every command not tested before it for invoke.
const Shape kShapes[] = {
    {"classes", nullptr, false, false, false, false, false, false, false},
    {"describe", nullptr, true, false, false, false, false, true, false},
    {"enumerate", "ei", true, false, false, false, true, false, true},
    {"ein", nullptr, true, false, false, false, true, false, true},
    {"get", "gi", true, true, false, true, true, false, false},
    {"modify", nullptr, true, true, false, true, false, false, false},
    {"invoke", "cm", true, true, true, true, true, false, false},
};

// Splits the arguments into options, wherever they stand, and in order the module, the command,
// its target and method, and Name=Value pairs (their values unquoted); an empty text on success,
// else what is wrong. --help and --version are handled before.
std::string parse(int argc, char** argv, CommandLine& line) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--json") {
      line.json = true;
    } else if (arg == "--all") {
      line.all = true;
    } else if (arg == "--names") {
      line.names = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() < 2)
    return positional.empty() ? "missing module and command" : "missing command";
  line.module = positional[0];
  line.command = positional[1];
  const Shape* shape = nullptr;
  for (const Shape& s : kShapes)
    if (line.command == s.command || (s.alias && line.command == s.alias)) shape = &s;
  if (!shape) return "unknown command " + line.command;
  line.command = shape->command;
  if (line.command == "ein") {
    line.command = "enumerate";
    line.names = true;
  }

  std::size_t next = 2;
  if (shape->target) {
    if (next == positional.size() || (shape->method && next + 1 == positional.size()))
      return line.command + " needs " + (shape->method ? "a class and a method" : "a class");
    const std::string& target = positional[next++];
    std::string problem;
    if (!cimom::parseObjectPath(target, line.target, problem)) return problem;
    if (!shape->path && !line.target.keys.empty())
      return line.command + " needs a class, not " + target;
  }
  if (shape->method) line.method = positional[next++];
  for (; next < positional.size(); ++next) {
    const std::string& arg = positional[next];
    std::string::size_type equals = arg.find('=');
    if (!shape->values || equals == std::string::npos) return "unexpected argument " + arg;
    if (equals == 0) return "argument " + arg + " has no name before '='";
    std::string value, problem;
    if (!cimom::unquoteValue(arg.substr(equals + 1), value, problem)) return problem;
    line.values.emplace_back(arg.substr(0, equals), value);
  }
  if (line.json && !shape->json) return "--json does not apply to " + line.command;
  if (line.all && !shape->all) return "--all does not apply to " + line.command;
  if (line.names && !shape->names) return "--names does not apply to " + line.command;
  return "";
}

// The instances as MOF blocks, a JSON array, or (with `names`) their paths, one a line or as a
// JSON array of texts.
std::string enumeration(const std::vector<cimom::InstancePtr>& instances, bool json, bool names) {
  std::string out = json ? "[" : "";
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const cimple::Instance* instance = instances[i].get();
    if (json) {
      // The separator goes before each item, so no comma follows the last. Two items a and b give
      // "[", a on its own line, a comma, b on its own line, and "]"; no items give "[]".
      out += i ? ",\n  " : "\n  ";
      out += names ? mof::jsonString(cimom::objectPath(instance)) : cimom::instanceJson(instance);
    } else if (names) {
      out += cimom::objectPath(instance) + "\n";
    } else {
      out += (i ? "\n" : "") + cimom::instanceMof(instance);
    }
  }
  if (json) out += instances.empty() ? "]\n" : "\n]\n";
  return out;
}

// True when the method record's return_value is there and 0.
bool returnedZero(const cimple::Instance* record) {
  cimple::Feature_List features = cimple::features_of(record);
  for (std::size_t i = 0; i < features.count; ++i) {
    const cimple::Meta_Feature* feature = features.items[i];
    // The feature list may also hold references and methods, so is_property has to be asked before
    // the cast to Meta_Property below.
    if (std::strcmp(feature->name, "return_value") != 0 || !cimple::is_property(feature)) continue;
    const cimple::Meta_Property* property = reinterpret_cast<const cimple::Meta_Property*>(feature);
    const void* member = cimple::member_of(record, feature);
    // Comparing the MOF text lets one test serve integers of every width and sign. A boolean false
    // or a quoted "0" does not match. A null value, like a record without return_value, counts as
    // not zero, and run then ends with 6.
    return !cimom::isNull(property, member) && cimom::mofValue(property, member) == "0";
  }
  return false;
}

int run(const CommandLine& line) {
  if (!cimom::inServedNamespace(line.target))
    return report("namespace " + line.target.name_space + " is not served: cimom serves " +
                      cimom::kServedNamespace +
                      " only, where object managers register the module's classes",
                  kExitUnknownName);
  if (isApplianceModule(line.module)) noticeMissingApplianceFiles();
  cimom::Error error;
  std::unique_ptr<cimom::Module> module = cimom::Module::open(line.module, error);
  if (!module) return report(error);

  if (line.command == "classes") {
    for (const cimple::Meta_Class* meta_class : module->classes())
      std::printf("%s\n", meta_class->name);
    return kExitOk;
  }

  // The target's keys come first, then those given by name.
  const std::string& class_name = line.target.class_name;
  const std::vector<cimom::NamedValue>& keys = line.target.keys;
  const cimple::Meta_Class* meta_class = module->findClass(class_name);
  if (!meta_class) return report("unknown class " + class_name, kExitUnknownName);
  std::vector<cimom::NamedValue> values = keys;
  values.insert(values.end(), line.values.begin(), line.values.end());

  if (line.command == "describe") {
    std::fputs(mof::classMof(meta_class, line.all).c_str(), stdout);
  } else if (line.command == "enumerate") {
    std::vector<cimom::InstancePtr> instances;
    bool done = line.names ? module->enumerateNames(meta_class, instances, error)
                           : module->enumerate(meta_class, instances, error);
    if (!done) return report(error);
    std::fputs(enumeration(instances, line.json, line.names).c_str(), stdout);
  } else if (line.command == "get") {
    cimom::InstancePtr instance;
    if (!module->get(meta_class, values, instance, error)) return report(error);
    std::fputs(line.json ? (cimom::instanceJson(instance.get()) + "\n").c_str()
                         : cimom::instanceMof(instance.get()).c_str(),
               stdout);
  } else if (line.command == "modify") {
    if (!module->modify(meta_class, values, error)) return report(error);
  } else {
    cimom::InstancePtr record;
    if (!module->invoke(meta_class, keys, line.method, line.values, record, error))
      return report(error);
    std::fputs(line.json ? (cimom::outputJson(record.get()) + "\n").c_str()
                         : cimom::outputMof(record.get()).c_str(),
               stdout);
    if (!returnedZero(record.get())) return kExitMethodReturned;
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // Looks through the whole line before parse, which would refuse these options as unknown. Help
  // and version thus work without a module or with an otherwise bad command line, and no module is
  // loaded for them. If both are given, the first one wins.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kHelp, stdout);
      return kExitOk;
    }
    if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-V") == 0) {
      std::printf("cimom %s\n", ZYPH_VERSION);
      return kExitOk;
    }
  }
  CommandLine line;
  std::string problem = parse(argc, argv, line);
  if (!problem.empty()) return usage(problem);
  return run(line);
}

// cimom: loads a provider module and makes one request of it, for people at a terminal.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cimom/module.h"
#include "cimom/mof.h"
#include "cimom/values.h"
#include "mof/class_mof.h"
#include "mof/literals.h"

namespace {

enum ExitCode {
  kExitOk = 0,
  kExitRequestFailed = 1,
  kExitUsage = 2,
  kExitLoad = 3,
  kExitUnknownName = 4,
  kExitBadValue = 5,
};

const char kHelp[] =
    "Usage: cimom MODULE.so COMMAND [ARGUMENTS] [OPTIONS]\n"
    "Loads the provider module MODULE.so (a path; a bare name is a file in the working\n"
    "directory) and makes one request of it, as a CIM object manager would. Options may\n"
    "stand anywhere on the line.\n"
    "\n"
    "Commands:\n"
    "  classes                          the classes of the module, one a line\n"
    "      cimom ./libZYPH_System_Module.so classes\n"
    "  describe CLASS [--all]           CLASS as a MOF class declaration; --all adds the\n"
    "                                   inherited features\n"
    "      cimom ./libZYPH_System_Module.so describe ZYPH_OperatingSystem\n"
    "  enumerate CLASS [--json|--names] every instance of CLASS and its subclasses, as MOF\n"
    "                                   instance blocks (each after a comment with its path)\n"
    "                                   or a JSON array; --names prints only their paths\n"
    "      cimom ./libZYPH_System_Module.so enumerate ZYPH_ComputerSystem --json\n"
    "      cimom ./libZYPH_System_Module.so enumerate ZYPH_OperatingSystem --names\n"
    "  get CLASS KEY=VALUE... [--json]  the instance with these keys (every key of CLASS)\n"
    "      cimom ./libZYPH_System_Module.so get ZYPH_ComputerSystem Name=appliance "
    "CreationClassName=ZYPH_ComputerSystem\n"
    "  invoke CLASS METHOD [NAME=VALUE...] [--json]\n"
    "                                   calls METHOD with these in-parameters and prints its\n"
    "                                   return_value and out-parameters\n"
    "      cimom ./libZYPH_System_Module.so invoke ZYPH_OperatingSystem GetTimeZone\n"
    "\n"
    "Methods of ZYPH_OperatingSystem (libZYPH_System_Module.so):\n"
    "  GetTimeZone                   reads the host's time zone\n"
    "  SetTimeZone TimeZone=ZONE     CHANGES THE HOST: rewrites its zone file, relinks\n"
    "                                /etc/localtime\n"
    "  Shutdown, Reboot              CHANGE THE HOST: run /sbin/shutdown; the machine stops\n"
    "                                or restarts five seconds later\n"
    "Loading that module also creates provider/provider-runtime.xml and data/ under\n"
    "/opt/korvat/var/lib/zyph/system when service.xml is there. Every other request only\n"
    "reads.\n"
    "\n"
    "Class, method, property and parameter names ignore letter case. Values: integers in\n"
    "decimal and in range for their type; true or false; text as it stands; date-times in CIM\n"
    "form, yyyymmddhhmmss.mmmmmm+UUU (UUU: minutes from UTC, sign + or -) or\n"
    "ddddddddhhmmss.mmmmmm:000 for an interval; arrays as comma-separated lists.\n"
    "\n"
    "Options:\n"
    "  --json      JSON output (enumerate, get, invoke)\n"
    "  --names     instance paths only (enumerate)\n"
    "  --all       inherited features too (describe)\n"
    "  --help      this text\n"
    "  --version   the tool's version\n"
    "\n"
    "Exit codes:\n"
    "  0  success\n"
    "  1  the provider failed or refused the request (its CIM status is shown)\n"
    "  2  bad command line\n"
    "  3  the module does not load, or lacks an entry point\n"
    "  4  unknown class, method, property or parameter, or no provider for the class\n"
    "  5  a value that does not parse as its type, or is not allowed where it is given\n";

int report(const std::string& message, int code) {
  std::fprintf(stderr, "cimom: %s\n", message.c_str());
  return code;
}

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

struct CommandLine {
  std::string module;
  std::string command;
  std::vector<std::string> words;  // class, method
  std::vector<cimom::NamedValue> values;
  bool json = false;
  bool all = false;
  bool names = false;
};

// Splits the arguments into options, wherever they stand, and in order the module, the command,
// words and Name=Value pairs; an empty text on success, else what is wrong. --help and --version
// are handled before.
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
    } else if (arg.compare(0, 2, "--") == 0) {
      return "unknown option " + arg;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() < 2)
    return positional.empty() ? "missing module and command" : "missing command";
  line.module = positional[0];
  line.command = positional[1];
  for (std::size_t i = 2; i < positional.size(); ++i) {
    const std::string& arg = positional[i];
    std::string::size_type equals = arg.find('=');
    if (equals == std::string::npos) {
      line.words.push_back(arg);
    } else {
      if (equals == 0) return "argument " + arg + " has no name before '='";
      line.values.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
    }
  }
  struct Shape {
    const char* command;
    std::size_t words;
    bool values, json, all, names;
  };
  static const Shape kShapes[] = {{"classes", 0, false, false, false, false},
                                  {"describe", 1, false, false, true, false},
                                  {"enumerate", 1, false, true, false, true},
                                  {"get", 1, true, true, false, false},
                                  {"invoke", 2, true, true, false, false}};
  for (const Shape& shape : kShapes) {
    if (line.command != shape.command) continue;
    if (line.words.size() < shape.words)
      return line.command + " needs " + (shape.words == 2 ? "a class and a method" : "a class");
    if (line.words.size() > shape.words) return "unexpected argument " + line.words[shape.words];
    if (!shape.values && !line.values.empty())
      return "unexpected argument " + line.values[0].first + "=" + line.values[0].second;
    if (line.json && !shape.json) return "--json does not apply to " + line.command;
    if (line.all && !shape.all) return "--all does not apply to " + line.command;
    if (line.names && !shape.names) return "--names does not apply to " + line.command;
    return "";
  }
  return "unknown command " + line.command;
}

// The instances as MOF blocks, a JSON array, or (with `names`) their paths, one a line or as a
// JSON array of texts.
std::string enumeration(const std::vector<cimom::InstancePtr>& instances, bool json, bool names) {
  std::string out = json ? "[" : "";
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const cimple::Instance* instance = instances[i].get();
    if (json) {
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

int run(const CommandLine& line) {
  cimom::Error error;
  std::unique_ptr<cimom::Module> module = cimom::Module::open(line.module, error);
  if (!module) return report(error);

  if (line.command == "classes") {
    for (const cimple::Meta_Class* meta_class : module->classes())
      std::printf("%s\n", meta_class->name);
    return kExitOk;
  }

  const cimple::Meta_Class* meta_class = module->findClass(line.words[0]);
  if (!meta_class) return report("unknown class " + line.words[0], kExitUnknownName);

  if (line.command == "describe") {
    std::fputs(mof::classMof(meta_class, line.all).c_str(), stdout);
  } else if (line.command == "enumerate") {
    std::vector<cimom::InstancePtr> instances;
    if (!module->enumerate(meta_class, instances, error)) return report(error);
    std::fputs(enumeration(instances, line.json, line.names).c_str(), stdout);
  } else if (line.command == "get") {
    cimom::InstancePtr instance;
    if (!module->get(meta_class, line.values, instance, error)) return report(error);
    std::fputs(line.json ? (cimom::instanceJson(instance.get()) + "\n").c_str()
                         : cimom::instanceMof(instance.get()).c_str(),
               stdout);
  } else {
    cimom::InstancePtr record;
    if (!module->invoke(meta_class, line.words[1], line.values, record, error))
      return report(error);
    std::fputs(line.json ? (cimom::outputJson(record.get()) + "\n").c_str()
                         : cimom::outputMof(record.get()).c_str(),
               stdout);
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kHelp, stdout);
      return kExitOk;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("cimom %s\n", ZYPH_VERSION);
      return kExitOk;
    }
  }
  CommandLine line;
  std::string problem = parse(argc, argv, line);
  if (!problem.empty()) return usage(problem);
  return run(line);
}

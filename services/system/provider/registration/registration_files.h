// The texts that tell a CIM object manager about a provider module: the MOF of the classes it
// serves, and its provider registration for OpenPegasus and for SFCB. Each is made from the
// served classes' meta records and the providers' names alone.
#pragma once

#include <string>
#include <vector>

#include "cimple/cimple.h"

namespace registration {

// One provider of the module and the class that it serves.
struct Provider {
  std::string name;  // also the prefix of its factory functions
  const cimple::Meta_Class* meta_class;
};

// A provider module as an object manager registers it.
struct Module {
  std::string name;  // of the library: lib<name>.so
  std::string vendor;
  std::string version;
  std::string name_space;  // where the providers serve their classes, e.g. "root/cimv2"
  std::vector<Provider> providers;
};

// The names of the three files, as they are installed.
extern const char kClassesFile[];  // ZYPH_System.mof
extern const char kPegasusFile[];  // ZYPH_System_Registration.mof
extern const char kSfcbFile[];     // ZYPH_System.sfcb.reg

// The MOF class declarations of the served classes, in provider order, each with the features
// that it declares or overrides (its superclass must be in the namespace already), after a
// comment that says what the file is and how to compile it.
std::string classesMof(const Module& module);

// MOF instances for OpenPegasus's root/PG_InterOp namespace: one PG_ProviderModule (CMPI,
// interface version 2.0.0), and per provider one PG_Provider and one PG_ProviderCapabilities for
// instance and method requests on its class in the module's namespace.
std::string pegasusRegistration(const Module& module);

// SFCB's providerRegister stanzas, one per served class: provider, location (the module),
// type "instance method" and namespace.
std::string sfcbRegistration(const Module& module);

}  // namespace registration

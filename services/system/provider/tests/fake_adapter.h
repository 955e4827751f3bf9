// What the recording adapter saw of one call.
#pragma once

#include <cimple/cmpi.h>
#include <cimple/registration.h>

struct FakeAdapterCall {
  int kind;
  void* state;
  const cimple::Registration* registration;
  const CMPIBroker* broker;
  const CMPIContext* context;
  const char* provider_name;
  int interface_kind;
  void** mi;
  void* mi_on_entry;  // what *mi held when the adapter was called
};

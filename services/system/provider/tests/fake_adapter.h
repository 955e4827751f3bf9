// What the recording adapter saw of one call.
#pragma once

struct FakeAdapterCall {
  long kind;
  void* state;
  const void* registration;
  void* broker;
  void* context;
  const char* provider_name;
  long interface_kind;
  void** mi;
  void* mi_on_entry;  // what *mi held when the adapter was called
};

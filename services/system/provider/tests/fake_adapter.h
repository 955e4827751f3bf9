// What the recording adapter saw of one call, and how it answers.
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

// What the recording adapter hands out from now on: nothing when `version` is 0; otherwise, for
// the instance interface, an interface object whose table carries `version` in both version
// fields. As the runtime's adapter, it keeps object and table in the caller's state block (the
// table at the block's start), with the block's start as hdl, and sets both again on every call.
typedef void (*FakeAdapterHandOut)(int version);
// How often the adapter yields its thread after it has reset the interface object, from now on
// (0 at the start). The factories of the module call it one at a time, so this is set only while
// no factory runs.
typedef void (*FakeAdapterLinger)(int yields);
// How often the table's own modifyInstance was entered, on any thread.
typedef int (*FakeAdapterModifyCalls)();

// The handler through which a provider delivers the instances of an enumeration.
#pragma once

#include "cimple/instance.h"

namespace cimple {

typedef int Enum_Instances_Status;

typedef bool (*Enum_Instances_Proc)(Instance* instance, Enum_Instances_Status status,
                                    void* client_data);

template <class CLASS>
struct Enum_Instances_Handler {
  Enum_Instances_Proc proc;
  void* client_data;

  Enum_Instances_Handler(Enum_Instances_Proc proc_, void* client_data_)
      : proc(proc_), client_data(client_data_) {}

  // Hands the instance over to the callback's side, with status 0.
  bool handle(CLASS* instance) {
    return proc(reinterpret_cast<Instance*>(instance), 0, client_data);
  }
};

}  // namespace cimple

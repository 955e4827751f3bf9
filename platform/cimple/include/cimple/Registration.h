// A provider's registration: its names, its dispatch function and its class.
#pragma once

#include "cimple/config.h"

namespace cimple {

struct Meta_Class;
struct Registration;

// A dispatch function: an operation code and up to eight untyped arguments; returns a provider
// status, or -1 for a code (or method name) it does not handle.
typedef int (*Provider_Proc)(const Registration* registration, int operation, void* arg0,
                             void* arg1, void* arg2, void* arg3, void* arg4, void* arg5, void* arg6,
                             void* arg7);

struct Registration {
  const char* module_name;
  const char* provider_name;
  Provider_Proc proc;
  const Meta_Class* meta_class;
  Registration* next;

  // Stores the fields and inserts this record at the front of the list that `head` starts.
  Registration(const char* module_name_, const char* provider_name_, Provider_Proc proc_,
               const Meta_Class* meta_class_, Registration*& head)
      : module_name(module_name_),
        provider_name(provider_name_),
        proc(proc_),
        meta_class(meta_class_),
        next(head) {
    head = this;
  }
};

}  // namespace cimple

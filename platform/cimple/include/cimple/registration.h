// A provider's registration: its name, its dispatch function and its class.
#pragma once

#include "cimple/config.h"
#include "cimple/meta.h"

namespace cimple {

struct Registration;

typedef int (*Provider_Proc)(const Registration* registration, int operation, void* arg0,
                             void* arg1, void* arg2, void* arg3, void* arg4, void* arg5,
                             void* arg6, void* arg7);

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

// Operation codes of a dispatch function.
enum Operation {
  OPERATION_GET_META_CLASS = 0,
  OPERATION_CREATE_PROVIDER = 1,
  OPERATION_DESTROY_PROVIDER = 2,
  OPERATION_LOAD = 3,
  OPERATION_UNLOAD = 4,
  OPERATION_GET_INSTANCE = 5,
  OPERATION_ENUM_INSTANCES = 6,
  OPERATION_CREATE_INSTANCE = 7,
  OPERATION_DELETE_INSTANCE = 8,
  OPERATION_MODIFY_INSTANCE = 9,
  OPERATION_INVOKE_METHOD = 10,
  OPERATION_GET_REPOSITORY = 13,
};

// Provider status codes.
enum {
  GET_INSTANCE_OK = 0,
  GET_INSTANCE_UNSUPPORTED = 61,
  CREATE_INSTANCE_UNSUPPORTED = 81,
  DELETE_INSTANCE_UNSUPPORTED = 91,
  MODIFY_INSTANCE_UNSUPPORTED = 101,
  INVOKE_METHOD_UNSUPPORTED = 131,
};

}  // namespace cimple

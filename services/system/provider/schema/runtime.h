// What every unit of the module that is built against the provider runtime includes: the
// runtime's interface and the mark of the names that the module exports.
//
// The class headers beside this one follow one pattern. A class struct derives from Instance and
// holds one Property per CIM property in feature order, inherited ones first; its
// `static_meta_class` is the class's Meta_Class, listing every feature in that order. A method
// record struct (CLASS_METHOD_method) derives from Instance and holds the method's parameters in
// order with return_value last; its `static_meta_class` is the method's Meta_Method, listing them
// in that order.
#pragma once

#include <cimple/cimple.h>

// Marks a name that the object manager or the runtime looks up in the module.
#define ZYPH_EXPORT __attribute__((visibility("default")))

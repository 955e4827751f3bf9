// What every unit of the module that is built against the provider runtime includes: the
// runtime's interface and the mark of the names that the module exports.
//
// The class headers beside this one follow one pattern. A class struct derives from Instance and
// holds one Property per CIM property in feature order, inherited ones first; its
// `static_meta_class` is the class's Meta_Class, listing every feature in that order. A method
// record struct (CLASS_METHOD_method) derives from Instance and holds the method's parameters in
// order with return_value last; its `static_meta_class` is the method's Meta_Method, listing them
// in that order. A class header states its feature order once, as SCHEMA_FEATURES_CLASS: one
// PROPERTY(declaring class, name) or METHOD(declaring class, name) a feature, the superclass's
// list first. Where a subclass may override a feature of the list, the macro takes as a leading
// argument the class whose record it holds, so that an overriding class puts its own record in
// the inherited one's place.
#pragma once

#include <cimple/cimple.h>

// Marks a name that the object manager or the runtime looks up in the module.
#define ZYPH_EXPORT __attribute__((visibility("default")))

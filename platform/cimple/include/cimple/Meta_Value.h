// The default value of a property, as its meta record points at it.
#pragma once

namespace cimple {

// Opaque: the runtime reads the cell by the property's type. An integer, boolean or real cell
// holds the value in the type's width; a string or date-time cell holds a pointer to its text.
struct Meta_Value;

}  // namespace cimple

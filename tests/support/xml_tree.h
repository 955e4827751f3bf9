// What the XML library really built, for checks of the file limits against the parser itself.
#pragma once

#include <tinyxml.h>

#include <algorithm>

#include "zyph/xml_file.h"

namespace zyph_testing {

// Raises `extent` to the deepest element below `node` (at `depth`) and the most attributes on
// one element there.
inline void treeExtent(const TiXmlNode& node, int depth, ZYPH::XmlExtent& extent) {
  for (const TiXmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
    const TiXmlElement* element = child->ToElement();
    if (element == nullptr) continue;
    extent.depth = std::max(extent.depth, depth + 1);
    int count = 0;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) ++count;
    extent.attributes = std::max(extent.attributes, count);
    treeExtent(*child, depth + 1, extent);
  }
}

}  // namespace zyph_testing

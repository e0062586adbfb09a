#pragma once
// The rows both mesh renderers show, which differ only in their keys and the materials row's animation name.

#include <string_view>
#include <vector>

#include "inspector/ComponentEditor.h"
#include "inspector/PropertyDescriptor.h"

namespace Arbelt::DaRevadi {

class RendererRows {
 public:
  // keyPrefix is the component's name ("MeshRenderer"); the materials row carries the member's name as its
  // animation name only when animateMaterials.
  static std::vector<PropertyDescriptor> Build(const ComponentEditor& editor, std::string_view keyPrefix,
                                               bool animateMaterials);
};

}  // namespace Arbelt::DaRevadi

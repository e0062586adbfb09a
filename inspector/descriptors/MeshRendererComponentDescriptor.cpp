#include "inspector/descriptors/MeshRendererComponentDescriptor.h"

#include "inspector/descriptors/RendererRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> MeshRendererComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                        const Reflection::Value&) {
  return RendererRows::Build(*editor, "MeshRenderer", true);
}

}  // namespace Arbelt::DaRevadi

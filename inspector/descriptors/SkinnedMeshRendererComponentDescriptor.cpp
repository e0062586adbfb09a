/*
 * Hands the work to the shared renderer rows under its own key prefix, leaving the materials row
 * without an animation name.
 */
#include "inspector/descriptors/SkinnedMeshRendererComponentDescriptor.h"

#include "inspector/descriptors/RendererRows.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> SkinnedMeshRendererComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                        const Reflection::Value&) {
  // The editor is dereferenced here, so it must not be null.
  return RendererRows::Build(*editor, "SkinnedMeshRenderer", false);
}

}  // namespace Arbelt::DaRevadi

/*
 * Builds the three rows shared by the mesh renderers: two shadow settings and the materials. Build
 * resolves the reflected members, then pairs each with the editor's components, a label looked up
 * under the caller's prefix and an animation name.
 */
#include "inspector/descriptors/RendererRows.h"

#include <string>

#include "inspector/ComponentDescriptorUtils.h"
#include "platform/graphics/Renderer.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> RendererRows::Build(const ComponentEditor& editor, std::string_view keyPrefix,
                                                    bool animateMaterials) {
  using VornEngine::Renderer;
  const QvCommon::ILocalization* localization = ComponentDescriptorUtils::Localization();
  // The prefix is copied into a new string before appending, so "MeshRenderer" and "Materials"
  // give "MeshRenderer_Materials".
  const auto key = [&](std::string_view property) { return std::string(keyPrefix).append("_").append(property); };
  const Reflection::MemberInfo* castShadows = &Reflection::Registry::Member(&Renderer::ShadowCastingMode);
  const Reflection::MemberInfo* receiveShadows = &Reflection::Registry::Member(&Renderer::ReceiveShadows);
  // Looked up by its registered name; Name() is called on the result when animateMaterials is set,
  // so that name must stay registered.
  const Reflection::MemberInfo* materials = Reflection::TypeOf<Renderer>().GetProperty("sharedMaterials");

  std::vector<PropertyDescriptor> rows;
  rows.emplace_back(ComponentDescriptorUtils::Label(localization, key("CastShadows"), "Cast Shadows"),
                    editor.Components(), castShadows, castShadows, castShadows->Name());
  rows.emplace_back(ComponentDescriptorUtils::Label(localization, key("ReceiveShadows"), "Receive Shadows"),
                    editor.Components(), receiveShadows, receiveShadows, "m_ReceiveShadows");
  // An empty animation name stands for none here.
  rows.emplace_back(ComponentDescriptorUtils::Label(localization, key("Materials"), "Materials"),
                    editor.Components(), materials, materials, animateMaterials ? materials->Name() : std::string());
  return rows;
}

}  // namespace Arbelt::DaRevadi

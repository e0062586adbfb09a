#pragma once
// The material rows of the engine's "Standard" shader in the familiar layout: rendering mode, albedo, metallic and
// smoothness, the maps with their strengths (each only while every material has that map), emission, detail maps,
// tiling and offset. Values that decide keywords or blend state are edited through StandardMaterialValueConverter.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/StandardMaterialUtils.h"
#include "inspector/descriptors/IMaterialDescriptor.h"
#include "inspector/descriptors/StandardMaterialValueConverter.h"
#include "platform/graphics/Material.h"

namespace Arbelt::DaRevadi {

class StandardMaterialDescriptor : public IMaterialDescriptor {
 public:
  using BlendMode = QvCommon::StandardMaterialUtils::BlendMode;

  static constexpr const char* Mode = "_Mode";
  static constexpr const char* MainTex = "_MainTex";
  static constexpr const char* Color = "_Color";
  static constexpr const char* Cutoff = "_Cutoff";
  static constexpr const char* MetallicGlossMap = "_MetallicGlossMap";
  static constexpr const char* Metallic = "_Metallic";
  static constexpr const char* Glossiness = "_Glossiness";
  static constexpr const char* GlossMapScale = "_GlossMapScale";
  static constexpr const char* BumpScale = "_BumpScale";
  static constexpr const char* Parallax = "_Parallax";
  static constexpr const char* OcclusionStrength = "_OcclusionStrength";
  static constexpr const char* DetailNormalMapScale = "_DetailNormalMapScale";

  const char* ShaderName() const override { return "Standard"; }
  // One converter per present material of the editor, an empty slot for an absent one.
  Reflection::Value CreateConverter(MaterialEditor* editor) override;
  std::vector<MaterialPropertyDescriptor> GetProperties(MaterialEditor* editor,
                                                        const Reflection::Value& converter) override;

  static BlendMode GetBlendMode(const VornEngine::Material& material);
  static bool IsMetallicGlossMapSet(const VornEngine::Material& material);

  // The value every element gives: nothing for no elements, an absent one, or a value differing from the first.
  template <class T, class E>
  static std::optional<T> GetValue(const std::vector<E*>& elements, const std::function<T(const E&)>& getter) {
    if (elements.empty() || !elements.front()) return std::nullopt;
    T first = getter(*elements.front());
    for (std::size_t i = 1; i < elements.size(); ++i) {
      if (!elements[i] || !(getter(*elements[i]) == first)) return std::nullopt;
    }
    return first;
  }

  static std::vector<Reflection::Value> CreateAccessors(MaterialEditor* editor, const std::string& propertyName);
  // The erase-target callback of every row: a converter's or an accessor's material becomes the target when it is
  // a material, else none.
  static void EraseAccessorTarget(const Reflection::Value& accessor, VornEngine::Object* target);
};

}  // namespace Arbelt::DaRevadi

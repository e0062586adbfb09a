#pragma once
// The base of the text package's assets (font and sprite assets): a hash code of its name and the material it is
// drawn with, with that material's hash code. Stored only: text draws through the font asset's face.

#include <cstdint>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

namespace VornEngine::UI {

class Vesk_Asset : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes text assets with DataAsset::Create<T>().
  Vesk_Asset() = default;

  std::int32_t HashCode() const { return m_hashCode; }
  void SetHashCode(std::int32_t hashCode) { m_hashCode = hashCode; }
  VornEngine::Material* Material() const { return m_material.Get(); }
  void SetMaterial(VornEngine::Material* material) { m_material = material; }
  std::int32_t MaterialHashCode() const { return m_materialHashCode; }
  void SetMaterialHashCode(std::int32_t hashCode) { m_materialHashCode = hashCode; }

 private:
  std::int32_t m_hashCode = 0;
  Ref<VornEngine::Material> m_material;
  std::int32_t m_materialHashCode = 0;
};

}  // namespace VornEngine::UI

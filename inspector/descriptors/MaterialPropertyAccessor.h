#pragma once
// One shader property of one material as members a property editor reads and writes: the colour, float, vector
// and texture values by the property's id, its texture offset and scale by name.

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Cubemap.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/Texture2DArray.h"
#include "platform/graphics/Texture3D.h"

namespace Arbelt::DaRevadi {

class MaterialPropertyAccessor {
 public:
  MaterialPropertyAccessor() = default;
  MaterialPropertyAccessor(VornEngine::Material* material, std::string propertyName);

  VornEngine::Material* Material() const { return m_material.Get(); }
  void SetMaterial(VornEngine::Material* material) { m_material = material; }
  const std::string& PropertyName() const { return m_propertyName; }

  // Opaque white when the material lacks the property; a write then changes nothing.
  VornEngine::Color Color() const;
  void SetColor(const VornEngine::Color& value);
  // 0 when the material lacks the property; a write then changes nothing.
  float Float() const;
  void SetFloat(float value);
  VornEngine::Vector4 Vector() const;
  void SetVector(const VornEngine::Vector4& value);
  VornEngine::Texture* Texture() const;
  void SetTexture(VornEngine::Texture* value);
  // The typed reads give none when the slot holds a texture of another kind.
  VornEngine::Texture2D* Texture2D() const;
  void SetTexture2D(VornEngine::Texture2D* value) { SetTexture(value); }
  VornEngine::Texture3D* Texture3D() const;
  void SetTexture3D(VornEngine::Texture3D* value) { SetTexture(value); }
  VornEngine::Cubemap* Cubemap() const;
  void SetCubemap(VornEngine::Cubemap* value) { SetTexture(value); }
  VornEngine::Texture2DArray* Texture2DArray() const;
  void SetTexture2DArray(VornEngine::Texture2DArray* value) { SetTexture(value); }
  VornEngine::Vector2 TextureOffset() const;
  void SetTextureOffset(const VornEngine::Vector2& value);
  VornEngine::Vector2 TextureScale() const;
  void SetTextureScale(const VornEngine::Vector2& value);

 private:
  int m_propertyId = 0;
  std::string m_propertyName;
  VornEngine::Ref<VornEngine::Material> m_material;
};

}  // namespace Arbelt::DaRevadi

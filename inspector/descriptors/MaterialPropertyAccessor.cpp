#include "inspector/descriptors/MaterialPropertyAccessor.h"

#include <utility>

#include "platform/graphics/Shader.h"

namespace Arbelt::DaRevadi {

MaterialPropertyAccessor::MaterialPropertyAccessor(VornEngine::Material* material, std::string propertyName)
    : m_propertyId(VornEngine::Shader::PropertyToID(propertyName)),
      m_propertyName(std::move(propertyName)),
      m_material(material) {}

VornEngine::Color MaterialPropertyAccessor::Color() const {
  const VornEngine::Material* material = m_material.Get();
  if (!material || !material->HasProperty(m_propertyId)) return VornEngine::Color(1, 1, 1, 1);
  return material->GetColor(m_propertyId);
}

void MaterialPropertyAccessor::SetColor(const VornEngine::Color& value) {
  VornEngine::Material* material = m_material.Get();
  if (material && material->HasProperty(m_propertyId)) material->SetColor(m_propertyId, value);
}

float MaterialPropertyAccessor::Float() const {
  const VornEngine::Material* material = m_material.Get();
  if (!material || !material->HasProperty(m_propertyId)) return 0;
  return material->GetFloat(m_propertyId);
}

void MaterialPropertyAccessor::SetFloat(float value) {
  VornEngine::Material* material = m_material.Get();
  if (material && material->HasProperty(m_propertyId)) material->SetFloat(m_propertyId, value);
}

VornEngine::Vector4 MaterialPropertyAccessor::Vector() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->GetVector(m_propertyId) : VornEngine::Vector4{};
}

void MaterialPropertyAccessor::SetVector(const VornEngine::Vector4& value) {
  if (VornEngine::Material* material = m_material.Get()) material->SetVector(m_propertyId, value);
}

VornEngine::Texture* MaterialPropertyAccessor::Texture() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->GetTexture(m_propertyId) : nullptr;
}

void MaterialPropertyAccessor::SetTexture(VornEngine::Texture* value) {
  if (VornEngine::Material* material = m_material.Get()) material->SetTexture(m_propertyId, value);
}

VornEngine::Texture2D* MaterialPropertyAccessor::Texture2D() const {
  return dynamic_cast<VornEngine::Texture2D*>(Texture());
}

VornEngine::Texture3D* MaterialPropertyAccessor::Texture3D() const {
  return dynamic_cast<VornEngine::Texture3D*>(Texture());
}

VornEngine::Cubemap* MaterialPropertyAccessor::Cubemap() const { return dynamic_cast<VornEngine::Cubemap*>(Texture()); }

VornEngine::Texture2DArray* MaterialPropertyAccessor::Texture2DArray() const {
  return dynamic_cast<VornEngine::Texture2DArray*>(Texture());
}

VornEngine::Vector2 MaterialPropertyAccessor::TextureOffset() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->GetTextureOffset(m_propertyName) : VornEngine::Vector2{};
}

void MaterialPropertyAccessor::SetTextureOffset(const VornEngine::Vector2& value) {
  if (VornEngine::Material* material = m_material.Get()) material->SetTextureOffset(m_propertyName, value);
}

VornEngine::Vector2 MaterialPropertyAccessor::TextureScale() const {
  const VornEngine::Material* material = m_material.Get();
  return material ? material->GetTextureScale(m_propertyName) : VornEngine::Vector2{};
}

void MaterialPropertyAccessor::SetTextureScale(const VornEngine::Vector2& value) {
  if (VornEngine::Material* material = m_material.Get()) material->SetTextureScale(m_propertyName, value);
}

}  // namespace Arbelt::DaRevadi

/*
 * Keeps loose shader values in three stores keyed by property id: floats, vectors and textures.
 * The overloads that take a name turn it into its id and end in the same entry as the id
 * overloads. The plain getters hide an unset value behind zero or null, while the Find functions
 * and HasTexture keep the difference, which the value resolution for a draw depends on.
 */
#include "platform/graphics/MaterialPropertyBlock.h"

#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {

MaterialPropertyBlock::MaterialPropertyBlock() = default;
MaterialPropertyBlock::MaterialPropertyBlock(const MaterialPropertyBlock& other) = default;
MaterialPropertyBlock& MaterialPropertyBlock::operator=(const MaterialPropertyBlock& other) = default;
MaterialPropertyBlock::MaterialPropertyBlock(MaterialPropertyBlock&& other) noexcept = default;
MaterialPropertyBlock& MaterialPropertyBlock::operator=(MaterialPropertyBlock&& other) noexcept = default;
MaterialPropertyBlock::~MaterialPropertyBlock() = default;

// ---- Values by name or id ----

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  SetFloat(Shader::PropertyToID(name), value);
}
// Setting an id again replaces its value. A value of 0 still makes an entry, so FindFloat then
// yields 0 and not nullopt, and it overrides whatever would resolve after it.
void MaterialPropertyBlock::SetFloat(int id, float value) { m_floats.insert_or_assign(id, value); }
float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float MaterialPropertyBlock::GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }

void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
  SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(int id, const Vector4& value) { m_vectors.insert_or_assign(id, value); }
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 MaterialPropertyBlock::GetVector(int id) const { return FindVector(id).value_or(Vector4::zero); }

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
  // A colour goes into the vector store, so SetColor and SetVector on the same property overwrite
  // each other.
  SetVector(name, static_cast<Vector4>(value));
}
void MaterialPropertyBlock::SetColor(int id, const Color& value) { SetVector(id, static_cast<Vector4>(value)); }
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color MaterialPropertyBlock::GetColor(int id) const {
  Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* value) {
  SetTexture(Shader::PropertyToID(name), value);
}
// A null value makes an entry too: HasTexture then answers true while GetTexture gives null, which
// lets a block replace a material's texture with none.
void MaterialPropertyBlock::SetTexture(int id, Texture* value) { m_textures.insert_or_assign(id, Ref<Texture>(value)); }
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
  return GetTexture(Shader::PropertyToID(name));
}
Texture* MaterialPropertyBlock::GetTexture(int id) const {
  auto it = m_textures.find(id);
  return it == m_textures.end() ? nullptr : it->second.Get();
}

// ---- Set values ----

std::optional<float> MaterialPropertyBlock::FindFloat(int id) const {
  auto it = m_floats.find(id);
  return it == m_floats.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Vector4> MaterialPropertyBlock::FindVector(int id) const {
  auto it = m_vectors.find(id);
  return it == m_vectors.end() ? std::nullopt : std::optional<Vector4>(it->second);
}

// Answers for the entry and not for the texture behind it, so an entry whose texture is gone still
// counts as set.
bool MaterialPropertyBlock::HasTexture(int id) const { return m_textures.contains(id); }

// ---- Whole block ----

void MaterialPropertyBlock::Clear() {
  m_floats.clear();
  m_vectors.clear();
  m_textures.clear();
}

}  // namespace VornEngine

#pragma once
// Values that override a material's for one draw (per renderer or per material slot). A value type: a renderer
// keeps its own copy. Colours and vectors share one store, so a colour reads back as a vector and back.

#include <map>
#include <optional>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector4.h"

namespace VornEngine {

class Texture;

class MaterialPropertyBlock {
 public:
  MaterialPropertyBlock();
  // Out of line so that copying a block needs no complete Texture.
  MaterialPropertyBlock(const MaterialPropertyBlock& other);
  MaterialPropertyBlock& operator=(const MaterialPropertyBlock& other);
  MaterialPropertyBlock(MaterialPropertyBlock&& other) noexcept;
  MaterialPropertyBlock& operator=(MaterialPropertyBlock&& other) noexcept;
  ~MaterialPropertyBlock();

  // ---- Values by name or id (zero or null when unset) ----
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetVector(std::string_view name, const Vector4& value);
  void SetVector(int id, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(int id) const;
  void SetColor(std::string_view name, const Color& value);
  void SetColor(int id, const Color& value);
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;
  void SetTexture(std::string_view name, Texture* value);
  void SetTexture(int id, Texture* value);
  Texture* GetTexture(std::string_view name) const;
  Texture* GetTexture(int id) const;  // also null once the texture was destroyed

  // ---- Set values, told apart from unset ones ----
  std::optional<float> FindFloat(int id) const;
  std::optional<Vector4> FindVector(int id) const;
  bool HasTexture(int id) const;
  const std::map<int, float>& Floats() const { return m_floats; }
  const std::map<int, Vector4>& Vectors() const { return m_vectors; }
  const std::map<int, Ref<Texture>>& Textures() const { return m_textures; }

  // ---- Whole block ----
  void Clear();
  bool IsEmpty() const { return m_floats.empty() && m_vectors.empty() && m_textures.empty(); }

 private:
  std::map<int, float> m_floats;
  std::map<int, Vector4> m_vectors;
  std::map<int, Ref<Texture>> m_textures;
};

}  // namespace VornEngine

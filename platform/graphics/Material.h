#pragma once
// A material: a shader and the values it draws with. Values are kept by property id, which is one id per name, so
// they survive a change of shader; values the shader does not declare are kept and read back too. A value that
// was never set reads as the shader's declared default, else zero. Ints and floats share one store.
//
// Make one with Create; Object::Instantiate and Create(other) copy shader, values, keywords, queue, tags and flags.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/MaterialPropertyBlock.h"

namespace VornEngine {

class Shader;
class Texture;

class Material : public DataAsset {
 public:
  // For the type table only; use Create.
  Material() = default;

  // ---- Making ----
  // A null shader gives a material without shader: it keeps values, and every HasProperty answers false.
  static Material* Create(VornEngine::Shader* shader);
  static Material* Create(const Material& other);
  // The running engine's shared opaque white "Standard" material.
  static Material* GetDefaultMaterial();

  // ---- Shader ----
  VornEngine::Shader* Shader() const { return m_shader.Get(); }
  void SetShader(VornEngine::Shader* shader);
  // Only properties the shader declares; false without a shader.
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  // ---- Values by name or id ----
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  int GetInt(std::string_view name) const;  // the float truncated toward zero
  int GetInt(int id) const;
  void SetInt(std::string_view name, int value);
  void SetInt(int id, int value);
  VornEngine::Color GetColor(std::string_view name) const;
  VornEngine::Color GetColor(int id) const;
  void SetColor(std::string_view name, const VornEngine::Color& value);
  void SetColor(int id, const VornEngine::Color& value);
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(int id) const;
  void SetVector(std::string_view name, const Vector4& value);
  void SetVector(int id, const Vector4& value);
  Texture* GetTexture(std::string_view name) const;  // null when unset or destroyed
  Texture* GetTexture(int id) const;
  void SetTexture(std::string_view name, Texture* value);
  void SetTexture(int id, Texture* value);
  // Kept as the vector "<name>_ST" (scale in x, y; offset in z, w), (1, 1, 0, 0) until set.
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  // What was set on this material, without the shader's defaults.
  const MaterialPropertyBlock& SetValues() const { return m_values; }

  // ---- Shortcuts ----
  VornEngine::Color Color() const;  // "_Color"
  void SetColor(const VornEngine::Color& value);
  Texture* MainTexture() const;  // "_MainTex"
  void SetMainTexture(Texture* value);
  Vector2 MainTextureScale() const;
  void SetMainTextureScale(const Vector2& scale);
  Vector2 MainTextureOffset() const;
  void SetMainTextureOffset(const Vector2& offset);

  // ---- Keywords (a set, read in ordinal order) ----
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  std::vector<std::string> ShaderKeywords() const;
  void SetShaderKeywords(const std::vector<std::string>& keywords);

  // ---- Tags and queue ----
  // An empty value removes the override, so the shader's tag shows again.
  void SetOverrideTag(std::string_view tag, std::string_view value);
  // The override, else the shader's tag, else defaultValue.
  std::string GetTag(std::string_view tag, std::string_view defaultValue = "") const;
  // What was set; −1 (any negative) means the shader's own queue.
  int RenderQueue() const { return m_renderQueue; }
  void SetRenderQueue(int queue) { m_renderQueue = queue; }
  // The queue the material draws in: its own, else the shader's, else 2000 (geometry).
  int EffectiveRenderQueue() const;

  // ---- Drawing ----
  // Makes pass i of the shader current for immediate drawing through the handler the drawing code installs. False
  // without a shader; false with an error when the pass does not exist or no handler is installed.
  bool SetPass(int pass);
  static void SetPassHandler(std::function<bool(Material&, int)> handler);

  // ---- Stored flags ----
  bool EnableInstancing() const { return m_enableInstancing; }
  void SetEnableInstancing(bool enabled) { m_enableInstancing = enabled; }
  int GlobalIlluminationFlags() const { return m_globalIlluminationFlags; }  // bits 0–2
  void SetGlobalIlluminationFlags(int flags) { m_globalIlluminationFlags = flags; }
  bool DoubleSidedGI() const { return m_doubleSidedGI; }
  void SetDoubleSidedGI(bool enabled) { m_doubleSidedGI = enabled; }

 private:
  Vector4 GetTextureST(std::string_view name) const;

  Ref<VornEngine::Shader> m_shader;
  MaterialPropertyBlock m_values;
  std::set<std::string, std::less<>> m_keywords;
  std::map<std::string, std::string, std::less<>> m_overrideTags;
  int m_renderQueue = -1;
  bool m_enableInstancing = false;
  int m_globalIlluminationFlags = 0;
  bool m_doubleSidedGI = false;
};

// Registers the shading asset types, every built-in shader and the named materials. Called by the graphics
// start-up (RegisterGraphicsTypes).
void RegisterShadingTypes();

}  // namespace VornEngine

/*
 * Stores a material's own values, keywords and tags on top of a shader, and resolves reads in
 * layers. Floats and vectors come from the material first, then from the shader's defaults, then
 * from a fixed fallback; tags and the render queue follow the same pattern. The overloads taking a
 * name turn it into a property id and end in the same storage as those taking an id. Drawing
 * leaves through SetPass, which validates the pass and hands it to one handler shared by all
 * materials, so that handler must be installed first.
 */
#include "platform/graphics/Material.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/BuiltinShaders.h"
#include "platform/graphics/NamedMaterials.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/graphics/Texture.h"

namespace VornEngine {
namespace {

// A function-local static is built on first use, so a handler can be installed during start-up
// whatever the order in which other statics are initialised. It is empty until SetPassHandler
// runs.
std::function<bool(Material&, int)>& PassHandler() {
  static std::function<bool(Material&, int)> handler;
  return handler;
}

// Truncation toward zero that stays defined for NaN and for floats beyond the int range.
int TruncatedInt(float value) {
  // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // The int maximum rounds up to 2147483648 as a float, so the comparison must include equality:
  // that value itself does not fit in an int. The next lower float, 2147483520, does.
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int MainTexId() {
  // The lookup by name runs once; later calls reuse the id, so the shortcuts for texture and
  // colour do not repeat it.
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}

int ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

}  // namespace

// ---- Making ----

Material* Material::Create(VornEngine::Shader* shader) {
  auto* material = DataAsset::Create<Material>();
  // A null shader is accepted: reads then use the fixed fallbacks and SetPass returns false.
  material->m_shader = shader;
  return material;
}

Material* Material::Create(const Material& other) {
  auto* material = DataAsset::Create<Material>();
  *material = other;
  material->SetName(other.Name());
  return material;
}

Material* Material::GetDefaultMaterial() {
  // Owned by the running engine; a new engine (or a destroyed default) makes a new one.
  static Ref<Material> shared;
  if (!shared) {
    Material* made = Create(VornEngine::Shader::Find("Standard"));
    made->SetName("Default Material");
    made->SetColor(VornEngine::Color::white);
    shared = made;
  }
  return shared.Get();
}

// ---- Shader ----

void Material::SetShader(VornEngine::Shader* shader) { m_shader = shader; }

bool Material::HasProperty(std::string_view name) const {
  return HasProperty(VornEngine::Shader::PropertyToID(name));
}

// Asks the shader alone. A value set under an id the shader does not declare can still be read
// back, yet this returns false for it.
bool Material::HasProperty(int id) const {
  const VornEngine::Shader* shader = Shader();
  return shader && shader->FindProperty(id);
}

// ---- Values ----

float Material::GetFloat(std::string_view name) const { return GetFloat(VornEngine::Shader::PropertyToID(name)); }

float Material::GetFloat(int id) const {
  // The material's own value wins even when it is 0, because the optional tells a stored 0 from no
  // value. SetShader leaves these values in place, so they also hide the defaults of a new shader.
  if (std::optional<float> set = m_values.FindFloat(id)) return *set;
  const VornEngine::Shader* shader = Shader();
  return shader ? shader->DefaultFloat(id).value_or(0.0f) : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(VornEngine::Shader::PropertyToID(name), value); }
void Material::SetFloat(int id, float value) { m_values.SetFloat(id, value); }
int Material::GetInt(std::string_view name) const { return GetInt(VornEngine::Shader::PropertyToID(name)); }
// Integers share the float storage, so 2.9 reads as 2 and -2.9 as -2.
int Material::GetInt(int id) const { return TruncatedInt(GetFloat(id)); }
void Material::SetInt(std::string_view name, int value) { SetInt(VornEngine::Shader::PropertyToID(name), value); }
// A float holds whole numbers exactly only up to 16777216; setting 16777217 reads back as
// 16777216.
void Material::SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }

VornEngine::Color Material::GetColor(std::string_view name) const {
  return GetColor(VornEngine::Shader::PropertyToID(name));
}

VornEngine::Color Material::GetColor(int id) const {
  // Colours have no storage of their own: red, green, blue and alpha are x, y, z and w of the
  // vector under the same id, so SetColor and SetVector overwrite each other.
  Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetColor(std::string_view name, const VornEngine::Color& value) {
  SetVector(name, static_cast<Vector4>(value));
}
void Material::SetColor(int id, const VornEngine::Color& value) { SetVector(id, static_cast<Vector4>(value)); }
Vector4 Material::GetVector(std::string_view name) const { return GetVector(VornEngine::Shader::PropertyToID(name)); }

Vector4 Material::GetVector(int id) const {
  if (std::optional<Vector4> set = m_values.FindVector(id)) return *set;
  const VornEngine::Shader* shader = Shader();
  return shader ? shader->DefaultVector(id).value_or(Vector4::zero) : Vector4::zero;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
  SetVector(VornEngine::Shader::PropertyToID(name), value);
}
void Material::SetVector(int id, const Vector4& value) { m_values.SetVector(id, value); }
Texture* Material::GetTexture(std::string_view name) const {
  return GetTexture(VornEngine::Shader::PropertyToID(name));
}
// Unlike floats and vectors, a texture is not looked up in the shader's defaults here.
Texture* Material::GetTexture(int id) const { return m_values.GetTexture(id); }
void Material::SetTexture(std::string_view name, Texture* value) {
  SetTexture(VornEngine::Shader::PropertyToID(name), value);
}
void Material::SetTexture(int id, Texture* value) { m_values.SetTexture(id, value); }

Vector4 Material::GetTextureST(std::string_view name) const {
  // Scale and offset share one vector, named after the texture with "_ST" added: x and y are the
  // scale, z and w the offset. When unset, it is scale 1 and offset 0, without asking the shader.
  int id = VornEngine::Shader::PropertyToID(std::string(name) + "_ST");
  return m_values.FindVector(id).value_or(Vector4{1, 1, 0, 0});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  Vector4 st = GetTextureST(name);
  return {st.x, st.y};
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  // Reads the current vector first so that the offset survives. Scale (2, 3) on an unset texture
  // stores (2, 3, 0, 0); a later offset of (0.5, 0) makes it (2, 3, 0.5, 0).
  Vector4 st = GetTextureST(name);
  SetVector(std::string(name) + "_ST", {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  Vector4 st = GetTextureST(name);
  return {st.z, st.w};
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  Vector4 st = GetTextureST(name);
  SetVector(std::string(name) + "_ST", {st.x, st.y, offset.x, offset.y});
}

// ---- Shortcuts ----

VornEngine::Color Material::Color() const { return GetColor(ColorId()); }
void Material::SetColor(const VornEngine::Color& value) { SetColor(ColorId(), value); }
Texture* Material::MainTexture() const { return GetTexture(MainTexId()); }
void Material::SetMainTexture(Texture* value) { SetTexture(MainTexId(), value); }
Vector2 Material::MainTextureScale() const { return GetTextureScale("_MainTex"); }
void Material::SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
Vector2 Material::MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
void Material::SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

// ---- Keywords ----

void Material::EnableKeyword(std::string_view keyword) {
  if (!keyword.empty()) m_keywords.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = m_keywords.find(keyword); it != m_keywords.end()) m_keywords.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return m_keywords.contains(keyword); }

std::vector<std::string> Material::ShaderKeywords() const { return {m_keywords.begin(), m_keywords.end()}; }

void Material::SetShaderKeywords(const std::vector<std::string>& keywords) {
  // Replaces the whole set, and since each keyword goes through EnableKeyword, empty strings are
  // dropped.
  m_keywords.clear();
  for (const std::string& keyword : keywords) EnableKeyword(keyword);
}

// ---- Tags and queue ----

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
  // An empty value removes the override instead of storing it, so GetTag goes back to the shader's
  // tag.
  if (value.empty()) {
    if (auto it = m_overrideTags.find(tag); it != m_overrideTags.end()) m_overrideTags.erase(it);
    return;
  }
  m_overrideTags.insert_or_assign(std::string(tag), std::string(value));
}

std::string Material::GetTag(std::string_view tag, std::string_view defaultValue) const {
  if (auto it = m_overrideTags.find(tag); it != m_overrideTags.end()) return it->second;
  if (const VornEngine::Shader* shader = Shader()) {
    // An empty string from the shader counts as no tag, which lets the caller's default through.
    if (std::string value = shader->GetTag(tag); !value.empty()) return value;
  }
  return std::string(defaultValue);
}

int Material::EffectiveRenderQueue() const {
  // A negative queue means the material follows its shader; 0 is already a queue of its own.
  if (m_renderQueue >= 0) return m_renderQueue;
  const VornEngine::Shader* shader = Shader();
  return shader ? shader->RenderQueue() : 2000;
}

// ---- Drawing ----

bool Material::SetPass(int pass) {
  const VornEngine::Shader* shader = Shader();
  // A missing shader fails without a log entry, unlike the failures below. It must be ruled out
  // before the pass count is read.
  if (!shader) return false;
  if (pass < 0 || pass >= shader->PassCount()) {
    Debug::LogError(fmt::format("The material \"{0}\" has no pass {1}: its shader \"{2}\" has {3}.", Name(), pass,
                                shader->Name(), shader->PassCount()));
    return false;
  }
  // Calling an empty std::function throws, so a missing handler is reported here as a failed pass
  // instead.
  if (!PassHandler()) {
    Debug::LogError(fmt::format("The material \"{0}\" cannot set pass {1}: nothing draws immediately here.", Name(),
                                pass));
    return false;
  }
  // The handler decides the final result, so a valid pass number can still return false.
  return PassHandler()(*this, pass);
}

// Replaces the handler for all materials at once; passing an empty function makes SetPass fail
// again.
void Material::SetPassHandler(std::function<bool(Material&, int)> handler) { PassHandler() = std::move(handler); }

// ---- Registration ----

void RegisterShadingTypes() {
  RegisterDataAssetType<Shader, DataAsset>({.fullName = "VornEngine.Shader", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<Material, DataAsset>(
      {.fullName = "VornEngine.Material", .moduleName = "VornEngine.CoreModule"});
  RegisterDataAssetType<ShaderGlobals, DataAsset>(
      {.fullName = "VornEngine.ShaderGlobals", .moduleName = "VornEngine.CoreModule"});
  RegisterBuiltinShaders();
  RegisterNamedMaterials();
}

}  // namespace VornEngine

/*
 * Turns each read or write of a material's colour or texture into an access to one property that
 * the material declares. Small helpers pick the id for colour and main texture:
 * RenderPipelineInfo's id first, then the standard one kept here. Getters and setters share these
 * helpers, so a value is read back from the property it was written to while pipeline and shader
 * stay the same. The normal texture skips that choice and has a single name.
 */
#include "scene_view/base/MaterialExt.h"

#include <optional>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

using VornEngine::Material;
using VornEngine::Shader;
using VornEngine::Texture;
using VornEngine::Vector2;

namespace {

// The pipeline's property when the material declares it, else the standard one, else none.
std::optional<int> FindProperty(const Material* material, int pipelineID, int standardID) {
  // Covers a null material for the colour and main-texture accessors: they get no id and so leave
  // the pointer alone.
  if (!material) return std::nullopt;
  // Under the scalable pipeline a colour request tries "_BaseColor" first; a material that
  // declares only "_Color" fails this test and gets the standard id from the next one.
  if (material->HasProperty(pipelineID)) return pipelineID;
  if (material->HasProperty(standardID)) return standardID;
  return std::nullopt;
}

std::optional<int> ColorProperty(const Material* material) {
  return FindProperty(material, RenderPipelineInfo::ColorPropertyID(), MaterialExt::ColorPropertyID());
}

std::optional<int> MainTextureProperty(const Material* material) {
  return FindProperty(material, RenderPipelineInfo::MainTexturePropertyID(), MaterialExt::MainTexturePropertyID());
}

}  // namespace

// The id is looked up on the first call and kept for the rest of the run; the other two ids work
// alike.
int MaterialExt::MainTexturePropertyID() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}

int MaterialExt::NormalTextureProperyID() {
  static const int id = Shader::PropertyToID("_BumpMap");
  return id;
}

int MaterialExt::ColorPropertyID() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

VornEngine::Color MaterialExt::Color(const Material* material) {
  const std::optional<int> id = ColorProperty(material);
  return id ? material->GetColor(*id) : VornEngine::Color{1, 1, 1, 1};
}

void MaterialExt::Color(Material* material, const VornEngine::Color& color) {
  if (const std::optional<int> id = ColorProperty(material)) material->SetColor(*id, color);
}

Texture* MaterialExt::MainTexture(const Material* material) {
  const std::optional<int> id = MainTextureProperty(material);
  return id ? material->GetTexture(*id) : nullptr;
}

void MaterialExt::MainTexture(Material* material, Texture* texture) {
  if (const std::optional<int> id = MainTextureProperty(material)) material->SetTexture(*id, texture);
}

Vector2 MaterialExt::MainTextureScale(const Material* material) {
  const std::optional<int> id = MainTextureProperty(material);
  // Scale and offset are addressed by name, so the chosen id is turned back into its name.
  return id ? material->GetTextureScale(Shader::IDToName(*id)) : Vector2{1, 1};
}

void MaterialExt::MainTextureScale(Material* material, const Vector2& scale) {
  if (const std::optional<int> id = MainTextureProperty(material))
    material->SetTextureScale(Shader::IDToName(*id), scale);
}

Vector2 MaterialExt::MainTextureOffset(const Material* material) {
  const std::optional<int> id = MainTextureProperty(material);
  return id ? material->GetTextureOffset(Shader::IDToName(*id)) : Vector2{0, 0};
}

void MaterialExt::MainTextureOffset(Material* material, const Vector2& offset) {
  if (const std::optional<int> id = MainTextureProperty(material))
    material->SetTextureOffset(Shader::IDToName(*id), offset);
}

Texture* MaterialExt::NormalTexture(const Material* material) {
  // Tests for null itself because it does not go through FindProperty.
  if (!material || !material->HasProperty(NormalTextureProperyID())) return nullptr;
  return material->GetTexture(NormalTextureProperyID());
}

void MaterialExt::NormalTexture(Material* material, Texture* texture, float smoothness) {
  if (!material || !material->HasProperty(NormalTextureProperyID())) return;
  material->EnableKeyword("_NORMALMAP");
  material->SetTexture(NormalTextureProperyID(), texture);
  // The comparison is exact: 0 is written as a real value, and so would -0.5 be.
  if (smoothness != -1.0f && material->HasProperty("_Smoothness")) material->SetFloat("_Smoothness", smoothness);
}

}  // namespace Arbelt::QvCommon

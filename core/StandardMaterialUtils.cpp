/*
 * Derives a material's render state from its stored properties: blend factors, depth writing,
 * queue, shader keywords and the emissive-is-black flag. The instance method filters for the
 * Standard shader, applies the blend mode, then hands the shared workflow mode to the static
 * overload, which turns texture slots and the emission colour into keywords. The property setters
 * only store a value; blend state and keywords follow when the setup methods run again.
 */
#include "core/StandardMaterialUtils.h"

#include <algorithm>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::QvCommon {

namespace {

constexpr int kBlendOne = 1;
constexpr int kBlendZero = 0;
constexpr int kBlendSrcAlpha = 5;
constexpr int kBlendOneMinusSrcAlpha = 10;
constexpr int kGiRealtimeEmissive = 1;
constexpr int kGiBakedEmissive = 2;
constexpr int kGiEmissiveIsBlack = 4;

bool HasTexture(const VornEngine::Material& material, std::string_view name) {
  return material.GetTexture(name) != nullptr;
}

}  // namespace

void StandardMaterialUtils::SetMaterialKeywords(VornEngine::Material& material) {
  const VornEngine::Shader* shader = material.Shader();
  // A material with no shader, or with a shader of another name, is left as it was.
  if (!shader || shader->Name() != "Standard") return;
  SetupMaterialWithBlendMode(material, GetBlendMode(material));
  SetMaterialKeywords(material, m_workflowMode);
}

StandardMaterialUtils::BlendMode StandardMaterialUtils::GetBlendMode(const VornEngine::Material& material) {
  return static_cast<BlendMode>(material.GetInt("_Mode"));
}

void StandardMaterialUtils::SetBlendMode(VornEngine::Material& material, BlendMode mode) {
  material.SetFloat("_Mode", static_cast<float>(mode));
}

StandardMaterialUtils::SmoothnessMapChannel StandardMaterialUtils::GetSmoothnessMapChannel(
    const VornEngine::Material& material) {
  // Any stored value but 1, such as 0 or 2, reads as SpecularMetallicAlpha.
  return material.GetInt("_SmoothnessTextureChannel") == 1
             ? SmoothnessMapChannel::AlbedoAlpha
             : SmoothnessMapChannel::SpecularMetallicAlpha;
}

void StandardMaterialUtils::SetSmoothnessMapChannel(VornEngine::Material& material, SmoothnessMapChannel channel) {
  material.SetFloat("_SmoothnessTextureChannel", static_cast<float>(channel));
}

bool StandardMaterialUtils::ShouldEmissionBeEnabled(const VornEngine::Material& material,
                                                    const VornEngine::Color& color) {
  const float brightest = std::max({color.r, color.g, color.b});
  // Alpha plays no part. Black fails the threshold of about 0.0004 yet still counts as emissive
  // when the realtime flag is set; a channel at 1/255 (about 0.0039) passes.
  return brightest > 0.1f / 255.0f || (material.GlobalIlluminationFlags() & kGiRealtimeEmissive) != 0;
}

void StandardMaterialUtils::SetKeyword(VornEngine::Material& material, std::string_view keyword, bool state) {
  if (state) {
    material.EnableKeyword(keyword);
  } else {
    material.DisableKeyword(keyword);
  }
}

void StandardMaterialUtils::SetupMaterialWithBlendMode(VornEngine::Material& material, BlendMode mode) {
  struct Row {
    const char* renderType;
    int src;
    int dst;
    int zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool premultiply;
    int queue;
  };
  // Indexed by the BlendMode value, so the rows must stay in enum order: Fade (2) picks the third
  // row, with source-alpha blending, no depth writes and queue 3000. Each row fills every column,
  // so a mode switch also clears the previous mode's keyword.
  static constexpr Row kRows[] = {
      {"", kBlendOne, kBlendZero, 1, false, false, false, -1},
      {"TransparentCutout", kBlendOne, kBlendZero, 1, true, false, false, 2450},
      {"Transparent", kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 0, false, true, false, 3000},
      {"Transparent", kBlendOne, kBlendOneMinusSrcAlpha, 0, false, false, true, 3000},
  };
  const int index = static_cast<int>(mode);
  // GetBlendMode casts without checking, so this test keeps a stray _Mode from indexing outside
  // the table.
  if (index < 0 || index > 3) return;
  const Row& row = kRows[index];
  material.SetOverrideTag("RenderType", row.renderType);
  material.SetInt("_SrcBlend", row.src);
  material.SetInt("_DstBlend", row.dst);
  material.SetInt("_ZWrite", row.zWrite);
  SetKeyword(material, "_ALPHATEST_ON", row.alphaTest);
  SetKeyword(material, "_ALPHABLEND_ON", row.alphaBlend);
  SetKeyword(material, "_ALPHAPREMULTIPLY_ON", row.premultiply);
  material.SetRenderQueue(row.queue);
}

void StandardMaterialUtils::SetMaterialKeywords(VornEngine::Material& material, WorkflowMode workflowMode) {
  SetKeyword(material, "_NORMALMAP", HasTexture(material, "_BumpMap") || HasTexture(material, "_DetailNormalMap"));
  if (workflowMode == WorkflowMode::Specular) {
    SetKeyword(material, "_SPECGLOSSMAP", HasTexture(material, "_SpecGlossMap"));
  } else {
    SetKeyword(material, "_METALLICGLOSSMAP", HasTexture(material, "_MetallicGlossMap"));
  }
  SetKeyword(material, "_PARALLAXMAP", HasTexture(material, "_ParallaxMap"));
  SetKeyword(material, "_DETAIL_MULX2",
             HasTexture(material, "_DetailAlbedoMap") || HasTexture(material, "_DetailNormalMap"));
  const bool emission = ShouldEmissionBeEnabled(material, material.GetColor("_EmissionColor"));
  SetKeyword(material, "_EMISSION", emission);
  if (material.HasProperty("_SmoothnessTextureChannel")) {
    SetKeyword(material, "_SMOOTHNESS_TEXTURE_ALBEDO_CHANNEL_A",
               GetSmoothnessMapChannel(material) == SmoothnessMapChannel::AlbedoAlpha);
  }
  int flags = material.GlobalIlluminationFlags();
  // Materials with neither emissive bit keep their flags. With baked only (2) and a black colour,
  // emission is false and the flags become 2 | 4 = 6; a brighter colour later gives 6 & ~4 = 2.
  // The realtime bit forces emission true, so there the black bit is cleared.
  if ((flags & (kGiRealtimeEmissive | kGiBakedEmissive)) != 0) {
    flags = emission ? flags & ~kGiEmissiveIsBlack : flags | kGiEmissiveIsBlack;
    material.SetGlobalIlluminationFlags(flags);
  }
}

}  // namespace Arbelt::QvCommon

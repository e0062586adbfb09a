#include "platform/graphics/PostProcessPasses.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/FilterMode.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"

namespace VornEngine {
namespace {

// The parameter as the effect uses it: the stored value when overridden, else the default.
template <class T>
T Resolved(const ParameterOverride<T>& parameter, const T& fallback) {
  return parameter.overrideState ? parameter.value : fallback;
}

// The profile's settings of the kind when it holds them switched on, else null.
template <class T>
const T* Active(const PostProcessProfile& profile) {
  const T* effect = profile.TryGet<T>();
  return effect && effect->enabled ? effect : nullptr;
}

bool HasActivePass(const PostProcessProfile& profile) {
  return Active<Bloom>(profile) || Active<LensDistortion>(profile) || Active<ChromaticAberration>(profile) || Active<ColorGrading>(profile) ||
         Active<Vignette>(profile) || Active<Grain>(profile);
}

// The running engine's hidden material of a pass shader, made on first use.
Material& PassMaterial(Ref<Material>& slot, std::string_view shaderName) {
  if (!slot) {
    Material* made = Material::Create(Shader::Find(shaderName));
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    slot = made;
  }
  return *slot.Get();
}

Material& FinalPass() {
  static Ref<Material> material;
  return PassMaterial(material, "Hidden/Tavrin/PostProcess/Final");
}

Material& BloomPass() {
  static Ref<Material> material;
  return PassMaterial(material, "Hidden/Tavrin/PostProcess/Bloom");
}

// Bloom's pyramid, held until the final pass has read its top level.
class BloomPyramid {
 public:
  ~BloomPyramid() {
    for (RenderTexture* level : m_levels) RenderTexture::ReleaseTemporary(level);
  }

  // The blurred bright parts of source, or null when bloom adds nothing.
  RenderTexture* Build(const Bloom& bloom, RenderTexture& source) {
    static const Bloom defaults;
    if (Resolved(bloom.intensity, defaults.intensity.value) <= 0) return nullptr;
    Material& pass = BloomPass();
    float threshold = std::max(Resolved(bloom.threshold, defaults.threshold.value), 0.0f);
    float knee = threshold * std::clamp(Resolved(bloom.softKnee, defaults.softKnee.value), 0.0f, 1.0f) + 1e-5f;
    pass.SetVector("_BloomThreshold", {threshold, threshold - knee, 2 * knee, 0.25f / knee});
    pass.SetFloat("_BloomClamp", std::max(Resolved(bloom.clamp, defaults.clamp.value), 0.0f));
    pass.SetFloat("_BloomFast", Resolved(bloom.fastMode, defaults.fastMode.value) ? 1.0f : 0.0f);
    // Anamorphic: fewer texels across the stretched axis widen the blur along it.
    float ratio = std::clamp(Resolved(bloom.anamorphicRatio, defaults.anamorphicRatio.value), -1.0f, 1.0f);
    int width = std::max(1, static_cast<int>(source.Width() / (2 * (1 + std::max(ratio, 0.0f)))));
    int height = std::max(1, static_cast<int>(source.Height() / (2 * (1 - std::min(ratio, 0.0f)))));
    // Each step of diffusion adds a level, down to a few texels.
    int levels = std::clamp(static_cast<int>(Resolved(bloom.diffusion, defaults.diffusion.value)), 1, 10);
    std::vector<RenderTexture*> down;
    Texture* from = &source;
    for (int level = 0; level < levels && width >= 2 && height >= 2; ++level) {
      pass.SetFloat("_BloomStep", level == 0 ? 0.0f : 1.0f);
      down.push_back(Step(*from, width, height));
      from = down.back();
      width /= 2;
      height /= 2;
    }
    if (down.empty()) return nullptr;
    pass.SetFloat("_BloomStep", 2);
    RenderTexture* up = down.back();
    for (auto level = down.rbegin() + 1; level != down.rend(); ++level) {
      pass.SetTexture("_BloomBase", *level);
      up = Step(*up, (*level)->Width(), (*level)->Height());
    }
    pass.SetTexture("_BloomBase", nullptr);
    return up;
  }

 private:
  RenderTexture* Step(Texture& from, int width, int height) {
    RenderTexture* level = RenderTexture::GetTemporary(width, height, 0, RenderTextureFormat::ARGBHalf);
    level->SetFilterMode(FilterMode::Bilinear);
    m_levels.push_back(level);
    RenderLoop::BlitNow(from, *level, &BloomPass(), -1);
    return level;
  }

  std::vector<RenderTexture*> m_levels;
};

void SetBloom(Material& pass, const Bloom* bloom, RenderTexture* blurred) {
  static const Bloom defaults;
  const Bloom& source = bloom ? *bloom : defaults;
  pass.SetTexture("_BloomTex", blurred);
  pass.SetFloat("_BloomIntensity", blurred ? Resolved(source.intensity, defaults.intensity.value) : 0.0f);
  pass.SetColor("_BloomColor", Resolved(source.color, defaults.color.value));
}

constexpr float kPercent = 0.01f;

void SetLensDistortion(Material& pass, const LensDistortion* distortion) {
  static const LensDistortion defaults;
  const LensDistortion& source = distortion ? *distortion : defaults;
  // At full strength (100) a corner samples twice as far from the centre.
  constexpr float kStrengthPerPercent = 0.02f;
  float scale = std::max(Resolved(source.scale, defaults.scale.value), 0.01f);
  pass.SetVector("_DistortionAmount", {Resolved(source.intensity, defaults.intensity.value) * kStrengthPerPercent,
                                       Resolved(source.xMultiplier, defaults.xMultiplier.value),
                                       Resolved(source.yMultiplier, defaults.yMultiplier.value), 1 / scale});
  pass.SetVector("_DistortionCenter", {Resolved(source.centerX, defaults.centerX.value) * 0.5f,
                                       Resolved(source.centerY, defaults.centerY.value) * 0.5f, 0, 0});
}

void SetChromaticAberration(Material& pass, const ChromaticAberration* aberration) {
  static const ChromaticAberration defaults;
  const ChromaticAberration& source = aberration ? *aberration : defaults;
  pass.SetFloat("_AberrationIntensity", Resolved(source.intensity, defaults.intensity.value));
  pass.SetFloat("_AberrationFast", Resolved(source.fastMode, defaults.fastMode.value) ? 1.0f : 0.0f);
}

void SetColorGrading(Material& pass, const ColorGrading* grading) {
  // Off runs as the defaults: no change, and a clamp the 8-bit target makes anyway.
  static const ColorGrading defaults;
  const ColorGrading& source = grading ? *grading : defaults;
  constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
  pass.SetVector("_GradingWhiteBalance", {Resolved(source.temperature, defaults.temperature.value) * kPercent,
                                          Resolved(source.tint, defaults.tint.value) * kPercent, 0, 0});
  pass.SetFloat("_GradingExposure", std::exp2(Resolved(source.postExposure, defaults.postExposure.value)));
  pass.SetColor("_GradingFilter", Resolved(source.colorFilter, defaults.colorFilter.value));
  pass.SetFloat("_GradingHueShift", Resolved(source.hueShift, defaults.hueShift.value) * kRadiansPerDegree);
  pass.SetFloat("_GradingSaturation", 1 + Resolved(source.saturation, defaults.saturation.value) * kPercent);
  pass.SetFloat("_GradingContrast", 1 + Resolved(source.contrast, defaults.contrast.value) * kPercent);
  // The record holds no curve for the custom mapper, so it maps as neutral.
  Tonemapper mapper = Resolved(source.tonemapper, defaults.tonemapper.value);
  float shaderMapper = mapper == Tonemapper::ACES ? 2.0f : mapper == Tonemapper::None ? 0.0f : 1.0f;
  pass.SetFloat("_GradingTonemapper", shaderMapper);
}

void SetVignette(Material& pass, const Vignette* vignette) {
  // Off runs as the defaults, which leave the picture unchanged.
  static const Vignette defaults;
  const Vignette& source = vignette ? *vignette : defaults;
  Vector2 center = Resolved(source.center, defaults.center.value);
  pass.SetColor("_VignetteColor", Resolved(source.color, defaults.color.value));
  pass.SetVector("_VignetteCenter", {center.x, center.y, 0, 0});
  pass.SetFloat("_VignetteIntensity", Resolved(source.intensity, defaults.intensity.value));
  pass.SetFloat("_VignetteSmoothness", Resolved(source.smoothness, defaults.smoothness.value));
  pass.SetFloat("_VignetteRoundness", Resolved(source.roundness, defaults.roundness.value));
  pass.SetFloat("_VignetteRounded", Resolved(source.rounded, defaults.rounded.value) ? 1.0f : 0.0f);
}

void SetGrain(Material& pass, const Grain* grain) {
  static const Grain defaults;
  const Grain& source = grain ? *grain : defaults;
  pass.SetFloat("_GrainIntensity", Resolved(source.intensity, defaults.intensity.value));
  pass.SetFloat("_GrainSize", Resolved(source.size, defaults.size.value));
  pass.SetFloat("_GrainColored", Resolved(source.colored, defaults.colored.value) ? 1.0f : 0.0f);
  pass.SetFloat("_GrainLuminance", Resolved(source.luminanceContribution, defaults.luminanceContribution.value));
  // Kept small so the hash stays exact in single precision; the pattern repeats after a thousand frames.
  pass.SetFloat("_GrainFrame", static_cast<float>(Time::FrameCount() % 1000));
}

}  // namespace

PostProcessProfile* PostProcessPasses::ProfileFor(const Camera& camera) {
  const PostProcessLayer* layer = camera.SceneObject()->GetComponent<PostProcessLayer>();
  if (!layer || !layer->IsActiveAndEnabled()) return nullptr;
  for (PostProcessVolume* volume : PostProcessVolume::AllVolumes()) {
    if (!volume->IsActiveAndEnabled() || !volume->IsGlobal()) continue;
    PostProcessProfile* profile = volume->SharedProfile();
    if (profile && HasActivePass(*profile)) return profile;
  }
  return nullptr;
}

void PostProcessPasses::Run(const PostProcessProfile& profile, RenderTexture& source, RenderTexture& destination) {
  BloomPyramid bloom;
  const Bloom* bloomSettings = Active<Bloom>(profile);
  RenderTexture* blurred = bloomSettings ? bloom.Build(*bloomSettings, source) : nullptr;
  Material& pass = FinalPass();
  SetBloom(pass, bloomSettings, blurred);
  SetLensDistortion(pass, Active<LensDistortion>(profile));
  SetChromaticAberration(pass, Active<ChromaticAberration>(profile));
  SetColorGrading(pass, Active<ColorGrading>(profile));
  SetVignette(pass, Active<Vignette>(profile));
  SetGrain(pass, Active<Grain>(profile));
  RenderLoop::BlitNow(source, destination, &pass, -1);
}

}  // namespace VornEngine

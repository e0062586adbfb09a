#include "platform/graphics/PostProcessPasses.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/HideFlags.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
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
  return Active<LensDistortion>(profile) || Active<ChromaticAberration>(profile) || Active<ColorGrading>(profile) ||
         Active<Vignette>(profile) || Active<Grain>(profile);
}

Material& FinalPass() {
  static Ref<Material> material;
  if (!material) {
    Material* made = Material::Create(Shader::Find("Hidden/Tavrin/PostProcess/Final"));
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    material = made;
  }
  return *material.Get();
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
  Material& pass = FinalPass();
  SetLensDistortion(pass, Active<LensDistortion>(profile));
  SetChromaticAberration(pass, Active<ChromaticAberration>(profile));
  SetColorGrading(pass, Active<ColorGrading>(profile));
  SetVignette(pass, Active<Vignette>(profile));
  SetGrain(pass, Active<Grain>(profile));
  RenderLoop::BlitNow(source, destination, &pass, -1);
}

}  // namespace VornEngine

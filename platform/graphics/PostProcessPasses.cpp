#include "platform/graphics/PostProcessPasses.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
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
  return Active<AmbientOcclusion>(profile) || Active<DepthOfField>(profile) || Active<Bloom>(profile) ||
         Active<LensDistortion>(profile) || Active<ChromaticAberration>(profile) || Active<ColorGrading>(profile) ||
         Active<Vignette>(profile) || Active<Grain>(profile);
}

void SetKeyword(Material& pass, std::string_view keyword, bool on) {
  if (on) {
    pass.EnableKeyword(keyword);
  } else {
    pass.DisableKeyword(keyword);
  }
}

enum class Pass { Occlusion, DepthOfField, Bloom, Final };

// The running engine's hidden material of a pass, made on first use.
Material& PassMaterial(Pass pass) {
  static constexpr std::string_view kShaders[] = {
      "Hidden/Tavrin/PostProcess/AmbientOcclusion", "Hidden/Tavrin/PostProcess/DepthOfField",
      "Hidden/Tavrin/PostProcess/Bloom", "Hidden/Tavrin/PostProcess/Final"};
  static Ref<Material> materials[std::size(kShaders)];
  Ref<Material>& slot = materials[static_cast<std::size_t>(pass)];
  if (!slot) {
    Material* made = Material::Create(Shader::Find(kShaders[static_cast<std::size_t>(pass)]));
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    slot = made;
  }
  return *slot.Get();
}

// The intermediate passes' targets, held until the camera's passes are done.
class PassTargets {
 public:
  PassTargets() = default;
  PassTargets(const PassTargets&) = delete;
  PassTargets& operator=(const PassTargets&) = delete;
  ~PassTargets() {
    for (RenderTexture* target : m_targets) RenderTexture::ReleaseTemporary(target);
  }

  // Half-float for pictures; 8 bits a channel for values in 0..1, which a software rasteriser reads far faster.
  RenderTexture& Make(int width, int height, RenderTextureFormat format = RenderTextureFormat::ARGBHalf) {
    RenderTexture* target = RenderTexture::GetTemporary(width, height, 0, format);
    target->SetFilterMode(FilterMode::Bilinear);
    m_targets.push_back(target);
    return *target;
  }

 private:
  std::vector<RenderTexture*> m_targets;
};

// What a pass needs to turn the picture's depth into view-space points.
void SetViewDepth(Material& pass, const Camera& camera, RenderTexture& picture) {
  Matrix4x4 inverse = camera.ProjectionMatrix().Inverse();
  pass.SetTexture("_CameraDepthTexture", &picture);
  pass.SetVector("_InverseProjection0", inverse.GetRow(0));
  pass.SetVector("_InverseProjection1", inverse.GetRow(1));
  pass.SetVector("_InverseProjection2", inverse.GetRow(2));
  pass.SetVector("_InverseProjection3", inverse.GetRow(3));
}

// How far occlusion looks, in view units, at thickness modifier 1.
constexpr float kOcclusionRadius = 0.25f;

// The occluded picture, or source itself when occlusion changes nothing.
RenderTexture& Occlude(const AmbientOcclusion& occlusion, const Camera& camera, RenderTexture& source,
                       RenderTexture* ambient, PassTargets& targets) {
  static const AmbientOcclusion defaults;
  float intensity = Resolved(occlusion.intensity, defaults.intensity.value);
  if (intensity <= 0) return source;
  Material& pass = PassMaterial(Pass::Occlusion);
  SetViewDepth(pass, camera, source);
  Matrix4x4 projection = camera.ProjectionMatrix();
  float thickness = std::max(Resolved(occlusion.thicknessModifier, defaults.thicknessModifier.value), 0.0f);
  pass.SetFloat("_OcclusionRadius", kOcclusionRadius * thickness);
  pass.SetVector("_ProjectionScale", {projection.m00, projection.m11, camera.Orthographic() ? 1.0f : 0.0f, 0});
  SetKeyword(pass, "_OCCLUSION_COMPOSITE", false);
  // Occlusion changes slowly across a surface: half the size is a quarter of the work.
  RenderTexture& estimate = targets.Make(std::max(1, source.Width() / 2), std::max(1, source.Height() / 2),
                                         RenderTextureFormat::ARGB32);
  RenderLoop::BlitNow(source, estimate, &pass, -1);

  bool ambientOnly = Resolved(occlusion.ambientOnly, defaults.ambientOnly.value);
  SetKeyword(pass, "_OCCLUSION_COMPOSITE", true);
  pass.SetTexture("_OcclusionTex", &estimate);
  pass.SetTexture("_AmbientTex", ambientOnly ? ambient : nullptr);
  pass.SetColor("_OcclusionColor", Resolved(occlusion.color, defaults.color.value));
  pass.SetFloat("_OcclusionIntensity", intensity);
  pass.SetFloat("_OcclusionAmbientOnly", ambientOnly ? 1.0f : 0.0f);
  RenderTexture& occluded = targets.Make(source.Width(), source.Height());
  RenderLoop::BlitNow(source, occluded, &pass, -1);
  pass.SetTexture("_OcclusionTex", nullptr);
  pass.SetTexture("_AmbientTex", nullptr);
  return occluded;
}

// The largest blur radius of each kernel size, in pixels of a 1080-line picture.
constexpr float kLargestBlur[] = {8, 12, 16, 22};
constexpr float kFrameHeight = 0.024f;  // metres: the thin lens's film is 24 mm high

// The picture blurred away from the focal plane.
RenderTexture& Defocus(const DepthOfField& field, const Camera& camera, RenderTexture& depth, RenderTexture& source,
                       PassTargets& targets) {
  static const DepthOfField defaults;
  float focus = std::max(Resolved(field.focusDistance, defaults.focusDistance.value), 1e-3f);
  float aperture = std::max(Resolved(field.aperture, defaults.aperture.value), 0.05f);
  float focal = std::max(Resolved(field.focalLength, defaults.focalLength.value), 1.0f) * 0.001f;
  int kernel = std::clamp(static_cast<int>(Resolved(field.kernelSize, defaults.kernelSize.value)), 0, 3);
  float height = static_cast<float>(source.Height());
  float largest = kLargestBlur[kernel] * height / 1080;
  // Thin lens: the circle's diameter on the film is (f^2 / N) |z - s| / (z (s - f)); a focus inside the focal
  // length blurs everything as far as the kernel allows.
  float beyondFocal = focus - focal;
  float perUnit =
      beyondFocal > 0 ? 0.5f * focal * focal / (aperture * beyondFocal) / kFrameHeight * height : largest * 1e6f;
  Material& pass = PassMaterial(Pass::DepthOfField);
  SetViewDepth(pass, camera, depth);
  pass.SetVector("_DepthOfFieldLens", {focus, perUnit, largest, 0});
  // The blur is gathered at half size, a quarter of the taps; the composite keeps the focal plane at full size.
  int halfWidth = std::max(1, source.Width() / 2), halfHeight = std::max(1, source.Height() / 2);
  SetKeyword(pass, "_DEPTH_OF_FIELD_GATHER", false);
  SetKeyword(pass, "_DEPTH_OF_FIELD_COMPOSITE", false);
  RenderTexture& radii = targets.Make(halfWidth, halfHeight);
  RenderLoop::BlitNow(source, radii, &pass, -1);
  SetKeyword(pass, "_DEPTH_OF_FIELD_GATHER", true);
  pass.SetTexture("_BlurTex", &radii);
  RenderTexture& gathered = targets.Make(halfWidth, halfHeight);
  RenderLoop::BlitNow(source, gathered, &pass, -1);
  SetKeyword(pass, "_DEPTH_OF_FIELD_GATHER", false);
  SetKeyword(pass, "_DEPTH_OF_FIELD_COMPOSITE", true);
  pass.SetTexture("_BlurTex", &gathered);
  RenderTexture& blurred = targets.Make(source.Width(), source.Height());
  RenderLoop::BlitNow(source, blurred, &pass, -1);
  pass.SetTexture("_BlurTex", nullptr);
  return blurred;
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
    Material& pass = PassMaterial(Pass::Bloom);
    float threshold = std::max(Resolved(bloom.threshold, defaults.threshold.value), 0.0f);
    float knee = threshold * std::clamp(Resolved(bloom.softKnee, defaults.softKnee.value), 0.0f, 1.0f) + 1e-5f;
    pass.SetVector("_BloomThreshold", {threshold, threshold - knee, 2 * knee, 0.25f / knee});
    pass.SetFloat("_BloomClamp", std::max(Resolved(bloom.clamp, defaults.clamp.value), 0.0f));
    SetKeyword(pass, "_BLOOM_FAST", Resolved(bloom.fastMode, defaults.fastMode.value));
    // Anamorphic: fewer texels across the stretched axis widen the blur along it.
    float ratio = std::clamp(Resolved(bloom.anamorphicRatio, defaults.anamorphicRatio.value), -1.0f, 1.0f);
    int width = std::max(1, static_cast<int>(source.Width() / (2 * (1 + std::max(ratio, 0.0f)))));
    int height = std::max(1, static_cast<int>(source.Height() / (2 * (1 - std::min(ratio, 0.0f)))));
    // Each step of diffusion adds a level, down to a few texels.
    int levels = std::clamp(static_cast<int>(Resolved(bloom.diffusion, defaults.diffusion.value)), 1, 10);
    std::vector<RenderTexture*> down;
    Texture* from = &source;
    for (int level = 0; level < levels && width >= 2 && height >= 2; ++level) {
      SetKeyword(pass, "_BLOOM_DOWN", level > 0);
      SetKeyword(pass, "_BLOOM_UP", false);
      down.push_back(Step(*from, width, height));
      from = down.back();
      width /= 2;
      height /= 2;
    }
    if (down.empty()) return nullptr;
    SetKeyword(pass, "_BLOOM_DOWN", false);
    SetKeyword(pass, "_BLOOM_UP", true);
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
    RenderLoop::BlitNow(from, *level, &PassMaterial(Pass::Bloom), -1);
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
  // The turn's cosine and sine, worked out once here rather than for every pixel.
  float hue = Resolved(source.hueShift, defaults.hueShift.value) * kRadiansPerDegree;
  pass.SetVector("_GradingHueRotation", {std::cos(hue), std::sin(hue), 0, 0});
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

bool PostProcessPasses::OccludesAmbientOnly(const PostProcessProfile& profile) {
  static const AmbientOcclusion defaults;
  const AmbientOcclusion* occlusion = Active<AmbientOcclusion>(profile);
  return occlusion && Resolved(occlusion->intensity, defaults.intensity.value) > 0 &&
         Resolved(occlusion->ambientOnly, defaults.ambientOnly.value);
}

void PostProcessPasses::Run(const PostProcessProfile& profile, const Camera& camera, RenderTexture& picture,
                            RenderTexture* ambient, RenderTexture& destination) {
  PassTargets targets;
  RenderTexture* source = &picture;
  if (const AmbientOcclusion* occlusion = Active<AmbientOcclusion>(profile)) {
    source = &Occlude(*occlusion, camera, *source, ambient, targets);
  }
  if (const DepthOfField* field = Active<DepthOfField>(profile)) {
    source = &Defocus(*field, camera, picture, *source, targets);
  }
  BloomPyramid bloom;
  const Bloom* bloomSettings = Active<Bloom>(profile);
  RenderTexture* blurred = bloomSettings ? bloom.Build(*bloomSettings, *source) : nullptr;
  Material& pass = PassMaterial(Pass::Final);
  // Each step the profile leaves out is compiled out of the final pass: on a software rasteriser every step costs
  // its full price even at strength 0.
  SetKeyword(pass, "_BLOOM", blurred != nullptr);
  SetKeyword(pass, "_LENS_DISTORTION", Active<LensDistortion>(profile) != nullptr);
  SetKeyword(pass, "_CHROMATIC_ABERRATION", Active<ChromaticAberration>(profile) != nullptr);
  SetKeyword(pass, "_COLOR_GRADING", Active<ColorGrading>(profile) != nullptr);
  SetKeyword(pass, "_VIGNETTE", Active<Vignette>(profile) != nullptr);
  SetKeyword(pass, "_GRAIN", Active<Grain>(profile) != nullptr);
  SetBloom(pass, bloomSettings, blurred);
  SetLensDistortion(pass, Active<LensDistortion>(profile));
  SetChromaticAberration(pass, Active<ChromaticAberration>(profile));
  SetColorGrading(pass, Active<ColorGrading>(profile));
  SetVignette(pass, Active<Vignette>(profile));
  SetGrain(pass, Active<Grain>(profile));
  RenderLoop::BlitNow(*source, destination, &pass, -1);
}

}  // namespace VornEngine

/*
 * Keeps one table that ties each setting's document name to its member, and uses it both to write
 * the settings as JSON and to read them back. ToJson walks FIELDS in order; FromJson matches keys
 * through NAMES, whose positions equal those of FIELDS, and overwrites a record that starts with
 * the defaults. UpdateValues carries a record into the engine: it sets the light, the sky and the
 * camera itself and leaves the effects of the volume's profile to ApplyEffects. Writing and
 * applying leave the record unchanged.
 */
#include "app/documents/PostProcessingSettings.h"

#include <array>

#include "platform/engine/Transform.h"
#include "platform/formats/JsonStreamValue.h"
#include "platform/formats/JsonWriter.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RenderSettings.h"

namespace Tavrin {

namespace {

using S = PostProcessingSettings;

// Row order is the order of the written text, and the strings are the keys stored in documents, so
// renaming one makes existing text lose that value to its default. A new setting needs its member,
// a row here and a higher count. One row too many does not compile, but a row removed without
// lowering 122 leaves a last entry with an empty name and a null member pointer.
constexpr std::array<S::Field, 122> FIELDS{{
    {"enablePostProcessing", &S::enablePostProcessing},
    {"enableLighting", &S::enableLighting},
    {"defaultLightingColor", &S::defaultLightingColor},
    {"lightingIntensity", &S::lightingIntensity},
    {"lightingAngleX", &S::lightingAngleX},
    {"lightingAngleY", &S::lightingAngleY},
    {"lightingColor", &S::lightingColor},
    {"enableSkybox", &S::enableSkybox},
    {"skyboxIndex", &S::skyboxIndex},
    {"skyboxExposure", &S::skyboxExposure},
    {"skyboxExponent", &S::skyboxExponent},
    {"skyboxIntensityMultiplier", &S::skyboxIntensityMultiplier},
    {"skyboxTint", &S::skyboxTint},
    {"skyboxTint2", &S::skyboxTint2},
    {"skyboxTint3", &S::skyboxTint3},
    {"enableAmbientOcclusion", &S::enableAmbientOcclusion},
    {"ambientOcclusionIntensityEnabled", &S::ambientOcclusionIntensityEnabled},
    {"ambientOcclusionIntensity", &S::ambientOcclusionIntensity},
    {"ambientOcclusionThicknessModifierEnabled", &S::ambientOcclusionThicknessModifierEnabled},
    {"ambientOcclusionThicknessModifier", &S::ambientOcclusionThicknessModifier},
    {"ambientOcclusionColorEnabled", &S::ambientOcclusionColorEnabled},
    {"ambientOcclusionColor", &S::ambientOcclusionColor},
    {"ambientOcclusionAmbientOnlyEnabled", &S::ambientOcclusionAmbientOnlyEnabled},
    {"ambientOcclusionAmbientOnly", &S::ambientOcclusionAmbientOnly},
    {"enableBloom", &S::enableBloom},
    {"bloomIntensityEnabled", &S::bloomIntensityEnabled},
    {"bloomIntensity", &S::bloomIntensity},
    {"bloomThresholdEnabled", &S::bloomThresholdEnabled},
    {"bloomThreshold", &S::bloomThreshold},
    {"bloomSoftKneeEnabled", &S::bloomSoftKneeEnabled},
    {"bloomSoftKnee", &S::bloomSoftKnee},
    {"bloomClampEnabled", &S::bloomClampEnabled},
    {"bloomClamp", &S::bloomClamp},
    {"bloomDiffusionEnabled", &S::bloomDiffusionEnabled},
    {"bloomDiffusion", &S::bloomDiffusion},
    {"bloomAnamorphicRatioEnabled", &S::bloomAnamorphicRatioEnabled},
    {"bloomAnamorphicRatio", &S::bloomAnamorphicRatio},
    {"bloomColorEnabled", &S::bloomColorEnabled},
    {"bloomColor", &S::bloomColor},
    {"bloomFastModeEnabled", &S::bloomFastModeEnabled},
    {"bloomFastMode", &S::bloomFastMode},
    {"enableChromaticAberration", &S::enableChromaticAberration},
    {"chromaticAberrationIntensityEnabled", &S::chromaticAberrationIntensityEnabled},
    {"chromaticAberrationIntensity", &S::chromaticAberrationIntensity},
    {"chromaticAberrationFastModeEnabled", &S::chromaticAberrationFastModeEnabled},
    {"chromaticAberrationFastMode", &S::chromaticAberrationFastMode},
    {"enableColorGrading", &S::enableColorGrading},
    {"colorGradingTonemappingEnabled", &S::colorGradingTonemappingEnabled},
    {"colorGradingTonemapping", &S::colorGradingTonemapping},
    {"colorGradingWhiteBalanceTemperatureEnabled", &S::colorGradingWhiteBalanceTemperatureEnabled},
    {"colorGradingWhiteBalanceTemperature", &S::colorGradingWhiteBalanceTemperature},
    {"colorGradingWhiteBalanceTintEnabled", &S::colorGradingWhiteBalanceTintEnabled},
    {"colorGradingWhiteBalanceTint", &S::colorGradingWhiteBalanceTint},
    {"colorGradingTonePostExposureEnabled", &S::colorGradingTonePostExposureEnabled},
    {"colorGradingTonePostExposure", &S::colorGradingTonePostExposure},
    {"colorGradingToneColorFilterEnabled", &S::colorGradingToneColorFilterEnabled},
    {"colorGradingToneColorFilter", &S::colorGradingToneColorFilter},
    {"colorGradingToneHueShiftEnabled", &S::colorGradingToneHueShiftEnabled},
    {"colorGradingToneHueShift", &S::colorGradingToneHueShift},
    {"colorGradingToneSaturationEnabled", &S::colorGradingToneSaturationEnabled},
    {"colorGradingToneSaturation", &S::colorGradingToneSaturation},
    {"colorGradingToneContrastEnabled", &S::colorGradingToneContrastEnabled},
    {"colorGradingToneContrast", &S::colorGradingToneContrast},
    {"enableDepthOfField", &S::enableDepthOfField},
    {"depthOfFieldFocusDistanceEnabled", &S::depthOfFieldFocusDistanceEnabled},
    {"depthOfFieldFocusDistance", &S::depthOfFieldFocusDistance},
    {"depthOfFieldApertureEnabled", &S::depthOfFieldApertureEnabled},
    {"depthOfFieldAperture", &S::depthOfFieldAperture},
    {"depthOfFieldFocalLengthEnabled", &S::depthOfFieldFocalLengthEnabled},
    {"depthOfFieldFocalLength", &S::depthOfFieldFocalLength},
    {"depthOfFieldMaxBlurSizeEnabled", &S::depthOfFieldMaxBlurSizeEnabled},
    {"depthOfFieldMaxBlurSize", &S::depthOfFieldMaxBlurSize},
    {"enableGrain", &S::enableGrain},
    {"grainColoredEnabled", &S::grainColoredEnabled},
    {"grainColored", &S::grainColored},
    {"grainIntensityEnabled", &S::grainIntensityEnabled},
    {"grainIntensity", &S::grainIntensity},
    {"grainSizeEnabled", &S::grainSizeEnabled},
    {"grainSize", &S::grainSize},
    {"grainLuminanceContributionEnabled", &S::grainLuminanceContributionEnabled},
    {"grainLuminanceContribution", &S::grainLuminanceContribution},
    {"enableLensDistortion", &S::enableLensDistortion},
    {"lensDistortionIntensityEnabled", &S::lensDistortionIntensityEnabled},
    {"lensDistortionIntensity", &S::lensDistortionIntensity},
    {"lensDistortionXMultiplierEnabled", &S::lensDistortionXMultiplierEnabled},
    {"lensDistortionXMultiplier", &S::lensDistortionXMultiplier},
    {"lensDistortionYMultiplierEnabled", &S::lensDistortionYMultiplierEnabled},
    {"lensDistortionYMultiplier", &S::lensDistortionYMultiplier},
    {"lensDistortionCenterXEnabled", &S::lensDistortionCenterXEnabled},
    {"lensDistortionCenterX", &S::lensDistortionCenterX},
    {"lensDistortionCenterYEnabled", &S::lensDistortionCenterYEnabled},
    {"lensDistortionCenterY", &S::lensDistortionCenterY},
    {"lensDistortionScaleEnabled", &S::lensDistortionScaleEnabled},
    {"lensDistortionScale", &S::lensDistortionScale},
    {"enableVignette", &S::enableVignette},
    {"vignetteColorEnabled", &S::vignetteColorEnabled},
    {"vignetteColor", &S::vignetteColor},
    {"vignetteCenterEnabled", &S::vignetteCenterEnabled},
    {"vignetteCenterX", &S::vignetteCenterX},
    {"vignetteCenterY", &S::vignetteCenterY},
    {"vignetteIntensityEnabled", &S::vignetteIntensityEnabled},
    {"vignetteIntensity", &S::vignetteIntensity},
    {"vignetteSmoothnessEnabled", &S::vignetteSmoothnessEnabled},
    {"vignetteSmoothness", &S::vignetteSmoothness},
    {"vignetteRoundnessEnabled", &S::vignetteRoundnessEnabled},
    {"vignetteRoundness", &S::vignetteRoundness},
    {"vignetteRoundedEnabled", &S::vignetteRoundedEnabled},
    {"vignetteRounded", &S::vignetteRounded},
    {"renderResolutionWidth", &S::renderResolutionWidth},
    {"renderResolutionHeight", &S::renderResolutionHeight},
    {"cameraPositionX", &S::cameraPositionX},
    {"cameraPositionY", &S::cameraPositionY},
    {"cameraPositionZ", &S::cameraPositionZ},
    {"cameraRotationX", &S::cameraRotationX},
    {"cameraRotationY", &S::cameraRotationY},
    {"cameraRotationZ", &S::cameraRotationZ},
    {"cameraClippingManualEnabled", &S::cameraClippingManualEnabled},
    {"cameraClippingPlaneNear", &S::cameraClippingPlaneNear},
    {"cameraClippingPlaneFar", &S::cameraClippingPlaneFar},
    {"cameraSize", &S::cameraSize},
    {"cameraFieldOfView", &S::cameraFieldOfView},
    {"cameraProjectionType", &S::cameraProjectionType},
}};

// Joins several lambdas into one callable whose overloads std::visit chooses from by the type the
// variant holds. Pointers to members of different types do not convert into each other, so the
// match is exact, and a type added to Member without its lambda stops ToJson and FromJson from
// compiling.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out for clang before 17, which deduces no aggregate's arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void WriteColor(Formats::JsonWriter& writer, const S::ColorSerialized& color) {
  writer.BeginObject();
  writer.Key("R");
  writer.Float(color.R);
  writer.Key("G");
  writer.Float(color.G);
  writer.Key("B");
  writer.Float(color.B);
  writer.Key("A");
  writer.Float(color.A);
  writer.EndObject();
}

// Missing components keep the colour's own defaults, like missing members of the record.
S::ColorSerialized ReadColor(Formats::JsonStreamValue& value, S::ColorSerialized color) {
  // The position of a name is the index handed to the callback, so this list and components must
  // keep the same order. With {"G":0.5} read over black with alpha 1, index 1 arrives and the
  // result is 0, 0.5, 0, 1.
  static constexpr std::string_view NAMES[] = {"R", "G", "B", "A"};
  if (value.IsNull()) return color;
  float* components[] = {&color.R, &color.G, &color.B, &color.A};
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& component) {
    *components[field] = component.AsFloat();
  });
  return color;
}

// The field names in table order, as ForEachField takes them.
constexpr std::array<std::string_view, FIELDS.size()> NAMES = [] {
  // Built at compile time from FIELDS, so index i names the same setting in both arrays without a
  // second list to keep in step. The views refer to string literals and stay valid for the whole
  // run.
  std::array<std::string_view, FIELDS.size()> names{};
  for (std::size_t i = 0; i < FIELDS.size(); ++i) names[i] = FIELDS[i].name;
  return names;
}();

}  // namespace

std::span<const S::Field> PostProcessingSettings::Fields() { return FIELDS; }

// Goes through the table instead of naming members, so only settings listed in FIELDS reach the
// text. The type held by the variant picks the writer call: enableBloom goes to Bool, bloomClamp
// to Float, skyboxIndex to Int and bloomColor to WriteColor.
void PostProcessingSettings::ToJson(Formats::JsonWriter& writer) const {
  writer.BeginObject();
  for (const Field& field : FIELDS) {
    writer.Key(field.name);
    std::visit(Overloaded{[&](bool S::*m) { writer.Bool(this->*m); }, [&](float S::*m) { writer.Float(this->*m); },
                          [&](int S::*m) { writer.Int(this->*m); },
                          [&](ColorSerialized S::*m) { WriteColor(writer, this->*m); }},
               field.member);
  }
  writer.EndObject();
}

// Fills a local record that starts with every default, so absent members need no handling and an
// exception from a bad value leaves the caller with no half-read settings.
PostProcessingSettings PostProcessingSettings::FromJson(Formats::JsonStreamValue& value) {
  PostProcessingSettings settings;
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& member) {
    // The callback's index is valid for FIELDS because NAMES was built from it. A colour passes
    // its present value to ReadColor, so {"R":1} for skyboxTint2, which starts as 0, 0, 0, 1, ends
    // as 1, 0, 0, 1.
    std::visit(Overloaded{[&](bool S::*m) { settings.*m = member.AsBool(); },
                          [&](float S::*m) { settings.*m = member.AsFloat(); },
                          [&](int S::*m) { settings.*m = member.AsInt32(); },
                          [&](ColorSerialized S::*m) { settings.*m = ReadColor(member, settings.*m); }},
               FIELDS[field].member);
  });
  return settings;
}

namespace {

// Writes the value even when overrideState is false, so the parameter holds the document's value
// whether or not it is in force. The explicit cast lets the int settings go into parameters of
// another type, such as an enum, but checks no range.
template <class T, class V>
void SetParameter(VornEngine::ParameterOverride<T> &parameter, bool overrideState, const V &value) {
  parameter.overrideState = overrideState;
  parameter.value = static_cast<T>(value);
}

// The sky entry of an index: its SkyboxTypes value plus one, or the plain sky
// for -1 and for anything the list lacks.
std::size_t SkyEntry(int skyboxIndex, std::size_t skyCount) {
  // Negative values must leave before the cast to an unsigned type, where -1 would become a huge
  // number. Indices 0 to 6 pass, and 7 or more returns the plain sky.
  if (skyboxIndex < 0 || skyboxIndex > static_cast<int>(S::SkyboxTypes::Skybox4)) return 0;
  const auto entry = static_cast<std::size_t>(skyboxIndex) + 1;
  // With a full list of eight skies, index 6 gives entry 7 and index 3 gives entry 4. With only
  // four skies, index 3 still gives entry 4, which is past the end, and falls back to 0.
  return entry < skyCount ? entry : 0;
}

// Copies the settings into the effects that the profile holds; an effect that TryGet does not find
// is skipped. Each effect takes its own enable flag and its parameters take their override flags,
// so an effect can be on while single parameters are not overridden. enablePostProcessing is not
// consulted here.
void ApplyEffects(const S &s, const VornEngine::PostProcessProfile &profile) {
  using namespace VornEngine;
  if (auto *e = profile.TryGet<AmbientOcclusion>()) {
    e->enabled = s.enableAmbientOcclusion;
    SetParameter(e->intensity, s.ambientOcclusionIntensityEnabled, s.ambientOcclusionIntensity);
    SetParameter(e->thicknessModifier, s.ambientOcclusionThicknessModifierEnabled, s.ambientOcclusionThicknessModifier);
    SetParameter(e->color, s.ambientOcclusionColorEnabled, s.ambientOcclusionColor.ToColor());
    SetParameter(e->ambientOnly, s.ambientOcclusionAmbientOnlyEnabled, s.ambientOcclusionAmbientOnly);
  }
  if (auto *e = profile.TryGet<Bloom>()) {
    e->enabled = s.enableBloom;
    SetParameter(e->intensity, s.bloomIntensityEnabled, s.bloomIntensity);
    SetParameter(e->threshold, s.bloomThresholdEnabled, s.bloomThreshold);
    SetParameter(e->softKnee, s.bloomSoftKneeEnabled, s.bloomSoftKnee);
    SetParameter(e->clamp, s.bloomClampEnabled, s.bloomClamp);
    SetParameter(e->diffusion, s.bloomDiffusionEnabled, s.bloomDiffusion);
    SetParameter(e->anamorphicRatio, s.bloomAnamorphicRatioEnabled, s.bloomAnamorphicRatio);
    SetParameter(e->color, s.bloomColorEnabled, s.bloomColor.ToColor());
    SetParameter(e->fastMode, s.bloomFastModeEnabled, s.bloomFastMode);
  }
  if (auto *e = profile.TryGet<ChromaticAberration>()) {
    e->enabled = s.enableChromaticAberration;
    SetParameter(e->intensity, s.chromaticAberrationIntensityEnabled, s.chromaticAberrationIntensity);
    SetParameter(e->fastMode, s.chromaticAberrationFastModeEnabled, s.chromaticAberrationFastMode);
  }
  if (auto *e = profile.TryGet<ColorGrading>()) {
    e->enabled = s.enableColorGrading;
    SetParameter(e->tonemapper, s.colorGradingTonemappingEnabled, s.colorGradingTonemapping);
    SetParameter(e->temperature, s.colorGradingWhiteBalanceTemperatureEnabled, s.colorGradingWhiteBalanceTemperature);
    SetParameter(e->tint, s.colorGradingWhiteBalanceTintEnabled, s.colorGradingWhiteBalanceTint);
    SetParameter(e->postExposure, s.colorGradingTonePostExposureEnabled, s.colorGradingTonePostExposure);
    SetParameter(e->colorFilter, s.colorGradingToneColorFilterEnabled, s.colorGradingToneColorFilter.ToColor());
    SetParameter(e->hueShift, s.colorGradingToneHueShiftEnabled, s.colorGradingToneHueShift);
    SetParameter(e->saturation, s.colorGradingToneSaturationEnabled, s.colorGradingToneSaturation);
    SetParameter(e->contrast, s.colorGradingToneContrastEnabled, s.colorGradingToneContrast);
  }
  if (auto *e = profile.TryGet<DepthOfField>()) {
    e->enabled = s.enableDepthOfField;
    SetParameter(e->focusDistance, s.depthOfFieldFocusDistanceEnabled, s.depthOfFieldFocusDistance);
    SetParameter(e->aperture, s.depthOfFieldApertureEnabled, s.depthOfFieldAperture);
    SetParameter(e->focalLength, s.depthOfFieldFocalLengthEnabled, s.depthOfFieldFocalLength);
    SetParameter(e->kernelSize, s.depthOfFieldMaxBlurSizeEnabled, s.depthOfFieldMaxBlurSize);
  }
  if (auto *e = profile.TryGet<Grain>()) {
    e->enabled = s.enableGrain;
    SetParameter(e->colored, s.grainColoredEnabled, s.grainColored);
    SetParameter(e->intensity, s.grainIntensityEnabled, s.grainIntensity);
    SetParameter(e->size, s.grainSizeEnabled, s.grainSize);
    SetParameter(e->luminanceContribution, s.grainLuminanceContributionEnabled, s.grainLuminanceContribution);
  }
  if (auto *e = profile.TryGet<LensDistortion>()) {
    e->enabled = s.enableLensDistortion;
    SetParameter(e->intensity, s.lensDistortionIntensityEnabled, s.lensDistortionIntensity);
    SetParameter(e->xMultiplier, s.lensDistortionXMultiplierEnabled, s.lensDistortionXMultiplier);
    SetParameter(e->yMultiplier, s.lensDistortionYMultiplierEnabled, s.lensDistortionYMultiplier);
    SetParameter(e->centerX, s.lensDistortionCenterXEnabled, s.lensDistortionCenterX);
    SetParameter(e->centerY, s.lensDistortionCenterYEnabled, s.lensDistortionCenterY);
    SetParameter(e->scale, s.lensDistortionScaleEnabled, s.lensDistortionScale);
  }
  if (auto *e = profile.TryGet<Vignette>()) {
    e->enabled = s.enableVignette;
    SetParameter(e->color, s.vignetteColorEnabled, s.vignetteColor.ToColor());
    // The centre is one two-part parameter, so a single flag governs both coordinates, unlike lens
    // distortion, where X and Y are overridden separately.
    SetParameter(e->center, s.vignetteCenterEnabled, Vector2{s.vignetteCenterX, s.vignetteCenterY});
    SetParameter(e->intensity, s.vignetteIntensityEnabled, s.vignetteIntensity);
    SetParameter(e->smoothness, s.vignetteSmoothnessEnabled, s.vignetteSmoothness);
    SetParameter(e->roundness, s.vignetteRoundnessEnabled, s.vignetteRoundness);
    SetParameter(e->rounded, s.vignetteRoundedEnabled, s.vignetteRounded);
  }
}

}  // namespace

// Pushes the record into the engine objects. Each call writes the light, the sky choice, the
// ambient intensity and the camera again, so nothing from an earlier call needs undoing there. The
// image size and cameraClippingManualEnabled are not read here.
void S::UpdateValues(VornEngine::PostProcessVolume &volume, VornEngine::Camera &renderCamera,
                     VornEngine::Light &directionalLight, std::span<VornEngine::Material *const> skies) const {
  using VornEngine::Vector3;
  // Lighting needs both switches; with either off, the light goes back to the default set, with
  // angles 50 and -30 and intensity 1.
  const bool lit = enableLighting && enablePostProcessing;
  directionalLight.SetIntensity(lit ? lightingIntensity : defaultLightingIntensity);
  directionalLight.Transform()->SetEulerAngles(lit ? Vector3{lightingAngleX, lightingAngleY, 0}
                                                   : Vector3{defaultLightingAngleX, defaultLightingAngleY, 0});
  // Unlike the default intensity and angles, which are constants, the default colour is a member
  // stored with the document.
  directionalLight.SetColor(lit ? lightingColor.ToColor() : defaultLightingColor.ToColor());

  // Entry 0 stands for no custom sky, whether it is switched off or the index has no match, so the
  // code below need not tell these cases apart.
  const std::size_t entry = enableSkybox && enablePostProcessing ? SkyEntry(skyboxIndex, skies.size()) : 0;
  // SkyEntry returns 0 or an index below the list's size, so an empty list is the one case that
  // needs a guard here.
  VornEngine::Material *sky = skies.empty() ? nullptr : skies[entry];
  VornEngine::RenderSettings::SetSkybox(sky);
  // The plain sky's material is left untouched. The others are changed in place, so their colours
  // stay in the material after this call.
  if (entry != 0 && sky != nullptr) {
    if (skyboxIndex == static_cast<int>(SkyboxTypes::LinearGradient2)) {
      sky->SetFloat("_Exp", skyboxExponent);
      sky->SetColor("_TopColor", skyboxTint.ToColor());
      sky->SetColor("_BottomColor", skyboxTint2.ToColor());
    } else if (skyboxIndex == static_cast<int>(SkyboxTypes::LinearGradient3)) {
      sky->SetFloat("_Exp", skyboxExponent);
      sky->SetColor("_TopColor", skyboxTint.ToColor());
      // Here skyboxTint2 is the middle and skyboxTint3 the bottom, so switching from two to three
      // colours moves skyboxTint2 up. With default tints the bands are white, black and white.
      sky->SetColor("_MiddleColor", skyboxTint2.ToColor());
      sky->SetColor("_BottomColor", skyboxTint3.ToColor());
    } else {
      // Serves index 0 and indices 3 to 6, which take an exposure and a single tint;
      // skyboxExponent is not used for them.
      sky->SetFloat("_Exposure", skyboxExposure);
      sky->SetColor("_Tint", skyboxTint.ToColor());
    }
  }
  // Follows the entry and not enableSkybox, so an index of 9 with the sky enabled still gets the
  // default intensity of 1 to go with the plain sky.
  VornEngine::RenderSettings::SetAmbientIntensity(entry != 0 ? skyboxIntensityMultiplier
                                                             : defaultSkyboxIntensityMultiplier);

  // Only 0 gives perspective; 1 and any number outside the enum give an orthographic camera.
  renderCamera.SetOrthographic(cameraProjectionType != static_cast<int>(CameraProjectionType::Projection));

  if (const VornEngine::PostProcessProfile *profile = volume.SharedProfile()) ApplyEffects(*this, *profile);

  renderCamera.Transform()->SetPosition({cameraPositionX, cameraPositionY, cameraPositionZ});
  renderCamera.Transform()->SetEulerAngles({cameraRotationX, cameraRotationY, cameraRotationZ});
  // The field of view and the orthographic size are both set whatever the projection is, so the
  // camera holds the document's value for either mode.
  renderCamera.SetFieldOfView(cameraFieldOfView);
  renderCamera.SetNearClipPlane(cameraClippingPlaneNear);
  renderCamera.SetFarClipPlane(cameraClippingPlaneFar);
  renderCamera.SetOrthographicSize(cameraSize);
}

}  // namespace Tavrin

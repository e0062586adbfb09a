#include "app/documents/PostProcessingSettings.h"

#include <array>

#include "platform/formats/JsonStreamValue.h"
#include "platform/formats/JsonWriter.h"

namespace Tavrin {

namespace {

using S = PostProcessingSettings;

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

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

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
  std::array<std::string_view, FIELDS.size()> names{};
  for (std::size_t i = 0; i < FIELDS.size(); ++i) names[i] = FIELDS[i].name;
  return names;
}();

}  // namespace

std::span<const S::Field> PostProcessingSettings::Fields() { return FIELDS; }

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

PostProcessingSettings PostProcessingSettings::FromJson(Formats::JsonStreamValue& value) {
  PostProcessingSettings settings;
  value.ForEachField(NAMES, [&](std::size_t field, Formats::JsonStreamValue& member) {
    std::visit(Overloaded{[&](bool S::*m) { settings.*m = member.AsBool(); },
                          [&](float S::*m) { settings.*m = member.AsFloat(); },
                          [&](int S::*m) { settings.*m = member.AsInt32(); },
                          [&](ColorSerialized S::*m) { settings.*m = ReadColor(member, settings.*m); }},
               FIELDS[field].member);
  });
  return settings;
}

}  // namespace Tavrin

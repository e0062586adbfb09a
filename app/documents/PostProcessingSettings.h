#pragma once
// The document's render settings: the light, the sky, eight post-processing effects and the render camera with the
// size of the rendered image, as a copyable plain record. Members stand in document order; the save thread writes
// a copy. Nothing here clamps: values are kept as stored, and the panel that applies them decides.

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

#include "platform/engine/Color.h"

namespace VornEngine {
class Camera;
class Light;
class Material;
class PostProcessVolume;
}  // namespace VornEngine

namespace Formats {
class JsonStreamValue;
class JsonWriter;
}  // namespace Formats

namespace Tavrin {

class PostProcessingSettings {
 public:
  // A colour as the colour picker hands it over: four floats, no conversion.
  struct ColorSerialized {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;
    ColorSerialized() = default;
    ColorSerialized(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
    explicit ColorSerialized(const VornEngine::Color& color) : R(color.r), G(color.g), B(color.b), A(color.a) {}
    VornEngine::Color ToColor() const { return VornEngine::Color{R, G, B, A}; }
    bool operator==(const ColorSerialized&) const = default;
  };

  enum class SkyboxTypes {
    Default = -1, SolidColor = 0, LinearGradient2 = 1, LinearGradient3 = 2, Skybox1 = 3, Skybox2 = 4, Skybox3 = 5,
    Skybox4 = 6
  };
  enum class CameraProjectionType { Projection = 0, Orthographic = 1 };

  // The light values used while the lighting values do not apply; never written.
  static constexpr float defaultLightingIntensity = 1;
  static constexpr float defaultLightingAngleX = 50;
  static constexpr float defaultLightingAngleY = -30;
  static constexpr int defaultSkyboxIndex = 0;
  static constexpr float defaultSkyboxExposure = 1;
  static constexpr float defaultSkyboxIntensityMultiplier = 1;

  bool enablePostProcessing = false;
  bool enableLighting = false;
  ColorSerialized defaultLightingColor = {};
  float lightingIntensity = 1.0f;
  float lightingAngleX = 50.0f;
  float lightingAngleY = -30.0f;
  ColorSerialized lightingColor = {};
  bool enableSkybox = false;
  int skyboxIndex = 3;
  float skyboxExposure = 1.0f;
  float skyboxExponent = 1.0f;
  float skyboxIntensityMultiplier = 1.0f;
  ColorSerialized skyboxTint = {};
  ColorSerialized skyboxTint2 = {0, 0, 0, 1};
  ColorSerialized skyboxTint3 = {};
  bool enableAmbientOcclusion = false;
  bool ambientOcclusionIntensityEnabled = false;
  float ambientOcclusionIntensity = 0.0f;
  bool ambientOcclusionThicknessModifierEnabled = false;
  float ambientOcclusionThicknessModifier = 1.0f;
  bool ambientOcclusionColorEnabled = false;
  ColorSerialized ambientOcclusionColor = {0, 0, 0, 1};
  bool ambientOcclusionAmbientOnlyEnabled = false;
  bool ambientOcclusionAmbientOnly = true;
  bool enableBloom = false;
  bool bloomIntensityEnabled = false;
  float bloomIntensity = 0.0f;
  bool bloomThresholdEnabled = false;
  float bloomThreshold = 1.0f;
  bool bloomSoftKneeEnabled = false;
  float bloomSoftKnee = 1.0f;
  bool bloomClampEnabled = false;
  float bloomClamp = 65472.0f;
  bool bloomDiffusionEnabled = false;
  float bloomDiffusion = 7.0f;
  bool bloomAnamorphicRatioEnabled = false;
  float bloomAnamorphicRatio = 0.0f;
  bool bloomColorEnabled = false;
  ColorSerialized bloomColor = {};
  bool bloomFastModeEnabled = true;
  bool bloomFastMode = true;
  bool enableChromaticAberration = false;
  bool chromaticAberrationIntensityEnabled = false;
  float chromaticAberrationIntensity = 0.0f;
  bool chromaticAberrationFastModeEnabled = true;
  bool chromaticAberrationFastMode = true;
  bool enableColorGrading = false;
  bool colorGradingTonemappingEnabled = false;
  int colorGradingTonemapping = 0;
  bool colorGradingWhiteBalanceTemperatureEnabled = false;
  float colorGradingWhiteBalanceTemperature = 0.0f;
  bool colorGradingWhiteBalanceTintEnabled = false;
  float colorGradingWhiteBalanceTint = 0.0f;
  bool colorGradingTonePostExposureEnabled = false;
  float colorGradingTonePostExposure = 0.0f;
  bool colorGradingToneColorFilterEnabled = false;
  ColorSerialized colorGradingToneColorFilter = {};
  bool colorGradingToneHueShiftEnabled = false;
  float colorGradingToneHueShift = 0.0f;
  bool colorGradingToneSaturationEnabled = false;
  float colorGradingToneSaturation = 0.0f;
  bool colorGradingToneContrastEnabled = false;
  float colorGradingToneContrast = 0.0f;
  bool enableDepthOfField = false;
  bool depthOfFieldFocusDistanceEnabled = false;
  float depthOfFieldFocusDistance = 10.0f;
  bool depthOfFieldApertureEnabled = false;
  float depthOfFieldAperture = 5.6f;
  bool depthOfFieldFocalLengthEnabled = false;
  float depthOfFieldFocalLength = 50.0f;
  bool depthOfFieldMaxBlurSizeEnabled = false;
  int depthOfFieldMaxBlurSize = 1;
  bool enableGrain = false;
  bool grainColoredEnabled = false;
  bool grainColored = true;
  bool grainIntensityEnabled = false;
  float grainIntensity = 0.0f;
  bool grainSizeEnabled = false;
  float grainSize = 1.0f;
  bool grainLuminanceContributionEnabled = false;
  float grainLuminanceContribution = 0.8f;
  bool enableLensDistortion = false;
  bool lensDistortionIntensityEnabled = false;
  float lensDistortionIntensity = 0.0f;
  bool lensDistortionXMultiplierEnabled = false;
  float lensDistortionXMultiplier = 1.0f;
  bool lensDistortionYMultiplierEnabled = false;
  float lensDistortionYMultiplier = 1.0f;
  bool lensDistortionCenterXEnabled = false;
  float lensDistortionCenterX = 0.0f;
  bool lensDistortionCenterYEnabled = false;
  float lensDistortionCenterY = 0.0f;
  bool lensDistortionScaleEnabled = false;
  float lensDistortionScale = 1.0f;
  bool enableVignette = false;
  bool vignetteColorEnabled = false;
  ColorSerialized vignetteColor = {0, 0, 0, 1};
  bool vignetteCenterEnabled = false;
  float vignetteCenterX = 0.5f;
  float vignetteCenterY = 0.5f;
  bool vignetteIntensityEnabled = false;
  float vignetteIntensity = 0.0f;
  bool vignetteSmoothnessEnabled = false;
  float vignetteSmoothness = 0.2f;
  bool vignetteRoundnessEnabled = false;
  float vignetteRoundness = 1.0f;
  bool vignetteRoundedEnabled = false;
  bool vignetteRounded = false;
  int renderResolutionWidth = 1920;
  int renderResolutionHeight = 1080;
  float cameraPositionX = 4.0f;
  float cameraPositionY = 4.0f;
  float cameraPositionZ = -4.0f;
  float cameraRotationX = 45.0f;
  float cameraRotationY = -45.0f;
  float cameraRotationZ = 0.0f;
  bool cameraClippingManualEnabled = false;
  float cameraClippingPlaneNear = 0.01f;
  float cameraClippingPlaneFar = 100.0f;
  float cameraSize = 5.0f;
  float cameraFieldOfView = 60.0f;
  int cameraProjectionType = 0;

  bool operator==(const PostProcessingSettings&) const = default;

  // ---- Applying ----
  // Sets the light, the scene's sky and ambient intensity, the render camera's projection, the effects the volume's
  // profile holds and the render camera's placement and lens, in that order. skies holds the plain sky at 0, then
  // one per SkyboxTypes value from SolidColor on; an index outside -1 to 6, or past the list, falls back to the
  // plain sky so that a damaged document still renders.
  void UpdateValues(VornEngine::PostProcessVolume& volume, VornEngine::Camera& renderCamera,
                    VornEngine::Light& directionalLight, std::span<VornEngine::Material* const> skies) const;

  // ---- Document text ----
  // Every member in order under its own name, colours as {"R":…,"G":…,"B":…,"A":…}.
  void ToJson(Formats::JsonWriter& writer) const;
  // Names match without regard to ASCII case, in any order; unknown members are skipped and missing ones keep their
  // defaults, as does a colour written as null. A value of the wrong JSON type throws FormatException naming its
  // path.
  static PostProcessingSettings FromJson(Formats::JsonStreamValue& value);

  // ---- Members by name ----
  using Member = std::variant<bool PostProcessingSettings::*, float PostProcessingSettings::*,
                              int PostProcessingSettings::*, ColorSerialized PostProcessingSettings::*>;
  struct Field {
    std::string_view name;
    Member member;
  };
  // The members in document order: what the text is written from and read into.
  static std::span<const Field> Fields();
};

}  // namespace Tavrin

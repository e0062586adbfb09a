/*
 * Pairs a constant table of the panel's controls with a lookup that finds the record member behind
 * a row. All hands out the rows in the order written here, so moving a row moves its control. Rows
 * are filled by position (section, name, kind, range, entries), which is why a drop-down writes 0,
 * 0 to reach its entries, while switch and colour rows leave the range at 0 and the entries empty.
 * Nothing ties a name to the record at compile time: Member compares text when called, so a record
 * field and its row have to be renamed together.
 */
#include "app/documents/RenderSettingsControl.h"

#include <cctype>

#include "platform/engine/Exceptions.h"

namespace Tavrin {

namespace {

using K = RenderSettingsControl::Kind;

// Entries follow the members' integer values.
constexpr const char* kSkies[] = {
    "Single Color", "Two-Color Gradient", "Three-Color Gradient", "Clear Sky", "Overcast", "Dusk", "Night"};
// "None" is position 0 and "Custom" position 3. A new entry belongs at the position of its
// member's value; one put in the middle would shift the meaning of those after it. The row takes
// its span from the array, so there is no count to update.
constexpr const char* kTonemappers[] = {"None", "Neutral", "ACES", "Custom"};
// Positions 0 to 3, so a stored 2 shows as "Large".
constexpr const char* kBlurSizes[] = {"Small", "Medium", "Large", "Very Large"};

// Slider ranges are the record's declared ones; where it declares none (light and sky strengths, the bloom
// levels, the focus distance and the vignette centre) they are ours.
constexpr RenderSettingsControl kControls[] = {
    {0, "EnableLighting", K::Switch},
    {0, "LightingIntensity", K::Slider, 0, 8},
    {0, "LightingAngleX", K::Slider, -180, 180},
    {0, "LightingAngleY", K::Slider, -180, 180},
    {0, "LightingColor", K::Colour},
    {1, "EnableSkybox", K::Switch},
    {1, "SkyboxIndex", K::DropDown, 0, 0, kSkies},
    {1, "SkyboxExposure", K::Slider, 0, 8},
    {1, "SkyboxExponent", K::Slider, 0, 16},
    {1, "SkyboxIntensityMultiplier", K::Slider, 0, 8},
    {1, "SkyboxTint", K::Colour},
    {1, "SkyboxTint2", K::Colour},
    {1, "SkyboxTint3", K::Colour},
    {2, "EnableAmbientOcclusion", K::Switch},
    {2, "AmbientOcclusionIntensityEnabled", K::Switch},
    {2, "AmbientOcclusionIntensity", K::Slider, 0, 4},
    {2, "AmbientOcclusionThicknessModifierEnabled", K::Switch},
    {2, "AmbientOcclusionThicknessModifier", K::Slider, 1, 10},
    {2, "AmbientOcclusionColorEnabled", K::Switch},
    {2, "AmbientOcclusionColor", K::Colour},
    {2, "AmbientOcclusionAmbientOnlyEnabled", K::Switch},
    {2, "AmbientOcclusionAmbientOnly", K::Switch},
    {3, "EnableBloom", K::Switch},
    {3, "BloomIntensityEnabled", K::Switch},
    {3, "BloomIntensity", K::Slider, 0, 20},
    {3, "BloomThresholdEnabled", K::Switch},
    {3, "BloomThreshold", K::Slider, 0, 10},
    {3, "BloomSoftKneeEnabled", K::Switch},
    {3, "BloomSoftKnee", K::Slider, 0, 1},
    {3, "BloomClampEnabled", K::Switch},
    {3, "BloomClamp", K::Slider, 0, 65472},
    {3, "BloomDiffusionEnabled", K::Switch},
    {3, "BloomDiffusion", K::Slider, 1, 10},
    {3, "BloomAnamorphicRatioEnabled", K::Switch},
    {3, "BloomAnamorphicRatio", K::Slider, -1, 1},
    {3, "BloomColorEnabled", K::Switch},
    {3, "BloomColor", K::Colour},
    {4, "EnableChromaticAberration", K::Switch},
    {4, "ChromaticAberrationIntensityEnabled", K::Switch},
    {4, "ChromaticAberrationIntensity", K::Slider, 0, 1},
    {5, "EnableColorGrading", K::Switch},
    {5, "ColorGradingTonemappingEnabled", K::Switch},
    {5, "ColorGradingTonemapping", K::DropDown, 0, 0, kTonemappers},
    {5, "ColorGradingWhiteBalanceTemperatureEnabled", K::Switch},
    {5, "ColorGradingWhiteBalanceTemperature", K::Slider, -100, 100},
    {5, "ColorGradingWhiteBalanceTintEnabled", K::Switch},
    {5, "ColorGradingWhiteBalanceTint", K::Slider, -100, 100},
    {5, "ColorGradingTonePostExposureEnabled", K::Switch},
    {5, "ColorGradingTonePostExposure", K::Slider, -10, 10},
    {5, "ColorGradingToneColorFilterEnabled", K::Switch},
    {5, "ColorGradingToneColorFilter", K::Colour},
    {5, "ColorGradingToneHueShiftEnabled", K::Switch},
    {5, "ColorGradingToneHueShift", K::Slider, -180, 180},
    {5, "ColorGradingToneSaturationEnabled", K::Switch},
    {5, "ColorGradingToneSaturation", K::Slider, -100, 100},
    {5, "ColorGradingToneContrastEnabled", K::Switch},
    {5, "ColorGradingToneContrast", K::Slider, -100, 100},
    {6, "EnableDepthOfField", K::Switch},
    {6, "DepthOfFieldFocusDistanceEnabled", K::Switch},
    {6, "DepthOfFieldFocusDistance", K::Slider, 0.1f, 100},
    {6, "DepthOfFieldApertureEnabled", K::Switch},
    {6, "DepthOfFieldAperture", K::Slider, 0.1f, 32},
    {6, "DepthOfFieldFocalLengthEnabled", K::Switch},
    {6, "DepthOfFieldFocalLength", K::Slider, 1, 300},
    {6, "DepthOfFieldMaxBlurSizeEnabled", K::Switch},
    {6, "DepthOfFieldMaxBlurSize", K::DropDown, 0, 0, kBlurSizes},
    {7, "EnableGrain", K::Switch},
    {7, "GrainColoredEnabled", K::Switch},
    {7, "GrainColored", K::Switch},
    {7, "GrainIntensityEnabled", K::Switch},
    {7, "GrainIntensity", K::Slider, 0, 1},
    {7, "GrainSizeEnabled", K::Switch},
    {7, "GrainSize", K::Slider, 0.3f, 3},
    {7, "GrainLuminanceContributionEnabled", K::Switch},
    {7, "GrainLuminanceContribution", K::Slider, 0, 1},
    {8, "EnableLensDistortion", K::Switch},
    {8, "LensDistortionIntensityEnabled", K::Switch},
    {8, "LensDistortionIntensity", K::Slider, -100, 100},
    {8, "LensDistortionXMultiplierEnabled", K::Switch},
    {8, "LensDistortionXMultiplier", K::Slider, 0, 1},
    {8, "LensDistortionYMultiplierEnabled", K::Switch},
    {8, "LensDistortionYMultiplier", K::Slider, 0, 1},
    {8, "LensDistortionCenterXEnabled", K::Switch},
    {8, "LensDistortionCenterX", K::Slider, -1, 1},
    {8, "LensDistortionCenterYEnabled", K::Switch},
    {8, "LensDistortionCenterY", K::Slider, -1, 1},
    {8, "LensDistortionScaleEnabled", K::Switch},
    {8, "LensDistortionScale", K::Slider, 0.01f, 5},
    {9, "EnableVignette", K::Switch},
    {9, "VignetteColorEnabled", K::Switch},
    {9, "VignetteColor", K::Colour},
    {9, "VignetteCenterEnabled", K::Switch},
    {9, "VignetteCenterX", K::Slider, 0, 1},
    {9, "VignetteCenterY", K::Slider, 0, 1},
    {9, "VignetteIntensityEnabled", K::Switch},
    {9, "VignetteIntensity", K::Slider, 0, 1},
    {9, "VignetteSmoothnessEnabled", K::Switch},
    {9, "VignetteSmoothness", K::Slider, 0.01f, 1},
    {9, "VignetteRoundnessEnabled", K::Switch},
    {9, "VignetteRoundness", K::Slider, 0, 1},
    {9, "VignetteRoundedEnabled", K::Switch},
    {9, "VignetteRounded", K::Switch},
};

}  // namespace

// Turns the control's name into the record's spelling and searches the record's field list for it,
// so "SkyboxTint2" finds the field "skyboxTint2". The search starts afresh on each call and is
// linear in the number of fields; nothing is cached.
PostProcessingSettings::Member RenderSettingsControl::Member() const {
  std::string member(name);
  // Only the first letter changes: "LensDistortionXMultiplier" becomes
  // "lensDistortionXMultiplier", with its inner capitals kept. The cast to unsigned char is needed
  // because tolower is undefined for negative values other than EOF, which a plain char can hold.
  member[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(member[0])));
  for (const PostProcessingSettings::Field& field : PostProcessingSettings::Fields()) {
    // The whole name has to match, case included, so "BloomIntensity" cannot land on the field for
    // "BloomIntensityEnabled", which merely begins the same way.
    if (field.name == member) return field.member;
  }
  // Reached when a row and the record disagree on a name. The message carries the control's own
  // spelling, capital first letter included, so it can be searched for in the table above.
  // Throwing here keeps a mistyped row from quietly editing some other member.
  throw VornEngine::InvalidOperationException("No render settings member for the control " + std::string(name) + ".");
}

// A view of the constant table, not a copy. The table, its names and its entry lists have static
// storage, so the span and the pointers in it stay valid for the whole run and callers need not
// keep anything alive.
std::span<const RenderSettingsControl> RenderSettingsControl::All() { return kControls; }

}  // namespace Tavrin

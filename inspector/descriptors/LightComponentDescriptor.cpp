/*
 * Lists the inspector rows of a light, in display order. It first works out the common type and,
 * where shadows apply, the common shadow mode, then appends rows by those answers through small
 * helpers that share one list. With the conditional rows shown, a spot light with soft shadows
 * gets 17 rows, an area light 7.
 */
#include "inspector/descriptors/LightComponentDescriptor.h"

#include <optional>

#include "inspector/Range.h"
#include "inspector/descriptors/DescriptorRows.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::DaRevadi {

std::vector<PropertyDescriptor> LightComponentDescriptor::GetProperties(ComponentEditor* editor,
                                                                        const Reflection::Value&) {
  using VornEngine::Light;
  using VornEngine::LightShadows;
  using VornEngine::LightType;
  const DescriptorRows rows(editor);
  std::vector<PropertyDescriptor> list;
  // A row standing for its own member, with a slider and the animation name set after construction.
  const auto slider = [&](std::string_view key, std::string_view fallback, std::string_view member, float max,
                          const char* animation, float min = 0) {
    // The same member is passed twice because no converter stands between the row and the light.
    const Reflection::MemberInfo* info = rows.Of<Light>(member);
    list.push_back(rows.Component(key, fallback, info, info));
    // These settings go to the last row of the list, so they must directly follow its push_back.
    list.back().PropertyMetadata = Reflection::Value(Range{min, max});
    list.back().AnimationPropertyName = animation;
  };
  const auto own = [&](std::string_view key, std::string_view fallback, std::string_view member) {
    const Reflection::MemberInfo* info = rows.Of<Light>(member);
    list.push_back(rows.Component(key, fallback, info, info));
  };
  const auto rebuilding = [&](std::string_view key, std::string_view fallback, std::string_view member) {
    own(key, fallback, member);
    list.back().ValueChangedCallback = ComponentDescriptorUtils::RebuildCallback(editor);
  };

  const CommonValue<LightType> type = ComponentDescriptorUtils::GetCommonValue<Light, LightType>(
      editor, [](Light& light) { return light.Type(); }, LightType::Directional);
  const bool typeKnown = type.ShowsConditionalRows();
  const bool castsShadows = typeKnown && type.Value != LightType::Area;
  // Stays empty for area lights or an unsettled type; the shadow mode is then not asked for, and
  // the test below is false without reading it.
  std::optional<CommonValue<LightShadows>> shadows;
  if (castsShadows) {
    shadows = ComponentDescriptorUtils::GetCommonValue<Light, LightShadows>(
        editor, [](Light& light) { return light.Shadows(); }, LightShadows::None);
  }
  // With mode None the Shadow Type row remains, so shadows can be turned on again, but the five
  // detail rows are left out.
  const bool shadowDetails = shadows && shadows->ShowsConditionalRows() &&
                             (shadows->Value == LightShadows::Hard || shadows->Value == LightShadows::Soft);
  const float intensityMax = QvCommon::RenderPipelineInfo::Type() == QvCommon::RPType::Cinematic ? 128000 : 8;

  list.push_back(rows.Animated("Light_Enabled", "Enabled", rows.Of<Light>("enabled"), "m_Enabled"));
  // The type decides which rows exist, so a change must rebuild the block; otherwise a point light
  // turned into a spot light would still lack its Spot Angle row.
  rebuilding("Light_Type", "Type", "type");
  if (typeKnown && (type.Value == LightType::Spot || type.Value == LightType::Point))
    list.push_back(rows.Animated("Light_Range", "Range", rows.Of<Light>("range"), "m_Range"));
  if (typeKnown && type.Value == LightType::Spot) slider("Light_SpotAngle", "Spot Angle", "spotAngle", 179, "m_SpotAngle", 1);
  list.push_back(rows.Animated("Light_Color", "Color", rows.Of<Light>("color"), "m_Color"));
  slider("Light_Intensity", "Intensity", "intensity", intensityMax, "m_Intensity");
  slider("Light_BounceIntensity", "Bounce Intensity", "bounceIntensity", 8, "m_BounceIntensity");
  if (castsShadows) rebuilding("Light_ShadowType", "Shadow Type", "shadows");
  if (shadowDetails) {
    slider("Light_Strength", "Strength", "shadowStrength", 1, "m_Strength");
    own("Light_Resolution", "Resoultion", "shadowResolution");
    slider("Light_Bias", "Bias", "shadowBias", 2, "m_Bias");
    slider("Light_NormalBias", "Normal Bias", "shadowNormalBias", 3, "m_NormalBias");
    slider("Light_ShadowNearPlane", "Shadow Near Plane", "shadowNearPlane", 10, "m_NearPlane");
  }
  // Cookie rows depend on the light type only: a point light with shadows set to None still gets
  // them.
  if (castsShadows) {
    own("Light_Cookie", "Cookie", "cookie");
    own("Light_CookieSize", "Cookie Size", "cookieSize");
  }
  own("Light_Flare", "Flare", "flare");
  own("Light_RenderMode", "Render Mode", "renderMode");
  return list;
}

}  // namespace Arbelt::DaRevadi

#pragma once
// Which objects would cast a light's shadows as its lighting is baked; stored only. The numbers are stored with
// scenes.

namespace VornEngine {

enum class LightShadowCasterMode {
  Default = 0,
  NonLightmappedOnly = 1,
  Everything = 2,
};

}  // namespace VornEngine

#pragma once
// The sculpting sample scene: a procedural sphere made sculptable, the orbiting camera (right drag turns, the wheel
// zooms), the pointer brush with its input driver, and the brush panel with its sliders and tool buttons.

namespace Carvix::Examples {

inline constexpr const char* kSculptingSceneName = "Carvix.Examples.Sculpting";

void BuildSculptingScene();

}  // namespace Carvix::Examples

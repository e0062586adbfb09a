#pragma once
// Registers the geometry and layout half of the toolkit: rectangle transforms, canvases, groups and layout
// components. Part of RegisterUITypes.

namespace VornEngine::UI {

void RegisterLayoutTypes();

}  // namespace VornEngine::UI

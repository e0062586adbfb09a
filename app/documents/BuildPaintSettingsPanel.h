#pragma once
// Makes the paint panel in code in the paint toolbar's strip ("PaintParams" when the screen made one), one row of
// controls sized for a finger that scrolls sideways: the material drop-down, the colour button (its picker opens over
// the strip), the colour sampler, the brush settings button and the focus button, then the brush settings group
// (blend mode, radius, hardness, pen pressure and depth), which the settings button shows and hides. Each control is
// named as the panel knows it. The panel sits on an object of its own that stays active. The brush object
// "PaintSphere" (the sphere brush, the painter's pointer and its touch input) starts inactive: the screen's shell
// switches it with the workspace. The materials panel fills the material drop-down: the caller hands it
// PaintMaterials.

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Tavrin {

class UIPaintSettings;

UIPaintSettings* BuildPaintSettingsPanel(VornEngine::SceneObject& paintToolbar);

}  // namespace Tavrin

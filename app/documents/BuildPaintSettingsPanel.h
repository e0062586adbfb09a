#pragma once
// Makes the paint panel in code under the paint toolbar the editing screen gives it: the material drop-down, the
// colour button with its picker, the colour sampler, the brush settings button and the focus button on the toolbar;
// the blend mode, radius, hardness, pen pressure and depth in the brush settings sub-panel (the toolbar's
// "PaintParams" when the screen made one). Each control is named as the panel knows it. The panel sits on an object
// of its own that stays active. The brush object "PaintSphere" (the sphere brush, the painter's pointer and its touch
// input) starts inactive: the screen's shell switches it with the workspace. The materials panel fills the material
// drop-down: the caller hands it PaintMaterials.

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Tavrin {

class UIPaintSettings;

UIPaintSettings* BuildPaintSettingsPanel(VornEngine::SceneObject& paintToolbar);

}  // namespace Tavrin

#pragma once
// Makes the materials panel in code under the container the editing screen gives it: the panel frame, whose
// content holds the entry drop-down, the preview, the add and delete buttons and the editing controls (name,
// colour, metallic, smoothness, blend mode, texture buttons), each control named as the panel knows it. The panel
// component sits on the container. The Texture Painting workspace's material drop-down belongs to the paint
// toolbar: the caller sets MaterialPaintIndexDropdown.

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Tavrin {

class UIMaterialSettings;

UIMaterialSettings* BuildMaterialSettingsPanel(VornEngine::SceneObject& materialsModal);

}  // namespace Tavrin

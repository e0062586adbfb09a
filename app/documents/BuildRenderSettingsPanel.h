#pragma once
// Makes the render settings panel in code: its controls under the effect menu the editing screen gives it, one
// section per render topic (lighting 0 … vignette 9, then camera and image 10) under the menu's first child's first
// child (a scroll view "Sections" over the list "List", with the menu's vertical scroll bar beside it), each control
// named as the panel knows it (colours are colour pickers), and its preview image under the preview container. The
// panel component sits on an always-active object of its own, "RenderSettings"; the scene references the builder
// cannot know (render camera, volume, light) are the caller's to set before the first frame.

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Tavrin {

class UIRenderSettings;

UIRenderSettings* BuildRenderSettingsPanel(VornEngine::SceneObject& postEffectMenu,
                                           VornEngine::SceneObject& renderPreview);

}  // namespace Tavrin

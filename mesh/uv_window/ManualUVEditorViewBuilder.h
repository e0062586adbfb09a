#pragma once
// Makes the UV window as the window's code expects to find it: the window with its view root, a camera drawing into
// a render texture shown in that root, the preview plane, the textures drop-down (hidden until there are
// textures), and the scene object with the window's scene camera component, its three handles, its box selection
// and the UV scene component. Everything is bound to the new window before it wakes.

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::PlykitIntegration {

class ManualUVEditorView;

class ManualUVEditorViewBuilder {
 public:
  static constexpr const char* WindowName = "ManualUVEditor";

  // The window under the parent (an interface element of the editor's canvas), active.
  static ManualUVEditorView* Build(VornEngine::UI::RectTransform* parent);
};

}  // namespace Arbelt::PlykitIntegration

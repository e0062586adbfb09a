#pragma once
// Builds the inspector's own controls in code on the standard controls, as the program holds no scene data.

namespace VornEngine {
class SceneObject;
}

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::QvCommon {
class IWindowManager;
}

namespace Arbelt::DaRevadi {

class AddComponentControl;
class InspectorView;

class InspectorTemplates {
 public:
  // The add-component drop-down under the parent: a package drop-down whose pop-up holds the filter field above a
  // virtualizing tree view used as a flat list. Closed, the drop-down's object has two children; open, three.
  static AddComponentControl* CreateAddComponentControl(VornEngine::UI::RectTransform* parent);
  // The inspector window's content as a template: the window with the panel its object editor goes in.
  static InspectorView* CreateInspectorContent();
  // What an editor scene needs for the inspector: the editors map and the layers loader, on the object.
  static void AddInspectorServices(VornEngine::SceneObject& host);
  // Makes the window manager create inspector windows from this program's content.
  static void OverrideInspectorWindow(QvCommon::IWindowManager& windows);
};

}  // namespace Arbelt::DaRevadi

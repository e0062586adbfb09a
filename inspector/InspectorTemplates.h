#pragma once
// Builds the inspector's own controls in code on the standard controls, as the program holds no scene data.

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::DaRevadi {

class AddComponentControl;

class InspectorTemplates {
 public:
  // The add-component drop-down under the parent: a package drop-down whose pop-up holds the filter field above a
  // virtualizing tree view used as a flat list. Closed, the drop-down's object has two children; open, three.
  static AddComponentControl* CreateAddComponentControl(VornEngine::UI::RectTransform* parent);
};

}  // namespace Arbelt::DaRevadi

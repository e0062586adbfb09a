#pragma once
// Finding the label of a control: plain component queries over the object and its descendants, depth first.

namespace VornEngine {
class SceneObject;
}

namespace VornEngine::UI {

class Graphic;

class TextLookup {
 public:
  // The first text of either kind (toolkit Text or package Vesk_Text) on the object or below it.
  static Graphic* FirstText(const VornEngine::SceneObject& object, bool includeInactive = false);
  // The first toolkit Text on the object or below it, else the first package text.
  static Graphic* ToolkitTextElsePackageText(const VornEngine::SceneObject& object, bool includeInactive = false);
};

}  // namespace VornEngine::UI

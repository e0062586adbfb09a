#pragma once
// A page of rows that reads from the top and scrolls once its rows outgrow it, as a tool window's faces are laid out.

namespace VornEngine {
class SceneObject;
}
namespace VornEngine::UI {
class RectTransform;
class ScrollRect;
}  // namespace VornEngine::UI

namespace Arbelt::UIControls {

class PageColumn {
 public:
  // A vertical scroll view named `name`, filling the parent, whose content is a stacked column (below) as tall as its
  // rows: the page's rows go under its Content().
  static VornEngine::UI::ScrollRect* Create(VornEngine::UI::RectTransform& parent, const char* name);
  // The object's shown children stacked from its top at their own heights across its width: a hidden one leaves no
  // gap. A column inside another is given its height by its maker (a size fitter on both measures the inner one
  // after the outer one has placed it).
  static void Stack(VornEngine::SceneObject& column);
};

}  // namespace Arbelt::UIControls

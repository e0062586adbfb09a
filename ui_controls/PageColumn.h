#pragma once
// A page of rows that reads from the top and scrolls once its rows outgrow it, as a tool window's faces are laid out,
// and the parts its rows are made of.

namespace VornEngine {
class Component;
class SceneObject;
class Transform;
}  // namespace VornEngine
namespace VornEngine::UI {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace VornEngine::UI

namespace Arbelt::UIControls {

class PageColumn {
 public:
  // A fingertip: the height of a page's rows.
  static constexpr float RowHeight = 36.0f;

  // A vertical scroll view named `name`, filling the parent, whose content is a stacked column (below) as tall as its
  // rows: the page's rows go under its Content().
  static VornEngine::UI::ScrollRect* Create(VornEngine::UI::RectTransform& parent, const char* name);
  // The object's shown children stacked from its top at their own heights across its width: a hidden one leaves no
  // gap. A column inside another is given its height by its maker (a size fitter on both measures the inner one
  // after the outer one has placed it).
  static void Stack(VornEngine::SceneObject& column);

  // The column given the summed heights of its rows.
  static void FitToRows(VornEngine::SceneObject& column);

  // An empty row of the given height (its width the column's) under the parent.
  static VornEngine::SceneObject* Row(VornEngine::Transform& parent, const char* name, float height = RowHeight);
  // The factory's button with its caption, named, a row high.
  static VornEngine::UI::Button* Button(VornEngine::Transform& parent, const char* name, const char* caption);
  // Spans the part over its parent's height, from one fraction of the parent's width to another.
  static void Span(VornEngine::Component& part, float left, float right);
};

}  // namespace Arbelt::UIControls

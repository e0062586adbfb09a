#pragma once
// What a rectangle asks of the layout that places it: minimum, preferred and flexible sizes per axis (negative:
// no opinion) and a priority (the highest priority with an opinion wins). The calculate calls run before the
// sizes are read, widths before heights.

namespace VornEngine::UI {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  virtual int LayoutPriority() const = 0;
};

}  // namespace VornEngine::UI

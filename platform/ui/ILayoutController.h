#pragma once
// A component that sets rectangles during a layout rebuild: widths first, then heights.

namespace VornEngine::UI {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace VornEngine::UI

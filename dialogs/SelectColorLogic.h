#pragma once
// What the colour picker dialog's two forms share: the frame's captions and when two colours count as one.

#include <string>

#include "platform/engine/Color.h"

namespace VornEngine::UI {
class ColorPicker;
class RectTransform;
}  // namespace VornEngine::UI

namespace Arbelt::DaRevadi {

class SelectColorLogic {
 public:
  SelectColorLogic() = delete;
  // The frame's OK ("Select") and Cancel captions, localised.
  static std::string OkText();
  static std::string CancelText();
  // The sum of the squared component differences is below 1e-10: a picker's round trip through its hue, saturation
  // and value must not count as a change.
  static bool IsSameColor(const VornEngine::Color& a, const VornEngine::Color& b);
  // The picker at its own size in the middle of the content, however the window is sized. Made for each dialog as
  // it is created, never kept in a template: a picker copied from one would neither hear its parts nor own its
  // textures.
  static VornEngine::UI::ColorPicker* AddPicker(VornEngine::UI::RectTransform& content);
};

}  // namespace Arbelt::DaRevadi

#include "ui_controls/MultiToggleLayer.h"

namespace Arbelt::UIControls {

VornEngine::UI::RectTransform* MultiToggleLayer::Rect() const {
  return dynamic_cast<VornEngine::UI::RectTransform*>(Transform());
}

}  // namespace Arbelt::UIControls

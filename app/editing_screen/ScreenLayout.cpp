#include "app/editing_screen/ScreenLayout.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Tavrin {

void ScreenLayout::Place(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 anchorMin,
                         VornEngine::Vector2 anchorMax, VornEngine::Vector2 pivot, VornEngine::Vector2 position,
                         VornEngine::Vector2 size) {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

void ScreenLayout::SizeControl(VornEngine::Component& control, float width, float height) {
  static_cast<VornEngine::UI::RectTransform*>(control.Transform())->SetSizeDelta({width, height});
  for (VornEngine::UI::Text* text : control.SceneObject()->GetComponentsInChildren<VornEngine::UI::Text>(true)) {
    text->SetFontSize(static_cast<int>(kLabelSize));
  }
}

void ScreenLayout::Pin(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 at, VornEngine::Vector2 position,
                       VornEngine::Vector2 size) {
  Place(rect, at, at, at, position, size);
}

}  // namespace Tavrin

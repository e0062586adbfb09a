/*
 * Holds the captions, the colour comparison and the picker's placement as stateless functions.
 */
#include "dialogs/SelectColorLogic.h"

#include "dialogs/SaveToFolder.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::DaRevadi {

std::string SelectColorLogic::OkText() { return LocalizedText("ID_DaRevadi_SelectColorDialog_Select", "Select"); }

std::string SelectColorLogic::CancelText() { return LocalizedText("ID_DaRevadi_SelectColorDialog_Cancel", "Cancel"); }

bool SelectColorLogic::IsSameColor(const VornEngine::Color& a, const VornEngine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Alpha counts like the other components. A difference of 0.000005 in one component gives
  // 2.5e-11, the same colour; 0.00002 gives 4e-10, a change.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

VornEngine::UI::ColorPicker* SelectColorLogic::AddPicker(VornEngine::UI::RectTransform& content) {
  VornEngine::UI::ColorPicker* picker = VornEngine::UI::UIFactory::CreateColorPicker(&content);
  auto* rect = static_cast<VornEngine::UI::RectTransform*>(picker->Transform());
  // With both anchors on the same point the size delta is the picker's own size, 320 by 270;
  // anchors set apart would add the content's size to it.
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({320, 270});
  rect->SetAnchoredPosition({0, 0});
  return picker;
}

}  // namespace Arbelt::DaRevadi

#include "ui_controls/UIMenuStyle.h"

#include "ui_controls/MainMenuButton.h"
#include "ui_controls/MenuItem.h"
#include "ui_controls/UIStyle.h"

namespace Arbelt::UIControls {

void UIMenuStyle::ApplyMainButtonColor(const UIStyle& style, const VornEngine::Color& normal,
                                       const VornEngine::Color& pointerOver, const VornEngine::Color& focused) {
  auto* button = style.GetComponent<MainMenuButton>();
  if (!button) return;
  button->SetNormalColor(normal);
  button->SetPointerOverColor(pointerOver);
  button->SetFocusedColor(focused);
}

void UIMenuStyle::ApplyMenuItemColor(const UIStyle& style, const VornEngine::Color& selection,
                                     const VornEngine::Color& text, const VornEngine::Color& disabledSelection,
                                     const VornEngine::Color& disabledText) {
  auto* row = style.GetComponent<MenuItem>();
  if (!row) return;
  row->SelectionColor = selection;
  row->TextColor = text;
  row->DisabledSelectionColor = disabledSelection;
  row->DisableTextColor = disabledText;
}

}  // namespace Arbelt::UIControls

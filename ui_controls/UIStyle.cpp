#include "ui_controls/UIStyle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vesk_InputField.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::UIControls {

using VornEngine::Color;
using namespace VornEngine::UI;

namespace {

ColorBlock Recoloured(ColorBlock block, const Color& normal, const Color& highlighted, const Color& pressed,
                      const Color& disabled, const Color& selected) {
  block.SetNormalColor(normal);
  block.SetHighlightedColor(highlighted);
  block.SetPressedColor(pressed);
  block.SetDisabledColor(disabled);
  block.SetSelectedColor(selected);
  return block;
}

template <class Field>
void ColourField(Field& field, const Color& normal, const Color& highlighted, const Color& pressed,
                 const Color& disabled, const Color& selected) {
  field.SetColors(Recoloured(field.Colors(), normal, highlighted, pressed, disabled, highlighted));
  field.SetSelectionColor(selected);
}

}  // namespace

void UIStyle::ApplyImageColor(const Color& color) const {
  if (Image* image = GetComponent<Image>()) image->SetColor(color);
}

void UIStyle::ApplyOutlineColor(const Color& color) const {
  Outline* outline = GetComponent<Outline>();
  if (!outline) return;
  outline->SetEffectColor(color);
  if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void UIStyle::ApplyTextColor(const Color& color) const {
  if (Vesk_Text* packageText = GetComponent<Vesk_Text>()) {
    packageText->SetColor(color);
  } else if (Text* text = GetComponent<Text>()) {
    text->SetColor(color);
  }
}

void UIStyle::ApplySelectableColor(const Color& normal, const Color& highlighted, const Color& pressed,
                                   const Color& disabled, const Color& selected) const {
  if (Selectable* selectable = GetComponent<Selectable>()) {
    selectable->SetColors(Recoloured(selectable->Colors(), normal, highlighted, pressed, disabled, selected));
  }
}

void UIStyle::ApplyInputFieldColor(const Color& normal, const Color& highlighted, const Color& pressed,
                                   const Color& disabled, const Color& selected) const {
  if (Vesk_InputField* packageField = GetComponent<Vesk_InputField>()) {
    ColourField(*packageField, normal, highlighted, pressed, disabled, selected);
  } else if (InputField* field = GetComponent<InputField>()) {
    ColourField(*field, normal, highlighted, pressed, disabled, selected);
  }
}

}  // namespace Arbelt::UIControls

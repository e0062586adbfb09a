#include "app/editing_screen/GrownDialog.h"

#include <algorithm>
#include <cmath>

#include "app/editing_screen/ScreenLayout.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Tavrin {

namespace UI = VornEngine::UI;

GrownDialog::GrownDialog(UI::RectTransform& dialog)
    : m_dialog(&dialog), m_builtHeight(dialog.SizeDelta().y), m_built(dialog) {}

void GrownDialog::LayOut(float labelSize, float width, float room) {
  UI::RectTransform* dialog = m_dialog.Get();
  if (dialog == nullptr) return;
  // From the built look each time, so that growing again or going back needs nothing else kept; the dialog's own
  // width is the orientation's.
  m_built.GiveBack();
  // What a layout group places (the shape details' rows and buttons) was kept before it ever ran, under other
  // anchors: given back so, it stood in a narrow column at the dialog's corner until the group placed it again.
  UI::LayoutRebuilder::MarkLayoutForRebuild(*dialog);
  dialog->SetSizeDelta({width, std::min(m_builtHeight, room)});
  if (!(labelSize > ScreenLayout::kLabelSize)) return;
  const int least = static_cast<int>(std::ceil(labelSize));
  for (UI::Text* text : m_built.Texts()) {
    const int font = std::max(text->FontSize(), least);
    text->SetFontSize(font);
    // A label fitted to its control (a button's) fits between sizes that must grow with it.
    if (text->ResizeTextForBestFit()) {
      text->SetResizeTextMinSize(font);
      text->SetResizeTextMaxSize(font);
    }
    // Where one line no longer fits the control, the label breaks between its words.
    const float room = static_cast<UI::RectTransform*>(text->Transform())->Rect().width;
    if (text->GetText().find(' ') != std::string::npos && text->PreferredWidth() > room) {
      text->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Wrap);
    }
  }
  // The dialog's own labels, top down: each as high as its lines, what lies under it from the top as much lower.
  std::vector<UI::Text*> own;
  for (int i = 0; i < dialog->ChildCount(); ++i) {
    auto* text = dialog->GetChild(i)->SceneObject()->GetComponent<UI::Text>();
    if (text != nullptr) own.push_back(text);
  }
  const auto rectOf = [](const UI::Text* text) { return static_cast<UI::RectTransform*>(text->Transform()); };
  std::sort(own.begin(), own.end(), [&](const UI::Text* a, const UI::Text* b) {
    return rectOf(a)->AnchoredPosition().y > rectOf(b)->AnchoredPosition().y;
  });
  float lower = 0;
  for (UI::Text* text : own) {
    UI::RectTransform& rect = *rectOf(text);
    const bool fromTop = rect.AnchorMin().y == 1 && rect.AnchorMax().y == 1;
    if (fromTop) rect.SetAnchoredPosition({rect.AnchoredPosition().x, rect.AnchoredPosition().y - lower});
    const float grow = std::max(0.0f, std::ceil(text->PreferredHeight()) - rect.SizeDelta().y);
    rect.SetSizeDelta({rect.SizeDelta().x, rect.SizeDelta().y + grow});
    lower += grow;
  }
  dialog->SetSizeDelta({width, std::min(m_builtHeight + lower, room)});
}

}  // namespace Tavrin

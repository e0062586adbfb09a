/*
 * Takes a snapshot of sizes, positions and font settings under one root, and writes it back on
 * request. The snapshot is taken once, in the constructor, so it must be built before anything
 * resizes those elements. Entries are held through Ref, and one whose element is gone is skipped.
 * GiveBack changes nothing in the snapshot, so it can be called again after each later resize.
 */
#include "app/editing_screen/BuiltLook.h"

#include "platform/engine/SceneObject.h"

namespace Tavrin {

namespace UI = VornEngine::UI;

BuiltLook::BuiltLook(UI::RectTransform& root) {
  for (UI::RectTransform* rect : root.SceneObject()->GetComponentsInChildren<UI::RectTransform>(true)) {
    if (rect != &root) m_rects.push_back({rect, rect->SizeDelta(), rect->AnchoredPosition()});
  }
  for (UI::Text* text : root.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    m_texts.push_back(
        {text, text->FontSize(), text->ResizeTextMinSize(), text->ResizeTextMaxSize(), text->HorizontalOverflow()});
  }
}

void BuiltLook::GiveBack() const {
  for (const BuiltRect& built : m_rects) {
    if (UI::RectTransform* rect = built.rect.Get()) {
      rect->SetSizeDelta(built.size);
      rect->SetAnchoredPosition(built.position);
    }
  }
  for (const BuiltText& built : m_texts) {
    if (UI::Text* text = built.text.Get()) {
      text->SetFontSize(built.font);
      text->SetResizeTextMinSize(built.least);
      text->SetResizeTextMaxSize(built.most);
      text->SetHorizontalOverflow(built.overflow);
    }
  }
}

std::vector<UI::Text*> BuiltLook::Texts() const {
  std::vector<UI::Text*> texts;
  for (const BuiltText& built : m_texts) {
    if (UI::Text* text = built.text.Get()) texts.push_back(text);
  }
  return texts;
}

}  // namespace Tavrin

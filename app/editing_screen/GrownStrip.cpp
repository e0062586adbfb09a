#include "app/editing_screen/GrownStrip.h"

#include <algorithm>
#include <cmath>

#include "app/editing_screen/GrownBar.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ToolbarGrid.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;
using L = ScreenLayout;

UI::RectTransform& RectOf(VornEngine::Transform& transform) { return static_cast<UI::RectTransform&>(transform); }

// A control's caption: the first label among its own parts (a drop-down's list, under its template, has others).
UI::Text* CaptionOf(VornEngine::Transform& control) {
  for (int i = 0; i < control.ChildCount(); ++i) {
    if (auto* text = control.GetChild(i)->SceneObject()->GetComponent<UI::Text>()) return text;
  }
  return nullptr;
}

// The room a centred caption gives up on each side to a picture pinned at the control's left end over it (the
// brush colour's swatch): as much as the picture reaches in.
float SwatchRoom(VornEngine::Transform& control, const UI::Text& caption) {
  const UI::RectTransform& captionRect = RectOf(*caption.Transform());
  float room = 0;
  for (int i = 0; i < control.ChildCount(); ++i) {
    VornEngine::Transform* part = control.GetChild(i);
    const UI::RectTransform& rect = RectOf(*part);
    if (part == caption.Transform() || !part->SceneObject()->ActiveSelf() ||
        part->SceneObject()->GetComponent<UI::Image>() == nullptr || rect.AnchorMin().x != 0 ||
        rect.AnchorMax().x != 0) {
      continue;
    }
    const float reach = rect.AnchoredPosition().x + rect.SizeDelta().x * (1 - rect.Pivot().x);
    if (reach > captionRect.OffsetMin().x) room = std::max(room, reach - captionRect.OffsetMin().x);
  }
  return room;
}

// A label, or a control whose caption grew, as much wider as its words need on one line at this size; a caption in a
// band under an icon as high as its line.
void Widen(VornEngine::Transform& part, float labelSize) {
  UI::RectTransform& rect = RectOf(part);
  const float line = std::ceil(labelSize * ToolbarGrid::kLineHeight);
  const auto needed = [labelSize](const UI::Text& text) {
    return std::ceil(text.PreferredWidthOf(text.GetText()) * labelSize / static_cast<float>(std::max(1, text.FontSize())) +
                     2 * GrownBar::kRowLabelPad);
  };
  if (const UI::Text* label = part.SceneObject()->GetComponent<UI::Text>()) {
    if (!label->GetText().empty()) rect.SetSizeDelta({std::max(rect.SizeDelta().x, needed(*label)), rect.SizeDelta().y});
    return;
  }
  UI::Text* caption = CaptionOf(part);
  if (caption == nullptr || caption->GetText().empty()) return;
  UI::RectTransform& band = RectOf(*caption->Transform());
  const float extra = needed(*caption) + 2 * SwatchRoom(part, *caption) - band.Rect().width;
  if (extra > 0) rect.SetSizeDelta({rect.SizeDelta().x + std::ceil(extra), rect.SizeDelta().y});
  if (auto* icon = static_cast<UI::RectTransform*>(part.Find("Icon")); icon != nullptr && band.AnchorMax().y == 0) {
    const float high = std::max(band.SizeDelta().y, line);
    band.SetSizeDelta({band.SizeDelta().x, high});
    icon->SetOffsetMin({icon->OffsetMin().x, high});
  }
}

}  // namespace

GrownStrip::GrownStrip(UI::RectTransform& strip) : m_strip(&strip), m_built(strip) {}

void GrownStrip::LayOut(float labelSize) {
  UI::RectTransform* strip = m_strip.Get();
  if (strip == nullptr) return;
  // From the built look each time, so that growing again or going back needs nothing else kept.
  m_built.GiveBack();
  const UI::ScrollRect* scroll = strip->SceneObject()->GetComponentInChildren<UI::ScrollRect>(true);
  UI::RectTransform* row = scroll ? scroll->Content() : nullptr;
  if (row == nullptr) return;
  if (labelSize > L::kLabelSize) {
    const int font = static_cast<int>(std::ceil(labelSize));
    for (UI::Text* text : m_built.Texts()) {
      text->SetFontSize(std::max(text->FontSize(), font));
      if (text->ResizeTextForBestFit()) {
        text->SetResizeTextMinSize(text->FontSize());
        text->SetResizeTextMaxSize(text->FontSize());
      }
      text->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
    }
    // The row's parts, and the parts of a group in it (the brush states, the brush settings) whose width is theirs.
    for (int i = 0; i < row->ChildCount(); ++i) {
      VornEngine::Transform* part = row->GetChild(i);
      if (part->SceneObject()->GetComponent<UI::HorizontalLayoutGroup>() == nullptr) {
        Widen(*part, labelSize);
        continue;
      }
      for (int j = 0; j < part->ChildCount(); ++j) Widen(*part->GetChild(j), labelSize);
      L::FitToParts(RectOf(*part));
    }
  }
  UI::LayoutRebuilder::MarkLayoutForRebuild(*row);
}

}  // namespace Tavrin

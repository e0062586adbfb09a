#include "app/editing_screen/GrownMenu.h"

#include <algorithm>
#include <cmath>

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ToolbarGrid.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

namespace UI = VornEngine::UI;

void GrownMenu::LayOut(UI::RectTransform& menu, float labelSize, float builtWidth, float room) {
  const float now = menu.SizeDelta().x;
  if (!(now > 0)) return;
  const bool grown = labelSize > ScreenLayout::kLabelSize;
  const float wanted =
      grown ? std::max(builtWidth, std::min(builtWidth * labelSize / ScreenLayout::kLabelSize, room)) : builtWidth;
  // From the widths it has now, so that growing again or going back needs nothing kept; in whole units, since the
  // built widths are whole and going back must give them exactly.
  const float ratio = wanted / now;
  const auto widen = [ratio](UI::RectTransform& rect) {
    // One stretched across its parent follows it.
    if (rect.AnchorMin().x != rect.AnchorMax().x) return;
    rect.SetSizeDelta({std::round(rect.SizeDelta().x * ratio), rect.SizeDelta().y});
  };
  widen(menu);
  for (int i = 0; i < menu.ChildCount(); ++i) {
    auto& row = static_cast<UI::RectTransform&>(*menu.GetChild(i));
    widen(row);
    // A row of controls: each of them too. A control's own parts (a toggle's box) keep their size.
    if (row.SceneObject()->GetComponent<UI::HorizontalLayoutGroup>() == nullptr) continue;
    for (int j = 0; j < row.ChildCount(); ++j) widen(static_cast<UI::RectTransform&>(*row.GetChild(j)));
  }
  const int font = static_cast<int>(grown ? std::ceil(labelSize) : ScreenLayout::kLabelSize);
  const float line = std::max(kLabelHeight, std::ceil(static_cast<float>(font) * ToolbarGrid::kLineHeight));
  for (UI::Text* text : menu.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    text->SetFontSize(font);
    // A label fitted to its control (a bar button's) fits between sizes that must grow with it.
    if (text->ResizeTextForBestFit()) {
      text->SetResizeTextMinSize(grown ? font : static_cast<int>(ScreenLayout::kMinLabelSize));
      text->SetResizeTextMaxSize(font);
    }
    // A button's label in a band under its icon: the band as high as the grown line, the icon above it.
    auto* band = static_cast<UI::RectTransform*>(text->Transform());
    auto* icon = band->Parent() ? static_cast<UI::RectTransform*>(band->Parent()->Find("Icon")) : nullptr;
    if (icon != nullptr && band->AnchorMax().y == 0) {
      const float high = grown ? std::max(ScreenLayout::kLabelBand, line) : ScreenLayout::kLabelBand;
      band->SetSizeDelta({band->SizeDelta().x, high});
      icon->SetOffsetMin({icon->OffsetMin().x, high});
    }
    // A label of its own in the menu or a row; a control's caption is as high as the control.
    const VornEngine::Transform* parent = text->Transform()->Parent();
    if (parent == &menu ||
        (parent != nullptr && parent->SceneObject()->GetComponent<UI::HorizontalLayoutGroup>() != nullptr)) {
      auto* rect = static_cast<UI::RectTransform*>(text->Transform());
      rect->SetSizeDelta({rect->SizeDelta().x, line});
    }
  }
}

bool GrownMenu::Holds(UI::RectTransform& menu) {
  // The menu may be closed: its labels shown once it opens are those active under it.
  const auto shown = [&menu](const VornEngine::Transform* part) {
    for (; part != nullptr && part != &menu; part = part->Parent()) {
      if (!part->SceneObject()->ActiveSelf()) return false;
    }
    return true;
  };
  for (UI::Text* text : menu.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    if (text->GetText().empty() || !shown(text->Transform())) continue;
    // As the text lays itself out in its place now: every line shown, none wider than the place.
    const UI::TextLayout& layout = text->Layout();
    if (layout.truncated || layout.visibleLineCount != layout.LineCount()) return false;
    const float width = static_cast<UI::RectTransform*>(text->Transform())->Rect().width;
    for (const UI::TextLineInfo& line : layout.lines) {
      if (line.width > width + 0.5f) return false;
    }
  }
  return true;
}

void GrownMenu::RowsSplit::Split(UI::RectTransform& menu) {
  Join();
  std::vector<UI::RectTransform*> rows;
  for (int i = 0; i < menu.ChildCount(); ++i) rows.push_back(static_cast<UI::RectTransform*>(menu.GetChild(i)));
  for (UI::RectTransform* row : rows) {
    const auto* group = row->SceneObject()->GetComponent<UI::HorizontalLayoutGroup>();
    if (group == nullptr || row->ChildCount() < 2) continue;
    // Only controls side by side: a label before its field stays with it.
    std::vector<UI::RectTransform*> controls;
    for (int i = 0; i < row->ChildCount(); ++i) controls.push_back(static_cast<UI::RectTransform*>(row->GetChild(i)));
    if (std::any_of(controls.begin(), controls.end(), [](const UI::RectTransform* control) {
          return control->SceneObject()->GetComponent<UI::Selectable>() == nullptr;
        })) {
      continue;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      UI::RectTransform& control = *controls[i];
      Moved moved{&control, row, nullptr, control.GetSiblingIndex(), control.SizeDelta()};
      if (i > 0) {
        // A row like the first, right under the rows before it.
        auto* own = VornEngine::SceneObject::Create(row->SceneObject()->Name() + " " + control.SceneObject()->Name())
                        ->AddComponent<UI::RectTransform>();
        own->SetParent(&menu, false);
        own->SetSiblingIndex(row->GetSiblingIndex() + static_cast<int>(i));
        own->SetSizeDelta(row->SizeDelta());
        auto* layout = own->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
        layout->SetChildControlWidth(group->ChildControlWidth());
        layout->SetChildControlHeight(group->ChildControlHeight());
        layout->SetChildForceExpandWidth(group->ChildForceExpandWidth());
        layout->SetChildForceExpandHeight(group->ChildForceExpandHeight());
        layout->SetChildAlignment(group->ChildAlignment());
        control.SetParent(own, false);
        moved.row = own;
      }
      control.SetSizeDelta({row->SizeDelta().x, control.SizeDelta().y});
      m_moved.push_back(moved);
    }
  }
}

void GrownMenu::RowsSplit::Join() {
  for (auto moved = m_moved.rbegin(); moved != m_moved.rend(); ++moved) {
    UI::RectTransform* control = moved->control.Get();
    UI::RectTransform* from = moved->from.Get();
    if (control != nullptr && from != nullptr) {
      control->SetParent(from, false);
      control->SetSiblingIndex(moved->index);
      control->SetSizeDelta(moved->size);
    }
    if (UI::RectTransform* row = moved->row.Get()) VornEngine::Object::DestroyImmediate(row->SceneObject());
  }
  m_moved.clear();
}

void GrownMenu::InColumns(UI::RectTransform& menu, int columns, float oneColumn) {
  VornEngine::SceneObject& object = *menu.SceneObject();
  auto* column = object.GetComponent<UI::VerticalLayoutGroup>();
  auto* grid = object.GetComponent<UI::GridLayoutGroup>();
  if (column == nullptr || menu.ChildCount() == 0 || (columns <= 1 && grid == nullptr)) return;
  int rows = 0;
  for (int i = 0; i < menu.ChildCount(); ++i) rows += menu.GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
  const VornEngine::Vector2 row = static_cast<UI::RectTransform&>(*menu.GetChild(0)).SizeDelta();
  columns = std::max(1, columns);
  const int down = (rows + columns - 1) / columns;
  if (columns > 1 && grid == nullptr) {
    grid = object.AddComponent<UI::GridLayoutGroup>();
    grid->SetPadding(column->Padding());
    grid->SetSpacing({kColumnGap, kSpacing});
    grid->SetStartAxis(UI::GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetChildAlignment(UI::TextAnchor::UpperCenter);
  }
  column->SetEnabled(columns == 1);
  grid->SetEnabled(columns > 1);
  grid->SetCellSize(row);
  grid->SetConstraintCount(down);
  // One column's height is as built: a row and the spacing under it each.
  const float high = static_cast<float>(down) * (row.y + kSpacing) + 2 * kPadding;
  const float across =
      static_cast<float>(columns) * (oneColumn - 2 * kPadding) + static_cast<float>(columns - 1) * kColumnGap + 2 * kPadding;
  menu.SetSizeDelta({across, high});
}

}  // namespace Tavrin

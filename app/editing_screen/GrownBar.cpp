#include "app/editing_screen/GrownBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/ToolbarGrid.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;
using L = ScreenLayout;
using VornEngine::Vector2;

float WidthAt(const UI::Text& label, std::string_view text, float size) {
  return label.PreferredWidthOf(text) * size / static_cast<float>(std::max(1, label.FontSize()));
}

struct Parts {
  UI::RectTransform* control;
  UI::Text* label;
  // An icon stacked over the label's band ("Icon"), or one pinned at the control's top over a label that fills it.
  UI::RectTransform* icon;
  bool pinnedIcon;
};

Parts PartsOf(VornEngine::Transform& child) {
  Parts parts{static_cast<UI::RectTransform*>(&child), child.SceneObject()->GetComponentInChildren<UI::Text>(true),
              static_cast<UI::RectTransform*>(child.Find("Icon")), false};
  if (parts.icon == nullptr) {
    parts.icon = static_cast<UI::RectTransform*>(child.Find("Image"));
    parts.pinnedIcon = parts.icon != nullptr;
  }
  return parts;
}

// The room the control keeps above its label: an icon pinned to its top takes its height and inset.
float PinnedRoom(const UI::RectTransform& icon) { return icon.SizeDelta().y - icon.AnchoredPosition().y; }

}  // namespace

Vector2 GrownBar::LayOut(UI::RectTransform& bar, float labelSize, Vector2 built, Run run) {
  const bool grown = labelSize > L::kLabelSize;
  // The room kept beside a column's label grows with it: in a small window's few pixels a unit, the built pad is a
  // pixel, and the letters stood against their control's sides.
  const float pad = ToolbarGrid::kLabelPad * (grown ? labelSize / L::kLabelSize : 1.0f);
  const float rowPad = kRowLabelPad;
  float columnWidth = built.x;
  if (grown && run == Run::Column) {
    for (int i = 0; i < bar.ChildCount(); ++i) {
      const Parts parts = PartsOf(*bar.GetChild(i));
      if (parts.label) columnWidth = std::max(columnWidth, std::ceil(ToolbarGrid::WidestWord(*parts.label, labelSize) + 2 * pad));
    }
  }
  Vector2 size{0, 0};
  for (int i = 0; i < bar.ChildCount(); ++i) {
    const Parts parts = PartsOf(*bar.GetChild(i));
    Vector2 control = built;
    if (UI::Text* label = parts.label) {
      auto& band = static_cast<UI::RectTransform&>(*label->Transform());
      // Stacked by geometry, not by name: the select-hidden eye keeps the shell's name "Image" over a label band.
      const bool stacked = parts.icon && band.AnchorMax().y == 0;
      const bool iconAlone = grown && run == Run::Icons && stacked;
      label->SetEnabled(!iconAlone);
      if (iconAlone) {
        parts.icon->SetOffsetMin({parts.icon->OffsetMin().x, -parts.icon->OffsetMax().y});
      } else if (!grown) {
        label->SetFontSize(static_cast<int>(L::kLabelSize));
        label->SetResizeTextMinSize(static_cast<int>(L::kMinLabelSize));
        label->SetResizeTextMaxSize(static_cast<int>(L::kLabelSize));
        label->SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
        if (stacked) {
          band.SetSizeDelta({band.SizeDelta().x, L::kLabelBand});
          parts.icon->SetOffsetMin({parts.icon->OffsetMin().x, L::kLabelBand});
        }
      } else {
        label->SetFontSize(static_cast<int>(labelSize));
        label->SetResizeTextMinSize(static_cast<int>(labelSize));
        label->SetResizeTextMaxSize(static_cast<int>(labelSize));
        if (run == Run::Row || run == Run::Icons) {
          control.x = std::max(built.x, std::ceil(WidthAt(*label, label->GetText(), labelSize) + 2 * rowPad));
        } else if (run == Run::WrappedRow) {
          control.x = std::max(built.x, std::ceil(ToolbarGrid::WidestWord(*label, labelSize) + 2 * rowPad));
        } else {
          control.x = columnWidth;
        }
        const int lines = label->GetText().empty() ? 1 : ToolbarGrid::LinesAt(*label, labelSize, control.x - 2 * pad);
        label->SetHorizontalOverflow(lines > 1 ? UI::Text::HorizontalWrapMode::Wrap
                                               : UI::Text::HorizontalWrapMode::Overflow);
        const float lineBand = std::ceil(static_cast<float>(lines) * labelSize * ToolbarGrid::kLineHeight);
        if (stacked) {
          band.SetSizeDelta({band.SizeDelta().x, lineBand});
          parts.icon->SetOffsetMin({parts.icon->OffsetMin().x, lineBand});
          control.y = run == Run::Row || run == Run::Icons ? built.y : std::max(built.y, lineBand + kIconRoom);
        } else {
          control.y = std::max(built.y, lineBand + (parts.pinnedIcon ? PinnedRoom(*parts.icon) : 2 * pad));
        }
      }
    } else if (run == Run::Column) {
      control.x = columnWidth;
    }
    parts.control->SetSizeDelta(control);
    if (!parts.control->SceneObject()->ActiveSelf()) continue;
    if (run == Run::Column) {
      size = {std::max(size.x, control.x), size.y + control.y};
    } else {
      size = {size.x + control.x, std::max(size.y, control.y)};
    }
  }
  // A wrapped row's controls stand as high as its tallest, their labels' bands as high as its most lines, so that
  // their icons stand alike above them.
  if (grown && run == Run::WrappedRow) {
    const float band = size.y - kIconRoom;
    for (int i = 0; i < bar.ChildCount(); ++i) {
      const Parts parts = PartsOf(*bar.GetChild(i));
      parts.control->SetSizeDelta({parts.control->SizeDelta().x, size.y});
      if (parts.label == nullptr || parts.icon == nullptr) continue;
      auto& labelBand = static_cast<UI::RectTransform&>(*parts.label->Transform());
      if (labelBand.AnchorMax().y != 0) continue;
      labelBand.SetSizeDelta({labelBand.SizeDelta().x, band});
      parts.icon->SetOffsetMin({parts.icon->OffsetMin().x, band});
    }
  }
  return size;
}

}  // namespace Tavrin

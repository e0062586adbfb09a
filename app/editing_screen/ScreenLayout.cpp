#include "app/editing_screen/ScreenLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;

UI::RectTransform* Child(const VornEngine::Component& component, const char* name) {
  return static_cast<UI::RectTransform*>(component.Transform()->Find(name));
}

// The scroll bar's height under a strip's row; the row's controls stand above it.
constexpr float kStripBar = 12;

float Luminance(const VornEngine::Color& c) {
  const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// A picture that hides most of what lies behind it.
bool Covers(const UI::Graphic* graphic) {
  return graphic != nullptr && graphic->Enabled() && graphic->Color().a >= 0.5f &&
         dynamic_cast<const UI::Text*>(graphic) == nullptr;
}

bool Contains(const UI::Graphic& backing, const UI::Text& text) {
  std::array<VornEngine::Vector3, 4> b, t;
  static_cast<const UI::RectTransform*>(backing.Transform())->GetWorldCorners(b);
  static_cast<const UI::RectTransform*>(text.Transform())->GetWorldCorners(t);
  const float x = (t[0].x + t[2].x) / 2, y = (t[0].y + t[2].y) / 2;
  return x >= b[0].x && x <= b[2].x && y >= b[0].y && y <= b[2].y;
}

bool IsPlaceholder(const UI::Text& text) {
  const VornEngine::Transform* parent = text.Transform()->Parent();
  const auto* field = parent ? parent->SceneObject()->GetComponent<UI::InputField>() : nullptr;
  return field != nullptr && field->Placeholder() == &text;
}

}  // namespace

VornEngine::Vector2 ScreenLayout::ReadableReference(VornEngine::Vector2 device, VornEngine::Vector2 screen, float dpi) {
  const auto scaleFor = [screen](VornEngine::Vector2 reference) {
    return std::sqrt((screen.x / reference.x) * (screen.y / reference.y));
  };
  const float fitted = scaleFor(device);
  const float readable = std::max(kMinLabelPixels, kMinLabelMillimetres * dpi / 25.4f) / kMinLabelSize;
  const float scale = std::max(fitted, std::min(readable, scaleFor(kPhoneReference)));
  if (!(fitted > 0) || !(scale > fitted)) return device;
  return device * (fitted / scale);
}

bool ScreenLayout::ModeBarUnderTopBar(VornEngine::Vector2 screen, float safeWidth, VornEngine::Vector2 reference) {
  if (screen.x < screen.y) return true;
  if (!(reference.x > 0) || !(reference.y > 0)) return false;
  const float scale = std::sqrt((screen.x / reference.x) * (screen.y / reference.y));
  constexpr float kBeside = 2 * kMargin + kTopLeftWidth + kTopRightWidth + kModeBarToggles * kModeToggle;
  return scale > 0 && safeWidth / scale < kBeside;
}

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
  if (auto* dropdown = control.SceneObject()->GetComponent<UI::Dropdown>()) {
    SizeListRows(*dropdown);
    DrawArrow(*dropdown);
  }
}

void ScreenLayout::DrawArrow(VornEngine::UI::Dropdown& dropdown) {
  constexpr float kArrow = 36;
  constexpr float kRightInset = 12;
  auto* arrow = Child(dropdown, "Arrow");
  UI::Image* picture = arrow ? arrow->SceneObject()->GetComponent<UI::Image>() : nullptr;
  if (picture == nullptr) return;
  picture->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("s_dropdown"));
  picture->SetPreserveAspect(true);
  picture->SetColor(UI::UIPalette::kLabel);
  Place(*arrow, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-kRightInset, 0}, {kArrow, kArrow});
  if (UI::RectTransform* caption = Child(dropdown, "Label")) {
    caption->SetOffsetMax({-(kArrow + 2 * kRightInset), caption->OffsetMax().y});
  }
}

// A drop-down's list lies outside the control (a template it copies when it opens), so its rows are sized apart: a
// touch target each with a readable label, up to six shown at once.
void ScreenLayout::SizeListRows(VornEngine::UI::Dropdown& dropdown) {
  constexpr float kShownRows = 6;
  constexpr float kPad = 4;
  UI::RectTransform* list = dropdown.Template();
  VornEngine::Transform* viewport = list ? list->Find("Viewport") : nullptr;
  VornEngine::Transform* content = viewport ? viewport->Find("Content") : nullptr;
  auto* item = content ? static_cast<UI::RectTransform*>(content->Find("Item")) : nullptr;
  if (item == nullptr) return;
  list->SetSizeDelta({list->SizeDelta().x, kShownRows * (kMinTouchTarget + 2 * kPad)});
  static_cast<UI::RectTransform*>(item->Parent())->SetSizeDelta({0, kMinTouchTarget + 2 * kPad});
  item->SetAnchoredPosition({0, -kPad});
  item->SetSizeDelta({0, kMinTouchTarget});
  if (auto* mark = static_cast<UI::RectTransform*>(item->Find("Item Checkmark"))) {
    mark->SetAnchoredPosition({30, 0});
    mark->SetSizeDelta({36, 36});
    if (auto* picture = mark->SceneObject()->GetComponent<UI::Image>()) {
      picture->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("s_check"));
      picture->SetPreserveAspect(true);
    }
  }
  if (auto* label = static_cast<UI::RectTransform*>(item->Find("Item Label"))) label->SetOffsetMin({60, 0});
  for (UI::Text* text : list->SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    text->SetFontSize(static_cast<int>(kLabelSize));
  }
}

namespace {

void Readable(UI::Text& text) {
  text.SetFontSize(static_cast<int>(ScreenLayout::kLabelSize));
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextMinSize(static_cast<int>(ScreenLayout::kMinLabelSize));
  text.SetResizeTextMaxSize(static_cast<int>(ScreenLayout::kLabelSize));
}

}  // namespace

void ScreenLayout::ReadableTexts(VornEngine::SceneObject& root) {
  for (UI::Text* text : root.GetComponentsInChildren<UI::Text>(true)) Readable(*text);
}

void ScreenLayout::FitLabel(VornEngine::UI::Text& label) {
  Readable(label);
  label.SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Overflow);
  label.SetAlignment(UI::TextAnchor::MiddleCenter);
  label.SetColor(UI::UIPalette::kLabel);
}

void ScreenLayout::StackIconOverLabel(VornEngine::UI::Image& icon, VornEngine::UI::RectTransform& label) {
  constexpr float kInset = 6;
  Place(label, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kLabelBand});
  auto& rect = static_cast<UI::RectTransform&>(*icon.Transform());
  Place(rect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect.SetOffsetMin({kInset, kLabelBand});
  rect.SetOffsetMax({-kInset, -kInset});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
}

void ScreenLayout::BreakBetweenWords(VornEngine::UI::Text& label, float width) {
  const std::string& text = label.GetText();
  // Measured at the full label size: a label that fits the button only shrunk is broken instead, so that it reads
  // at full size and keeps clear of its neighbours. The layout measures at the set size; scaled to the full size.
  const auto widthOf = [&label](std::string_view line) {
    return label.PreferredWidthOf(line) * kLabelSize / static_cast<float>(label.FontSize());
  };
  if (text.find(' ') == std::string::npos || widthOf(text) <= width) return;
  float longest = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t space = std::min(text.find(' ', start), text.size());
    longest = std::max(longest, widthOf(std::string_view(text).substr(start, space - start)));
    start = space + 1;
  }
  // A word wider than the button even at the least size is not broken: the label stays one line.
  if (!(longest > 0) || longest * kMinLabelSize / kLabelSize > width) return;
  // Wrapped only at spaces: no size the label may take makes a word wider than the line.
  label.SetHorizontalOverflow(UI::Text::HorizontalWrapMode::Wrap);
  label.SetResizeTextMaxSize(static_cast<int>(std::min(kLabelSize, std::floor(kLabelSize * width / longest))));
  // The lines wrap within the room, clear of the button's sides.
  auto& band = static_cast<UI::RectTransform&>(*label.Transform());
  band.SetOffsetMin({kLabelInset, band.OffsetMin().y});
  band.SetOffsetMax({-kLabelInset, band.OffsetMax().y});
  VornEngine::Transform* parent = band.Parent();
  auto* icon = parent ? static_cast<UI::RectTransform*>(parent->Find("Icon")) : nullptr;
  if (icon == nullptr || band.AnchorMax().y > 0) return;
  band.SetSizeDelta({band.SizeDelta().x, kTwoLineBand});
  icon->SetOffsetMin({icon->OffsetMin().x, kTwoLineBand});
}

void ScreenLayout::Pin(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 at, VornEngine::Vector2 position,
                       VornEngine::Vector2 size) {
  Place(rect, at, at, at, position, size);
}

void ScreenLayout::SizeToggle(VornEngine::UI::Toggle& toggle, float width) {
  if (UI::RectTransform* box = Child(toggle, "Background")) {
    Place(*box, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {48, 48});
    if (auto* mark = static_cast<UI::RectTransform*>(box->Find("Checkmark"))) mark->SetSizeDelta({40, 40});
  }
  if (UI::RectTransform* label = Child(toggle, "Label")) label->SetOffsetMin({70, 0});
  SizeControl(toggle, width, kMinTouchTarget);
}

void ScreenLayout::SizeColorPicker(VornEngine::UI::ColorPicker& picker, float width) {
  constexpr float kSquare = 160;
  constexpr float kStep = kMinTouchTarget + 4;
  if (UI::RectTransform* square = Child(picker, "Saturation Value")) {
    Place(*square, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kSquare});
  }
  const char* const strips[] = {"Hue", "Alpha"};
  for (int i = 0; i < 2; ++i) {
    if (UI::RectTransform* strip = Child(picker, strips[i])) {
      Place(*strip, {0, 1}, {1, 1}, {0.5f, 1}, {0, -(kSquare + 4 + i * kStep)}, {0, kMinTouchTarget});
    }
  }
  if (UI::RectTransform* swatch = Child(picker, "Swatch")) {
    Place(*swatch, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {kMinTouchTarget, kMinTouchTarget});
  }
  if (UI::RectTransform* hex = Child(picker, "Hex")) {
    Place(*hex, {0, 0}, {1, 0}, {0, 0}, {kStep, 0}, {-kStep, kMinTouchTarget});
  }
  SizeControl(picker, width, kSquare + 3 * kStep);
}

VornEngine::UI::Text* ScreenLayout::Label(VornEngine::UI::RectTransform& parent, const std::string& name,
                                          const std::string& text, VornEngine::Vector2 size) {
  UI::Text* label = UI::UIFactory::CreateText(&parent, text);
  label->SceneObject()->SetName(name);
  label->SetFontSize(static_cast<int>(kLabelSize));
  static_cast<UI::RectTransform*>(label->Transform())->SetSizeDelta(size);
  return label;
}

float ScreenLayout::Contrast(const VornEngine::Color& a, const VornEngine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

VornEngine::Color ScreenLayout::LabelColourOn(const VornEngine::Color& backing) {
  return Contrast(kDarkLabel, backing) >= Contrast(kLightLabel, backing) ? kDarkLabel : kLightLabel;
}

const VornEngine::UI::Graphic* ScreenLayout::BackingOf(const VornEngine::UI::Text& text) {
  for (const VornEngine::Transform* t = text.Transform()->Parent(); t != nullptr; t = t->Parent()) {
    const VornEngine::SceneObject* object = t->SceneObject();
    if (const auto* control = object->GetComponent<UI::Selectable>()) {
      const UI::Graphic* target = control->TargetGraphic();
      if (Covers(target) && Contains(*target, text)) return target;
    }
    if (const auto* picture = object->GetComponent<UI::Graphic>(); Covers(picture)) return picture;
  }
  return nullptr;
}

void ScreenLayout::MakeLabelsReadable(VornEngine::Transform& root) {
  for (UI::Text* text : root.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    const UI::Graphic* backing = BackingOf(*text);
    if (backing == nullptr || IsPlaceholder(*text)) continue;
    const VornEngine::Color colour = text->Color();
    const VornEngine::Color under = backing->Color();
    const VornEngine::Color shown = VornEngine::Color::Lerp(under, colour, colour.a);
    if (Contrast(shown, under) < kMinLabelContrast) text->SetColor(LabelColourOn(under));
  }
}

void ScreenLayout::ColourWithLabels(VornEngine::Transform& item, const VornEngine::Color& colour) {
  if (auto* picture = item.SceneObject()->GetComponent<UI::Image>()) picture->SetColor(colour);
  for (UI::Text* text : item.SceneObject()->GetComponentsInChildren<UI::Text>(true)) {
    text->SetColor(LabelColourOn(colour));
  }
}

VornEngine::UI::RectTransform& ScreenLayout::ScrollingRow(VornEngine::UI::RectTransform& strip) {
  UI::ScrollRect* scroll = UI::UIFactory::CreateScrollView(&strip);
  scroll->SceneObject()->SetName("Scroll");
  Place(*static_cast<UI::RectTransform*>(scroll->Transform()), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The strip shows its own background; the view stays a clear surface, so a drag between controls still scrolls.
  scroll->SceneObject()->GetComponent<UI::Image>()->SetColor(VornEngine::Color::clear);
  scroll->SetVertical(false);
  if (UI::Scrollbar* vertical = scroll->VerticalScrollbar()) {
    scroll->SetVerticalScrollbar(nullptr);
    VornEngine::Object::DestroyImmediate(vertical->SceneObject());
  }
  if (UI::Scrollbar* horizontal = scroll->HorizontalScrollbar()) {
    Place(*static_cast<UI::RectTransform*>(horizontal->Transform()), {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, kStripBar});
  }
  UI::RectTransform& row = *scroll->Content();
  row.SceneObject()->SetName("Row");
  Place(row, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  auto* layout = row.SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetChildAlignment(UI::TextAnchor::MiddleLeft);
  layout->SetSpacing(10);
  const int gap = static_cast<int>(kParamsHeight - kStripBar - kMinTouchTarget);
  layout->SetPadding({10, 10, gap, static_cast<int>(kStripBar)});
  row.SceneObject()->AddComponent<UI::ContentSizeFitter>()->SetHorizontalFit(
      UI::ContentSizeFitter::FitMode::PreferredSize);
  return row;
}

void ScreenLayout::FitToParts(VornEngine::UI::RectTransform& group) {
  const auto* layout = group.SceneObject()->GetComponent<UI::HorizontalLayoutGroup>();
  float width = layout ? static_cast<float>(layout->Padding().Left() + layout->Padding().Right()) : 0;
  int parts = 0;
  for (int i = 0; i < group.ChildCount(); ++i) {
    VornEngine::Transform* part = group.GetChild(i);
    if (!part->SceneObject()->ActiveSelf()) continue;
    width += static_cast<UI::RectTransform*>(part)->SizeDelta().x;
    ++parts;
  }
  if (layout && parts > 1) width += layout->Spacing() * static_cast<float>(parts - 1);
  group.SetSizeDelta({width, kMinTouchTarget});
}

}  // namespace Tavrin

/*
 * Builds controls as small trees of objects: NewObject makes a part, Stretch or Place lays out its
 * rectangle, Add puts components on it, and the parts are then handed to the control through its
 * setters. The two drop-downs and the two input fields share templates that take the control and
 * label types. Some builders start from another: the finger check box reshapes a check box, which
 * is a toggle with a tick. No state is kept here between calls, but RegisterIcons must have run
 * before a builder loads an icon.
 */
#include "platform/ui/UIFactory.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ColorSquare.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IconPainter.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/UIPalette.h"

namespace VornEngine::UI {
namespace {

// References to the palette's own entries, named for the part they paint, so the builders below
// need not name a palette colour.
constexpr const Color& kTextColor = UIPalette::kLabel;
constexpr const Color& kPlaceholderColor = UIPalette::kHint;
constexpr const Color& kPanelColor = UIPalette::kPanel;
constexpr const Color& kTrackColor = UIPalette::kTrack;
constexpr const Color& kMarkColor = UIPalette::kMark;
constexpr const Color& kControlColor = UIPalette::kControl;

// The drop-down's arrow and the check mark (UIFactory.h), drawn once per engine as resources, shared by controls.
constexpr const char* kArrowIcon = "VornEngine.UI/DropdownArrow";

// A UI object under parent (a root when none). It is made inactive while it gets its rectangle and parent, so a
// part built under a template runs no hooks until it is copied into a scene.
RectTransform* NewObject(const std::string& name, RectTransform* parent, Vector2 size = {0, 0}) {
  SceneObject* object = SceneObject::Create(name);
  object->SetActive(false);
  auto* rect = object->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  // Parenting puts it at the parent's pivot; a new part stands at its anchors, wherever the parent's pivot lies (a
  // handle under a square pivoted at its top edge was drawn half the square's height above it).
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(size);
  object->SetActive(true);
  return rect;
}

// Fills the parent, inset by the offsets (lower left, upper right).
void Stretch(RectTransform& rect, Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  // The offsets go in last: they rewrite the size and position just zeroed, so setting those
  // afterwards would undo the inset.
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
}

// Where the two anchors meet on an axis, size is the extent itself; where they span the parent,
// size is added to that span. Anchors {0, 0} to {1, 0} with size {-50, 30} give a strip 50
// narrower than the parent and 30 high. Position is where the pivot stands relative to the
// anchors.
void Place(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

template <class T>
T* Add(RectTransform* rect) {
  return rect->SceneObject()->AddComponent<T>();
}

Image* AddImage(RectTransform* rect, const Color& color = Color::white) {
  auto* image = Add<Image>(rect);
  image->SetColor(color);
  return image;
}

// A picture of the mark's colour that keeps its square, whatever the part's shape.
Image* AddIcon(RectTransform* rect, const char* name) {
  Image* image = AddImage(rect, kMarkColor);
  // Looked up by resource name, so the name must be one that RegisterIcons has registered.
  image->SetSprite(Resources::Load<Sprite>(name));
  image->SetPreserveAspect(true);
  return image;
}

// ---- Labels of either text kind ----

void Style(Text& text, const std::string& content, bool centred, const Color& color) {
  text.SetText(content);
  text.SetColor(color);
  text.SetFontSize(14);
  text.SetAlignment(centred ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
}

// Twin of the overload above for package text, whose alignment is a different enum. AddLabel picks
// between them by its label type, so a change of look belongs in both.
void Style(TyxoVui& text, const std::string& content, bool centred, const Color& color) {
  text.SetText(content);
  text.SetColor(color);
  text.SetFontSize(14);
  text.SetAlignment(centred ? TextAlignmentOptions::Center : TextAlignmentOptions::Left);
}

template <class LabelType>
LabelType* AddLabel(RectTransform* rect, const std::string& content, bool centred,
                    const Color& color = kTextColor) {
  auto* label = Add<LabelType>(rect);
  Style(*label, content, centred, color);
  return label;
}

// Typed text is shown as typed, never read as markup.
void Literal(Text& text) { text.SetSupportRichText(false); }
void Literal(TyxoVui& text) { text.SetRichText(false); }

// ---- Controls with a label of either kind ----

template <class DropdownType, class LabelType>
DropdownType* BuildDropdown(RectTransform* parent) {
  // One body serves both drop-downs, so DropdownType and LabelType must be a matching pair: the
  // caption and item labels are passed to the control as LabelType.
  RectTransform* root = NewObject("Dropdown", parent, {160, 30});
  Image* background = AddImage(root, kControlColor);
  auto* dropdown = Add<DropdownType>(root);
  dropdown->SetTargetGraphic(background);

  RectTransform* label = NewObject("Label", root);
  // The right inset of 25 clears the arrow, which is 20 wide and centred 15 in from the right
  // edge. In a control 160 wide the caption runs from 10 to 135 and the arrow from 135 to 155.
  Stretch(*label, {10, 6}, {-25, -7});
  auto* caption = AddLabel<LabelType>(label, "", false);
  RectTransform* arrow = NewObject("Arrow", root);
  Place(*arrow, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-15, 0}, {20, 20});
  AddIcon(arrow, kArrowIcon);

  // The list's pattern lies outside the scene, so the control's own children stay exactly its parts.
  SceneObject* templateObject = SceneObject::CreateTemplate("Template");
  auto* list = templateObject->AddComponent<RectTransform>();
  // Hangs from the bottom edge of its parent at the parent's full width: the top edge is the pivot
  // and sits 2 units above that edge, so the 150-unit list reaches 148 below it.
  Place(*list, {0, 0}, {1, 0}, {0.5f, 1}, {0, 2}, {0, 150});
  AddImage(list, kPanelColor);
  auto* scroll = Add<ScrollRect>(list);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  RectTransform* viewport = NewObject("Viewport", list);
  Stretch(*viewport);
  AddImage(viewport, Color::clear);
  // Clips the rows to the viewport, as the content may grow taller than the list.
  Add<RectMask2D>(viewport);
  RectTransform* content = NewObject("Content", viewport);
  // Pinned to the viewport's top. The height of 28 is one 20-unit row with 4 units above it and 4
  // below.
  Place(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 28});
  scroll->SetViewport(viewport);
  scroll->SetContent(content);

  RectTransform* item = NewObject("Item", content);
  Place(*item, {0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 20});
  auto* toggle = Add<Toggle>(item);
  RectTransform* itemBackground = NewObject("Item Background", item);
  Stretch(*itemBackground);
  toggle->SetTargetGraphic(AddImage(itemBackground, kControlColor));
  RectTransform* checkmark = NewObject("Item Checkmark", item);
  Place(*checkmark, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20});
  // The tick is the toggle's graphic, so it shows on the row that is on.
  toggle->SetGraphic(AddIcon(checkmark, UIFactory::kCheckmarkIcon));
  RectTransform* itemLabel = NewObject("Item Label", item);
  // Starts at 20, where the check mark ends: that is centred at 10 and is 20 wide.
  Stretch(*itemLabel, {20, 1}, {-10, -2});

  dropdown->SetTemplate(list);
  dropdown->SetItemText(AddLabel<LabelType>(itemLabel, "", false));
  dropdown->SetCaptionText(caption);
  dropdown->AddOptions(std::vector<std::string>{"Option A", "Option B", "Option C"});
  return dropdown;
}

template <class FieldType, class LabelType>
FieldType* BuildInputField(RectTransform* parent) {
  // Like the drop-down, shared by both kinds; FieldType must accept LabelType for its text and its
  // placeholder.
  RectTransform* root = NewObject("InputField", parent, {160, 30});
  Image* background = AddImage(root, kControlColor);
  auto* field = Add<FieldType>(root);
  field->SetTargetGraphic(background);

  RectTransform* placeholder = NewObject("Placeholder", root);
  // Same insets as the text below, so the hint stands exactly where typing will appear. At 160 by
  // 30 both get 140 by 17.
  Stretch(*placeholder, {10, 6}, {-10, -7});
  RectTransform* text = NewObject("Text", root);
  Stretch(*text, {10, 6}, {-10, -7});
  auto* label = AddLabel<LabelType>(text, "", false);
  // Only the typed text is made literal; the placeholder keeps its label's own markup setting.
  Literal(*label);
  field->SetTextComponent(label);
  field->SetPlaceholder(AddLabel<LabelType>(placeholder, "Enter text...", false, kPlaceholderColor));
  return field;
}

// A 0..1 strip of the colour picker: its RawImage shows the strip, the handle spans its height.
Slider* BuildPickerStrip(const std::string& name, RectTransform* parent, float top) {
  RectTransform* root = NewObject(name, parent);
  // The strip hangs from the parent's top edge and top is negative going down: -170 puts it
  // between 170 and 190 units below that edge.
  Place(*root, {0, 1}, {1, 1}, {0.5f, 1}, {0, top}, {0, 20});
  Add<RawImage>(root);
  auto* slider = Add<Slider>(root);
  RectTransform* handleArea = NewObject("Handle Slide Area", root);
  // An inset of 4 is half the handle's width of 8, so at either end of its travel the handle's
  // edge meets the strip's edge and does not stick out.
  Stretch(*handleArea, {4, 0}, {-4, 0});
  RectTransform* handle = NewObject("Handle", handleArea, {8, 0});
  slider->SetTargetGraphic(AddImage(handle, kMarkColor));
  slider->SetHandleRect(handle);
  return slider;
}

}  // namespace

void UIFactory::RegisterIcons() {
  Resources::Register<Sprite>(kArrowIcon, [] {
    IconPainter painter;
    // Corners in a unit square with y going up: the flat side lies at 0.66 and the tip at 0.32, so
    // the arrow points down.
    painter.Fill({{0.22f, 0.66f}, {0.78f, 0.66f}, {0.5f, 0.32f}});
    return painter.ToSprite(kArrowIcon);
  });
  Resources::Register<Sprite>(UIFactory::kCheckmarkIcon, [] {
    IconPainter painter;
    // The short leg falls from (0.2, 0.5) to (0.42, 0.28) and the long one rises to (0.8, 0.72),
    // drawn at twice kStroke.
    painter.Polyline({{0.2f, 0.5f}, {0.42f, 0.28f}, {0.8f, 0.72f}}, false, IconPainter::kStroke * 2);
    return painter.ToSprite(UIFactory::kCheckmarkIcon);
  });
}

// ---- Scaffolding ----

Canvas* UIFactory::CreateCanvas(const std::string& name) {
  // Takes no parent and skips NewObject: the canvas is the root that controls are built under. It
  // goes on ahead of the scaler and raycaster, which serve it.
  SceneObject* object = SceneObject::Create(name);
  auto* canvas = object->AddComponent<Canvas>();
  object->AddComponent<CanvasScaler>();
  object->AddComponent<GraphicRaycaster>();
  return canvas;
}

EventSystem* UIFactory::CreateEventSystem() {
  SceneObject* object = SceneObject::Create("EventSystem");
  auto* system = object->AddComponent<EventSystem>();
  // The input module shares the event system's object.
  object->AddComponent<StandaloneInputModule>();
  return system;
}

// ---- Graphics ----

Image* UIFactory::CreatePanel(RectTransform* parent) {
  RectTransform* root = NewObject("Panel", parent);
  Stretch(*root);
  return AddImage(root, kPanelColor);
}

// White and without a sprite until the caller sets them.
Image* UIFactory::CreateImage(RectTransform* parent) { return AddImage(NewObject("Image", parent, {100, 100})); }

Text* UIFactory::CreateText(RectTransform* parent, const std::string& text) {
  return AddLabel<Text>(NewObject("Text", parent, {160, 30}), text, false);
}

TyxoVui* UIFactory::CreatePackageText(RectTransform* parent, const std::string& text) {
  return AddLabel<TyxoVui>(NewObject("Text", parent, {160, 30}), text, false);
}

// ---- Controls ----

Button* UIFactory::CreateButton(RectTransform* parent, const std::string& label) {
  RectTransform* root = NewObject("Button", parent, {160, 30});
  Image* background = AddImage(root, kControlColor);
  auto* button = Add<Button>(root);
  // The background is the button's target graphic, the one that shows its state; the label is only
  // drawn over it.
  button->SetTargetGraphic(background);
  RectTransform* text = NewObject("Text", root);
  Stretch(*text);
  AddLabel<Text>(text, label, true);
  return button;
}

Toggle* UIFactory::CreateToggle(RectTransform* parent, const std::string& label) {
  RectTransform* root = NewObject("Toggle", parent, {160, 20});
  auto* toggle = Add<Toggle>(root);
  RectTransform* background = NewObject("Background", root);
  // On the label's line however tall the row: pinned to the top, a box in a 36-unit row sat above its caption.
  Place(*background, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20});
  toggle->SetTargetGraphic(AddImage(background, kTrackColor));
  // A child of the box and of the same size, so the filled mark covers the box while the toggle is
  // on.
  RectTransform* checkmark = NewObject("Checkmark", background, {20, 20});
  toggle->SetGraphic(AddImage(checkmark, kMarkColor));
  RectTransform* text = NewObject("Label", root);
  // The box takes the first 20 units of the row, so the label begins 3 units after it.
  Stretch(*text, {23, 1}, {-5, -2});
  AddLabel<Text>(text, label, false);
  // A new toggle starts on, and so do the check boxes built from it. Callers that want it off must
  // say so. It is set without notice, so building raises no event.
  toggle->SetIsOnWithoutNotify(true);
  return toggle;
}

Toggle* UIFactory::CreateCheckBox(RectTransform* parent, const std::string& label) {
  Toggle* toggle = CreateToggle(parent, label);
  // CreateToggle makes the mark an Image, but Graphic() returns the base type, hence the cast.
  // Only the mark's look changes; names, layout and the starting value stay the toggle's.
  if (auto* mark = dynamic_cast<Image*>(toggle->Graphic())) {
    mark->SetSprite(Resources::Load<Sprite>(kCheckmarkIcon));
    mark->SetPreserveAspect(true);
  }
  return toggle;
}

Toggle* UIFactory::CreateFingerCheckBox(RectTransform* parent, float cell) {
  constexpr float kGap = 6;
  constexpr float kTickInset = 4;
  Toggle* toggle = CreateCheckBox(parent);
  // The insets nest: a cell of 44 leaves a box of 44 - 12 = 32 and a tick of 32 - 8 = 24. A cell
  // must be over 20 for the tick to have any size.
  Place(*static_cast<RectTransform*>(toggle->Transform()), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {cell, cell});
  // Reaches the parts through the toggle and not by name: the target graphic is the box, the
  // graphic is the tick inside it.
  auto* box = static_cast<RectTransform*>(toggle->TargetGraphic()->Transform());
  Stretch(*box, {kGap, kGap}, {-kGap, -kGap});
  Stretch(*static_cast<RectTransform*>(toggle->Graphic()->Transform()), {kTickInset, kTickInset},
          {-kTickInset, -kTickInset});
  if (Text* label = toggle->SceneObject()->GetComponentInChildren<Text>(true)) {
    // The label is a child of the cell, not of the box, so it needs the box's own insets to land
    // inside it.
    Stretch(*static_cast<RectTransform*>(label->Transform()), {kGap, kGap}, {-kGap, -kGap});
  }
  return toggle;
}

Slider* UIFactory::CreateSlider(RectTransform* parent) {
  RectTransform* root = NewObject("Slider", parent, {160, 20});
  auto* slider = Add<Slider>(root);
  RectTransform* background = NewObject("Background", root);
  // Anchors at a quarter and three quarters of the height make the track half as tall as the
  // control: 10 units of 20.
  Place(*background, {0, 0.25f}, {1, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  AddImage(background, kTrackColor);
  RectTransform* fillArea = NewObject("Fill Area", root);
  // At 160 wide this area is 140 wide and centred on 75, so it runs from 5 to 145. The fill's
  // extra width of 10 adds 5 at each end, which takes a full fill to 150, where the handle's
  // centre stops.
  Place(*fillArea, {0, 0.25f}, {1, 0.75f}, {0.5f, 0.5f}, {-5, 0}, {-20, 0});
  RectTransform* fill = NewObject("Fill", fillArea, {10, 0});
  AddImage(fill, kMarkColor);
  RectTransform* handleArea = NewObject("Handle Slide Area", root);
  // Inset by half the 20-unit handle, so the handle stays within the control at both ends. At 160
  // wide its centre travels from 10 to 150.
  Stretch(*handleArea, {10, 0}, {-10, 0});
  RectTransform* handle = NewObject("Handle", handleArea, {20, 0});
  slider->SetTargetGraphic(AddImage(handle, kMarkColor));
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  return slider;
}

Scrollbar* UIFactory::CreateScrollbar(RectTransform* parent) {
  RectTransform* root = NewObject("Scrollbar", parent, {160, 20});
  AddImage(root, kTrackColor);
  auto* scrollbar = Add<Scrollbar>(root);
  RectTransform* area = NewObject("Sliding Area", root);
  Stretch(*area, {10, 10}, {-10, -10});
  RectTransform* handle = NewObject("Handle", area);
  // Undoes the area's inset, so the handle covers the whole bar while it spans the whole area. The
  // 10 units a side also set its least size: however short a span of the area it gets, it stays 20
  // long.
  Stretch(*handle, {-10, -10}, {10, 10});
  scrollbar->SetTargetGraphic(AddImage(handle, kMarkColor));
  scrollbar->SetHandleRect(handle);
  return scrollbar;
}

Dropdown* UIFactory::CreateDropdown(RectTransform* parent) { return BuildDropdown<Dropdown, Text>(parent); }

Vesk_Dropdown* UIFactory::CreatePackageDropdown(RectTransform* parent) {
  return BuildDropdown<Vesk_Dropdown, TyxoVui>(parent);
}

InputField* UIFactory::CreateInputField(RectTransform* parent) { return BuildInputField<InputField, Text>(parent); }

Vesk_InputField* UIFactory::CreatePackageInputField(RectTransform* parent) {
  return BuildInputField<Vesk_InputField, TyxoVui>(parent);
}

ScrollRect* UIFactory::CreateScrollView(RectTransform* parent) {
  RectTransform* root = NewObject("Scroll View", parent, {200, 200});
  AddImage(root, kPanelColor);
  auto* scroll = Add<ScrollRect>(root);
  RectTransform* viewport = NewObject("Viewport", root);
  Stretch(*viewport);
  AddImage(viewport, Color::clear);
  Add<RectMask2D>(viewport);
  RectTransform* content = NewObject("Content", viewport);
  // As wide as the viewport and 300 high against a default view of 200, so there are 100 units to
  // scroll until the caller resizes it.
  Place(*content, {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 300});

  Scrollbar* horizontal = CreateScrollbar(root);
  // CreateScrollbar names both bars alike, so they are renamed to the fixed names that callers
  // look up.
  horizontal->SceneObject()->SetName("Scrollbar Horizontal");
  Place(*horizontal->SceneObject()->GetComponent<RectTransform>(), {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 20});
  Scrollbar* vertical = CreateScrollbar(root);
  vertical->SceneObject()->SetName("Scrollbar Vertical");
  // The bar is built lying down. Its direction is turned first, then it is placed along the right
  // edge, 20 wide and as tall as the view, with its value growing upward.
  vertical->SetDirection(Scrollbar::Direction::BottomToTop);
  Place(*vertical->SceneObject()->GetComponent<RectTransform>(), {1, 0}, {1, 1}, {1, 1}, {0, 0}, {20, 0});

  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontalScrollbar(horizontal);
  scroll->SetVerticalScrollbar(vertical);
  // The viewport was stretched over the whole view with no room kept for the bars. These settings
  // leave it to the scroll rect to hide a bar and share out the space.
  scroll->SetHorizontalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
  scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
  return scroll;
}

ColorPicker* UIFactory::CreateColorPicker(RectTransform* parent) {
  // Measured down from the top of the 270 units: the square takes 0 to 160, hue 170 to 190, alpha
  // 200 to 220, and the swatch and hex row the last 30, from 240. Changing one height means moving
  // the others.
  RectTransform* root = NewObject("Color Picker", parent, {200, 270});
  AddImage(root, kPanelColor);
  auto* picker = Add<ColorPicker>(root);

  RectTransform* squareRect = NewObject("Saturation Value", root);
  Place(*squareRect, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160});
  Add<RawImage>(squareRect);
  auto* square = Add<ColorSquare>(squareRect);
  RectTransform* squareHandle = NewObject("Handle", squareRect, {10, 10});
  // The handle takes no raycasts, so a press on it reaches the square underneath.
  AddImage(squareHandle, kMarkColor)->SetRaycastTarget(false);
  square->SetHandleRect(squareHandle);

  Slider* hue = BuildPickerStrip("Hue", root, -170);
  Slider* alpha = BuildPickerStrip("Alpha", root, -200);

  RectTransform* swatchRect = NewObject("Swatch", root);
  Place(*swatchRect, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 30});
  Image* swatch = AddImage(swatchRect);
  InputField* hex = CreateInputField(root);
  hex->SceneObject()->SetName("Hex");
  // Starts at 50, leaving 10 units after the 40-unit swatch, and is 50 narrower than the parent so
  // that it ends at the right edge: 50 to 200 at the default width.
  Place(*hex->SceneObject()->GetComponent<RectTransform>(), {0, 0}, {1, 0}, {0, 0}, {50, 0}, {-50, 30});
  hex->SetCharacterLimit(8);

  // Handed over in one call at the end, once the parts exist and have their own handles set.
  picker->SetParts({.square = square, .hue = hue, .alpha = alpha, .swatch = swatch, .hex = hex});
  return picker;
}

}  // namespace VornEngine::UI

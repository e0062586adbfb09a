#include "inspector/EditorsMapTemplates.h"

#include <array>
#include <string>
#include <type_traits>
#include "editor_shell/EditorShellTemplates.h"

#include "inspector/ArrayEditor.h"
#include "inspector/BoolEditor.h"
#include "inspector/BoolFloatEditor.h"
#include "inspector/BoundsEditor.h"
#include "inspector/ColliderEditor.h"
#include "inspector/ColorEditor.h"
#include "inspector/ComponentEditor.h"
#include "inspector/CustomTypeEditor.h"
#include "inspector/EditorsMapStorage.h"
#include "inspector/EnumEditor.h"
#include "inspector/FlagsEditor.h"
#include "inspector/GameObjectEditor.h"
#include "inspector/InspectorTemplates.h"
#include "inspector/FloatValidator.h"
#include "inspector/HeaderLabel.h"
#include "inspector/LayerMaskEditor.h"
#include "inspector/LayersEditor.h"
#include "inspector/ListEditor.h"
#include "inspector/MethodCaller.h"
#include "inspector/ObjectEditor.h"
#include "inspector/PersistentCallEditor.h"
#include "inspector/QuaternionEditor.h"
#include "inspector/RangeEditor.h"
#include "inspector/RangeIntEditor.h"
#include "inspector/RectTransformEditor.h"
#include "inspector/StringEditor.h"
#include "inspector/TransformEditor.h"
#include "inspector/Vector2Editor.h"
#include "inspector/Vector3Editor.h"
#include "inspector/Vector4Editor.h"
#include "inspector/VornEventBaseEditor.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIPalette.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/MultiselectDropdown.h"

namespace Arbelt::DaRevadi {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

constexpr const char* kStorageName = "Arbelt_EditorsMapTemplate";
EditorsMapTemplates::MaterialEditorBuilder g_materialEditorBuilder = nullptr;

constexpr int kSlotCount = 31;  // the default table maps no type past slot 30
// The factory's fields and drop-downs inset their text by 13 units in all; a row of 36 leaves their 14-point text
// the line it needs and is a finger's height.
constexpr float kRowHeight = 36;
// The label takes the row's left part, the controls the rest.
constexpr float kLabelWidth = 0.4f;
// Header buttons keep their captions whole however narrow the window: they take a fixed width from the right.
constexpr float kRemoveWidth = 72;
constexpr float kResetWidth = 56;
constexpr float kEditWidth = 56;
// The arrow the factory draws for its drop-downs.
constexpr const char* kArrowIcon = "VornEngine.UI/DropdownArrow";

// Spans the parent horizontally from left to right (fractions) and vertically over a band of rows counted from the
// top; a band of 0 rows fills the parent's height.
void Place(RectTransform& rect, float left, float right, int firstRow = 0, int rows = 0) {
  if (rows == 0) {
    rect.SetAnchorMin({left, 0});
    rect.SetAnchorMax({right, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return;
  }
  rect.SetAnchorMin({left, 1});
  rect.SetAnchorMax({right, 1});
  rect.SetOffsetMin({0, -kRowHeight * static_cast<float>(firstRow + rows)});
  rect.SetOffsetMax({0, -kRowHeight * static_cast<float>(firstRow)});
}

// A plain part under the parent; kept inactive while it gets its place, as the factory's own parts are.
RectTransform* Part(const std::string& name, RectTransform& parent) {
  SceneObject* object = SceneObject::Create(name);
  object->SetActive(false);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  object->SetActive(true);
  return rect;
}

RectTransform* Rect(VornEngine::Component& component) {
  return component.SceneObject()->GetComponent<RectTransform>();
}

// Spans the parent's height between two edges, each an anchor fraction plus an offset in units, so parts of fixed
// width sit beside one that takes the rest.
void Span(RectTransform& rect, float leftAnchor, float leftOffset, float rightAnchor, float rightOffset) {
  rect.SetAnchorMin({leftAnchor, 0});
  rect.SetAnchorMax({rightAnchor, 1});
  rect.SetOffsetMin({leftOffset, 0});
  rect.SetOffsetMax({rightOffset, 0});
}

// The factory gives its controls a size of their own; a control made into a part fills that part instead, so it
// neither spills over its neighbours nor leaves the row.
template <class C>
C* Fill(C* control) {
  Place(*Rect(*control), 0, 1);
  return control;
}

// A line of the given number of rows asks the stacks it is laid out in for that height, so a long list of rows grows
// the window's content instead of being squeezed into it.
void Rows(RectTransform& rect, int rows) {
  const float height = kRowHeight * static_cast<float>(rows);
  auto* element = rect.SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  element->SetMinHeight(height);
  element->SetPreferredHeight(height);
}

// A line of its own (a template or a row its parent does not place): its size, and the height it asks for.
void Line(RectTransform& rect, int rows) {
  rect.SetSizeDelta({300, kRowHeight * static_cast<float>(rows)});
  Rows(rect, rows);
}

// The gap between the lines of a column: the fields fill their lines, so lines laid edge to edge read as one box.
constexpr float kLineGap = 4;

// A column whose children keep the heights they ask for, a gap apart; its own height is their sum with the gaps.
void Stack(RectTransform& rect) {
  auto* group = rect.SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  group->SetSpacing(kLineGap);
}

// One row of an editor E: a template of its own, or a nested row under a parent. The label sits in its own
// element, so hiding the label hides that element only.
template <class E>
struct Row {
  E* editor;
  RectTransform* root;
  RectTransform* label;
  RectTransform* controls;
};

template <class E>
Row<E> MakeRow(const std::string& name, RectTransform* parent = nullptr, int rows = 1) {
  RectTransform* root = nullptr;
  if (parent) {
    root = Part(name, *parent);
  } else {
    root = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
    Line(*root, rows);
  }
  auto* editor = root->SceneObject()->template AddComponent<E>();
  RectTransform* label = Part("Label", *root);
  Place(*label, 0, kLabelWidth, 0, 1);
  editor->Label = Fill(UIFactory::CreateText(label, ""));
  RectTransform* controls = Part("Controls", *root);
  Place(*controls, kLabelWidth, 1, 0, 1);
  return {editor, root, label, controls};
}

// A float text field that takes only number characters.
VornEngine::UI::InputField* FloatField(RectTransform& parent) {
  VornEngine::UI::InputField* field = UIFactory::CreateInputField(&parent);
  field->SceneObject()->AddComponent<FloatValidator>()->m_inputField = field;
  return field;
}

// The text field of a number editor; only float fields filter characters (an int editor ignores text that does
// not parse).
template <class E>
VornEngine::UI::InputField* NumberField(RectTransform& parent) {
  if constexpr (std::is_base_of_v<IntEditor, E>) {
    return UIFactory::CreateInputField(&parent);
  } else {
    return FloatField(parent);
  }
}

// A handle over the element that drags the field's number.
DragField* DragHandle(RectTransform& element, VornEngine::UI::InputField* field) {
  auto* handle = element.SceneObject()->AddComponent<DragField>();
  handle->Field = field;
  return handle;
}

// The factory makes a plain slider; the editors need one that tells the end of a gesture, on the same parts.
SliderOverride* Slider(RectTransform& parent) {
  VornEngine::UI::Slider* plain = UIFactory::CreateSlider(&parent);
  RectTransform* fill = plain->FillRect();
  RectTransform* handle = plain->HandleRect();
  VornEngine::UI::Graphic* graphic = plain->TargetGraphic();
  SceneObject* object = plain->SceneObject();
  VornEngine::Object::DestroyImmediate(plain);
  auto* slider = object->AddComponent<SliderOverride>();
  slider->SetTargetGraphic(graphic);
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  return slider;
}

// The toggle's own label shows "-" for mixed values.
VornEngine::UI::Text* ToggleLabel(VornEngine::UI::Toggle& toggle) {
  return toggle.SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true);
}

template <class E>
SceneObject* NumberRow(const char* name) {
  Row<E> row = MakeRow<E>(name);
  row.editor->m_input = Fill(NumberField<E>(*row.controls));
  row.editor->m_dragField = DragHandle(*row.label, row.editor->m_input.Get());
  return row.root->SceneObject();
}

template <class E>
SceneObject* SliderRow(const char* name) {
  Row<E> row = MakeRow<E>(name);
  row.editor->m_slider = Slider(*row.controls);
  Place(*Rect(*row.editor->m_slider), 0, 0.7f);
  row.editor->m_input = NumberField<E>(*row.controls);
  Place(*Rect(*row.editor->m_input), 0.7f, 1);
  return row.root->SceneObject();
}

SceneObject* StringRow() {
  Row<StringEditor> row = MakeRow<StringEditor>("StringEditor");
  row.editor->m_input = Fill(UIFactory::CreateInputField(row.controls));
  return row.root->SceneObject();
}

SceneObject* BoolRow() {
  Row<BoolEditor> row = MakeRow<BoolEditor>("BoolEditor");
  row.editor->m_input = UIFactory::CreateFingerCheckBox(row.controls, kRowHeight);
  row.editor->m_mixedValuesIndicator = ToggleLabel(*row.editor->m_input);
  return row.root->SceneObject();
}

SceneObject* BoolFloatRow() {
  Row<BoolFloatEditor> row = MakeRow<BoolFloatEditor>("BoolFloatEditor");
  row.editor->m_toggle = UIFactory::CreateCheckBox(row.controls);
  Place(*Rect(*row.editor->m_toggle), 0, 0.2f);
  row.editor->m_mixedValuesIndicator = ToggleLabel(*row.editor->m_toggle);
  row.editor->m_input = FloatField(*row.controls);
  Place(*Rect(*row.editor->m_input), 0.2f, 1);
  row.editor->m_dragField = DragHandle(*row.label, row.editor->m_input.Get());
  return row.root->SceneObject();
}

// The drop-down's caption doubles as the indicator, so "-" and "" replace the choice's text where they apply.
template <class E>
SceneObject* OptionsRow(const char* name, RectTransform* parent = nullptr) {
  Row<E> row = MakeRow<E>(name, parent);
  row.editor->m_input = Fill(UIFactory::CreateDropdown(row.controls));
  row.editor->m_mixedValuesIndicator = row.editor->m_input->CaptionText();
  return row.root->SceneObject();
}

// The multi-select list drives the package drop-down's list; the editor writes the caption itself (the list's text
// after each change, "-" when mixed), so the package caption gives way to a plain text of the factory's style in
// the same place.
template <class E>
SceneObject* FlagsRow(const char* name) {
  Row<E> row = MakeRow<E>(name);
  VornEngine::UI::Vesk_Dropdown* list = UIFactory::CreatePackageDropdown(row.controls);
  Fill(list);
  VornEngine::UI::Vesk_Text* packageCaption = list->CaptionText();
  SceneObject* captionObject = packageCaption->SceneObject();
  list->SetCaptionText(nullptr);
  VornEngine::Object::DestroyImmediate(packageCaption);
  row.editor->m_mixedValuesIndicator = Fill(UIFactory::CreateText(captionObject->GetComponent<RectTransform>(), ""));
  auto* multi = list->SceneObject()->AddComponent<UIControls::MultiselectDropdown>();
  multi->SetDropdown(list);
  row.editor->m_input = multi;
  return row.root->SceneObject();
}

SceneObject* HeaderRow() {
  Row<HeaderLabel> row = MakeRow<HeaderLabel>("HeaderLabel");
  Place(*row.label, 0, 1, 0, 1);
  return row.root->SceneObject();
}

struct ComponentParts {
  VornEngine::UI::InputField* field;
  RectTransform* label;
};

// One component: a short label that drags the number, and the field; placed as Place places.
template <class E>
ComponentParts Component(E& editor, RectTransform& area, const char* name, float left, float right, int firstRow,
                         int rows) {
  RectTransform* component = Part(name, area);
  Place(*component, left, right, firstRow, rows);
  RectTransform* label = Part("Label", *component);
  Place(*label, 0, 0.2f);
  Fill(UIFactory::CreateText(label, name));
  VornEngine::UI::InputField* field = FloatField(*component);
  Place(*Rect(*field), 0.2f, 1);
  editor.m_dragFields.emplace_back(DragHandle(*label, field));
  return {field, label};
}

// Two or three components side by side in the controls.
template <class E>
SceneObject* VectorRow(const char* name, RectTransform* parent = nullptr) {
  Row<E> row = MakeRow<E>(name, parent);
  constexpr int count = std::is_same_v<E, Vector2Editor> ? 2 : 3;
  const char* names[] = {"X", "Y", "Z"};
  VornEngine::Ref<VornEngine::UI::InputField>* fields[] = {&row.editor->m_xInput, &row.editor->m_yInput, nullptr};
  if constexpr (count == 3) fields[2] = &row.editor->m_zInput;
  for (int c = 0; c < count; ++c) {
    const float width = 1.0f / count;
    const float left = width * static_cast<float>(c);
    *fields[c] = Component(*row.editor, *row.controls, names[c], left, left + width, 0, 0).field;
  }
  return row.root->SceneObject();
}

// The header line holds the label and the expander's toggle; the four component lines lie below in the expandable
// part, each label in its own element so that the indent moves it.
template <class E>
SceneObject* FourFloatRow(const char* name) {
  Row<E> row = MakeRow<E>(name, nullptr, 5);
  row.editor->m_expanderToggle = Fill(UIFactory::CreateToggle(row.controls, ""));
  RectTransform* expander = Part("Expander", *row.root);
  Place(*expander, 0, 1, 1, 4);
  row.editor->m_expander = expander;
  const char* names[] = {"X", "Y", "Z", "W"};
  VornEngine::Ref<VornEngine::UI::InputField>* fields[] = {&row.editor->m_xInput, &row.editor->m_yInput,
                                                           &row.editor->m_zInput, &row.editor->m_wInput};
  VornEngine::Ref<RectTransform>* labels[] = {&row.editor->m_xLabel, &row.editor->m_yLabel, &row.editor->m_zLabel,
                                              &row.editor->m_wLabel};
  for (int c = 0; c < 4; ++c) {
    const ComponentParts parts = Component(*row.editor, *expander, names[c], 0, 1, c, 1);
    *fields[c] = parts.field;
    *labels[c] = parts.label;
  }
  return row.root->SceneObject();
}

// The colour row: the expander toggle a square at the left of the label line, the swatch button beside it over the
// rest; a frame around the colour keeps a pale or clear colour visible as a button.
SceneObject* ColorRow() {
  SceneObject* root = FourFloatRow<ColorEditor>("ColorEditor");
  auto* editor = root->GetComponent<ColorEditor>();
  auto* controls = static_cast<RectTransform*>(Rect(*editor->m_expanderToggle)->Parent());
  Span(*Rect(*editor->m_expanderToggle), 0, 0, 0, kRowHeight);
  RectTransform* swatch = Part("Swatch", *controls);
  Span(*swatch, 0, kRowHeight + 4, 1, 0);
  auto* frame = swatch->SceneObject()->AddComponent<VornEngine::UI::Image>();
  frame->SetColor({0.35f, 0.35f, 0.35f, 1});
  auto* button = swatch->SceneObject()->AddComponent<VornEngine::UI::Button>();
  button->SetTargetGraphic(frame);
  RectTransform* shown = Part("Color", *swatch);
  Place(*shown, 0, 1);
  shown->SetOffsetMin({3, 3});
  shown->SetOffsetMax({-3, -3});
  auto* color = shown->SceneObject()->AddComponent<VornEngine::UI::Image>();
  color->SetRaycastTarget(false);
  editor->m_swatch = button;
  editor->m_swatchColor = color;
  return root;
}

// The panel under the label line stacks the rows of a composite value; collapsed, it is hidden.
RectTransform* StackPanel(RectTransform& root, int firstRow) {
  RectTransform* panel = Part("Panel", root);
  Place(*panel, 0, 1, firstRow, 1);
  panel->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  panel->SceneObject()->SetActive(false);
  return panel;
}

// A composite value starts collapsed until its editor decides.
VornEngine::UI::Toggle* Expander(RectTransform& parent) {
  VornEngine::UI::Toggle* toggle = Fill(UIFactory::CreateToggle(&parent, ""));
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

SceneObject* CustomTypeRow() {
  Row<CustomTypeEditor> row = MakeRow<CustomTypeEditor>("CustomTypeEditor", nullptr, 2);
  row.editor->Expander = Expander(*row.controls);
  row.editor->Panel = StackPanel(*row.root, 1);
  row.editor->StartExpanded = true;
  return row.root->SceneObject();
}

// The label line with the expander, the size row (label "Size" and its field), and the items' panel below; the size
// row shows only while expanded.
template <class E>
SceneObject* ListRow(const char* name) {
  Row<E> row = MakeRow<E>(name, nullptr, 3);
  row.editor->Expander = Expander(*row.controls);
  RectTransform* size = Part("SizeEditor", *row.root);
  Place(*size, 0, 1, 1, 1);
  RectTransform* sizeLabel = Part("Label", *size);
  Place(*sizeLabel, 0, kLabelWidth);
  row.editor->SizeLabel = Fill(UIFactory::CreateText(sizeLabel, "Size"));
  row.editor->SizeInput = UIFactory::CreateInputField(size);
  Place(*Rect(*row.editor->SizeInput), kLabelWidth, 1);
  size->SceneObject()->SetActive(false);
  row.editor->SizeEditor = size->SceneObject();
  row.editor->Panel = StackPanel(*row.root, 2);
  row.editor->StartExpanded = true;
  return row.root->SceneObject();
}

// One listener entry: the toggle that selects it for removal on the label line, the called object beside it and
// the method below.
SceneObject* PersistentCallRow() {
  Row<PersistentCallEditor> row = MakeRow<PersistentCallEditor>("PersistentCallEditor", nullptr, 2);
  VornEngine::UI::Toggle* select = UIFactory::CreateToggle(row.label, "");
  select->SetIsOnWithoutNotify(false);
  Place(*Rect(*select), 0, 0.2f);
  Row<ObjectEditor> target = MakeRow<ObjectEditor>("Target", row.controls);
  Place(*target.root, 0, 1);
  target.editor->m_text = Fill(UIFactory::CreateText(target.controls, "None"));
  row.editor->m_targetEditor = target.editor;
  SceneObject* method = OptionsRow<OptionsEditorString>("Method", row.root);
  Place(*method->GetComponent<RectTransform>(), 0, 1, 1, 1);
  row.editor->m_methodEditor = method->GetComponent<OptionsEditorString>();
  return row.root->SceneObject();
}

// The reference's text (read only), the select button beside it, the type selector below (shown for two or more
// component types) and the highlight over the row while a suitable object is dragged over it.
SceneObject* ObjectRow() {
  Row<ObjectEditor> row = MakeRow<ObjectEditor>("ObjectEditor", nullptr, 2);
  Place(*row.controls, kLabelWidth, 1, 0, 1);
  row.editor->Input = UIFactory::CreatePackageInputField(row.controls);
  row.editor->Input->SetReadOnly(true);
  Place(*Rect(*row.editor->Input), 0, 0.8f);
  row.editor->BtnSelect = UIFactory::CreateButton(row.controls, "...");
  Place(*Rect(*row.editor->BtnSelect), 0.8f, 1);
  RectTransform* types = Part("Types", *row.root);
  Place(*types, kLabelWidth, 1, 1, 1);
  row.editor->TypeSelector = Fill(UIFactory::CreatePackageDropdown(types));
  row.editor->TypeSelector->SceneObject()->SetActive(false);
  VornEngine::UI::Image* highlight = Fill(UIFactory::CreateImage(row.root));
  highlight->SetColor(VornEngine::Color(1, 1, 1, 0.2f));
  highlight->SetRaycastTarget(false);
  row.editor->DragHighlight = highlight->SceneObject();
  highlight->SceneObject()->SetActive(false);
  return row.root->SceneObject();
}

// A button across the row's controls, captioned by the row's label.
SceneObject* MethodRow() {
  Row<MethodCaller> row = MakeRow<MethodCaller>("MethodCaller");
  Fill(UIFactory::CreateButton(row.controls, ""));
  return row.root->SceneObject();
}

// The entries stack in the panel, a toggle group in which at most one entry is selected; add and remove below.
SceneObject* EventRow() {
  Row<VornEventBaseEditor> row = MakeRow<VornEventBaseEditor>("VornEventBaseEditor", nullptr, 3);
  RectTransform* panel = Part("Panel", *row.root);
  Place(*panel, 0, 1, 1, 1);
  panel->SceneObject()->AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  auto* group = panel->SceneObject()->AddComponent<VornEngine::UI::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  row.editor->m_panel = group;
  RectTransform* buttons = Part("Buttons", *row.root);
  Place(*buttons, 0, 1, 2, 1);
  row.editor->m_addButton = UIFactory::CreateButton(buttons, "+");
  Place(*Rect(*row.editor->m_addButton), 0.6f, 0.8f);
  row.editor->m_removeButton = UIFactory::CreateButton(buttons, "-");
  Place(*Rect(*row.editor->m_removeButton), 0.8f, 1);
  return row.root->SceneObject();
}

SceneObject* BoundsRow() {
  Row<BoundsEditor> row = MakeRow<BoundsEditor>("BoundsEditor", nullptr, 3);
  SceneObject* center = VectorRow<Vector3Editor>("Center", row.root);
  Place(*center->GetComponent<RectTransform>(), 0, 1, 1, 1);
  SceneObject* extents = VectorRow<Vector3Editor>("Extents", row.root);
  Place(*extents->GetComponent<RectTransform>(), 0, 1, 2, 1);
  row.editor->m_center = center->GetComponent<Vector3Editor>();
  row.editor->m_extents = extents->GetComponent<Vector3Editor>();
  return row.root->SceneObject();
}

// The block's expander is tapped anywhere on its square and shows the arrow, not a check box: its own box and mark
// stay as tap targets without colour.
VornEngine::UI::Toggle* ExpanderToggle(RectTransform& part) {
  VornEngine::UI::Toggle* toggle = Fill(UIFactory::CreateToggle(&part, ""));
  toggle->TargetGraphic()->SetColor(VornEngine::Color::clear);
  toggle->Graphic()->SetColor(VornEngine::Color::clear);
  return toggle;
}

VornEngine::UI::Image* ExpanderArrow(RectTransform& part) {
  VornEngine::UI::Image* arrow = Fill(UIFactory::CreateImage(&part));
  arrow->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(kArrowIcon));
  arrow->SetColor(VornEngine::UI::UIPalette::kMark);
  arrow->SetPreserveAspect(true);
  arrow->SetRaycastTarget(false);
  return arrow;
}

// A component's block: the header line (expander with its arrow, icon, enable toggle, title, reset and remove)
// above the panel the property editors are stacked in.
template <class E>
E* ComponentBlock(const char* name) {
  RectTransform* root = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  root->SetSizeDelta({300, kRowHeight});
  Stack(*root);
  auto* editor = root->SceneObject()->AddComponent<E>();
  RectTransform* header = Part("Header", *root);
  Place(*header, 0, 1, 0, 1);
  Rows(*header, 1);
  editor->m_headerPanel = header;
  // Expander, icon and enable toggle are squares on the left, the buttons keep their widths on the right and the
  // title takes what is left between them.
  RectTransform* expander = Part("Expander", *header);
  Span(*expander, 0, 0, 0, kRowHeight);
  editor->m_expander = ExpanderToggle(*expander);
  editor->m_expanderGraphics = ExpanderArrow(*expander)->SceneObject();
  RectTransform* icon = Part("Icon", *header);
  Span(*icon, 0, kRowHeight, 0, 2 * kRowHeight);
  VornEngine::UI::Image* iconImage = Fill(UIFactory::CreateImage(icon));
  iconImage->SetPreserveAspect(true);
  editor->m_iconImage = iconImage;
  RectTransform* enabled = Part("Enabled", *header);
  Span(*enabled, 0, 2 * kRowHeight, 0, 3 * kRowHeight);
  SceneObject* enabledRow = SceneObject::Create("EnabledEditor");
  auto* enabledRect = enabledRow->AddComponent<RectTransform>();
  enabledRect->SetParent(enabled, false);
  Place(*enabledRect, 0, 1);
  auto* enabledEditor = enabledRow->AddComponent<BoolEditor>();
  enabledEditor->m_input = Fill(UIFactory::CreateCheckBox(enabledRect));
  editor->m_enabledEditor = enabledEditor;
  RectTransform* title = Part("Title", *header);
  Span(*title, 0, 3 * kRowHeight, 1, -(kResetWidth + kRemoveWidth));
  editor->m_header = Fill(UIFactory::CreateText(title, ""));
  RectTransform* reset = Part("Reset", *header);
  Span(*reset, 1, -(kResetWidth + kRemoveWidth), 1, -kRemoveWidth);
  editor->m_resetButton = Fill(UIFactory::CreateButton(reset, "Reset"));
  RectTransform* remove = Part("Remove", *header);
  Span(*remove, 1, -kRemoveWidth, 1, 0);
  editor->m_removeButton = Fill(UIFactory::CreateButton(remove, "Remove"));
  RectTransform* panel = Part("Editors", *root);
  Stack(*panel);
  editor->m_editorsPanel = panel;
  return editor;
}

// A collider's block with the edit-collider toggle its editor clones below the rows.
SceneObject* ColliderBlock() {
  auto* editor = ComponentBlock<ColliderEditor>("ColliderEditor");
  RectTransform* holder = SceneObject::CreateTemplate("EditColliderButton")->AddComponent<RectTransform>();
  Line(*holder, 1);
  editor->ToggleButton = Fill(UIFactory::CreateToggle(holder, "Edit Collider"))->SceneObject();
  return editor->SceneObject();
}

// The layer list's editor: a column of rows, each the layer's number and a text field for its name. The number's
// text comes first in the row, so the editor finds it before the field's own texts.
SceneObject* LayersBlock() {
  RectTransform* root = SceneObject::CreateTemplate("LayersEditor")->AddComponent<RectTransform>();
  root->SetSizeDelta({300, kRowHeight});
  auto* editor = root->SceneObject()->AddComponent<LayersEditor>();
  RectTransform* panel = Part("Layers", *root);
  Stack(*panel);
  editor->m_editorsPanel = panel;

  RectTransform* row = SceneObject::CreateTemplate("LayerRow")->AddComponent<RectTransform>();
  Line(*row, 1);
  RectTransform* index = Part("Index", *row);
  Place(*index, 0, kLabelWidth, 0, 1);
  Fill(UIFactory::CreateText(index, ""));
  RectTransform* name = Part("Name", *row);
  Place(*name, kLabelWidth, 1, 0, 1);
  auto* field = name->SceneObject()->AddComponent<StringEditor>();
  field->m_input = Fill(UIFactory::CreateInputField(name));
  editor->m_editorPrefab = row->SceneObject();
  return root->SceneObject();
}

// The scene objects' editor: the active toggle and the name on the first line, the layer drop-down with its edit
// button on the second, the component editors' panel, then the add-component drop-down.
SceneObject* GameObjectBlock() {
  RectTransform* root = SceneObject::CreateTemplate("GameObjectEditor")->AddComponent<RectTransform>();
  root->SetSizeDelta({300, kRowHeight * 3});
  Stack(*root);
  auto* editor = root->SceneObject()->AddComponent<GameObjectEditor>();

  RectTransform* header = Part("Header", *root);
  Place(*header, 0, 1, 0, 1);
  Rows(*header, 1);
  RectTransform* active = Part("IsActive", *header);
  Span(*active, 0, 0, 0, kRowHeight);
  auto* toggle = active->SceneObject()->AddComponent<BoolEditor>();
  toggle->m_input = Fill(UIFactory::CreateCheckBox(active));
  editor->IsActiveEditor = toggle;
  RectTransform* name = Part("Name", *header);
  Span(*name, 0, kRowHeight, 1, 0);
  editor->InputName = Fill(UIFactory::CreateInputField(name));

  RectTransform* layers = Part("Layers", *root);
  Place(*layers, 0, 1, 1, 1);
  Rows(*layers, 1);
  editor->LayersEditorRoot = layers->SceneObject();
  RectTransform* layer = Part("Layer", *layers);
  Span(*layer, 0, 0, 1, -kEditWidth);
  editor->LayerEditor = Fill(OptionsRow<OptionsEditor>("LayerEditor", layer)->GetComponent<OptionsEditor>());
  RectTransform* edit = Part("EditLayers", *layers);
  Span(*edit, 1, -kEditWidth, 1, 0);
  editor->EditLayersButton = Fill(UIFactory::CreateButton(edit, "Edit"));

  RectTransform* panel = Part("Components", *root);
  Stack(*panel);
  editor->ComponentsPanel = panel;

  RectTransform* add = Part("AddComponent", *root);
  Place(*add, 0, 1, 2, 1);
  Rows(*add, 1);
  editor->m_addComponentRoot = add->SceneObject();
  editor->m_addComponentControl = InspectorTemplates::CreateAddComponentControl(add);
  return root->SceneObject();
}

// ---- The rectangle transform's block ----

// The anchor-preset picker is the shell's own (its preview and captions on a drop-down of the sixteen presets),
// made from the shell's template into the row's label area.
AnchorPresetSelector* PresetSelector(RectTransform& parent) {
  SceneObject* shape = EditorShellTemplates::CreateAnchorPresetSelector();
  auto* selector = VornEngine::Object::Instantiate(shape->GetComponent<AnchorPresetSelector>(), &parent);
  VornEngine::Object::DestroyImmediate(shape);
  Place(*Rect(*selector), 0, 1);
  return selector;
}

// A position or size row: the axis labels, which the block switches between position and edge distances, above
// the fields; the row's own label stays empty.
Vector3Editor* AxisRow(const char* name, RectTransform& panel, const std::array<VornEngine::Ref<VornEngine::UI::Text>*, 3>& labels,
                       RectTransform** labelArea) {
  Row<Vector3Editor> row = MakeRow<Vector3Editor>(name, &panel);
  Line(*row.root, 2);
  Place(*row.label, 0, kLabelWidth, 0, 2);
  Place(*row.controls, kLabelWidth, 1, 0, 2);
  VornEngine::Ref<VornEngine::UI::InputField>* fields[] = {&row.editor->m_xInput, &row.editor->m_yInput,
                                                           &row.editor->m_zInput};
  for (int c = 0; c < 3; ++c) {
    const float left = static_cast<float>(c) / 3;
    const float right = static_cast<float>(c + 1) / 3;
    if (labels[static_cast<std::size_t>(c)]) {
      RectTransform* caption = Part("AxisLabel", *row.controls);
      Place(*caption, left, right, 0, 1);
      *labels[static_cast<std::size_t>(c)] = Fill(UIFactory::CreateText(caption, ""));
    }
    *fields[c] = Component(*row.editor, *row.controls, "", left, right, 1, 1).field;
  }
  if (labelArea) *labelArea = row.label;
  return row.editor;
}

template <class E>
E* LabelledRow(const char* name, RectTransform& panel) {
  RectTransform* rect = VectorRow<E>(name, &panel)->template GetComponent<RectTransform>();
  Line(*rect, 1);
  return rect->SceneObject()->template GetComponent<E>();
}

// The rows in a fixed order: position (with the preset picker in its label's place), size, anchors, pivot,
// rotation and scale.
SceneObject* RectTransformBlock() {
  auto* editor = ComponentBlock<RectTransformEditor>("RectTransformEditor");
  RectTransform& panel = *Rect(*editor->m_editorsPanel);
  RectTransform* pickerArea = nullptr;
  editor->m_posEditor = AxisRow("Position", panel, {&editor->m_posXLabel, &editor->m_posYLabel, &editor->m_posZLabel},
                                &pickerArea);
  editor->m_presetSelector = PresetSelector(*pickerArea);
  editor->m_sizeEditor = AxisRow("Size", panel, {&editor->m_widthLabel, &editor->m_heightLabel, nullptr}, nullptr);
  editor->m_sizeEditor->m_zInput->SceneObject()->Transform()->Parent()->SceneObject()->SetActive(false);
  editor->m_anchorMinEditor = LabelledRow<Vector2Editor>("AnchorMin", panel);
  editor->m_anchorMaxEditor = LabelledRow<Vector2Editor>("AnchorMax", panel);
  editor->m_pivotEditor = LabelledRow<Vector2Editor>("Pivot", panel);
  editor->m_rotationEditor = LabelledRow<Vector3Editor>("Rotation", panel);
  editor->m_scaleEditor = LabelledRow<Vector3Editor>("Scale", panel);
  return editor->SceneObject();
}

}  // namespace

EditorsMapStorage* EditorsMapTemplates::Build() {
  auto* storage = VornEngine::DataAsset::Create<EditorsMapStorage>();
  storage->EditorsMapPrefabName = "Arbelt_EditorsMapAuto";
  storage->EditorsMapTemplateName = kStorageName;
  storage->Editors.resize(kSlotCount);
  auto set = [storage](int slot, SceneObject* editor) { storage->Editors[static_cast<std::size_t>(slot)] = editor; };
  set(0, GameObjectBlock());
  set(1, CustomTypeRow());
  set(2, ObjectRow());
  set(3, BoolRow());
  set(5, ListRow<ListEditor>("ListEditor"));
  set(6, ListRow<ArrayEditor>("ArrayEditor"));
  set(4, OptionsRow<EnumEditor>("EnumEditor"));
  set(7, StringRow());
  set(8, NumberRow<IntEditor>("IntEditor"));
  set(9, NumberRow<FloatEditor>("FloatEditor"));
  set(10, SliderRow<RangeEditor>("RangeEditor"));
  set(11, VectorRow<Vector2Editor>("Vector2Editor"));
  set(12, VectorRow<Vector3Editor>("Vector3Editor"));
  set(13, FourFloatRow<Vector4Editor>("Vector4Editor"));
  set(14, FourFloatRow<QuaternionEditor>("QuaternionEditor"));
  set(15, ColorRow());
  set(16, BoundsRow());
  set(17, SliderRow<RangeIntEditor>("RangeIntEditor"));
  set(18, OptionsRow<OptionsEditor>("OptionsEditor"));
  set(19, HeaderRow());
  set(20, MethodRow());
  set(21, ComponentBlock<ComponentEditor>("ComponentEditor")->SceneObject());
  set(22, ColliderBlock());
  set(23, ComponentBlock<TransformEditor>("TransformEditor")->SceneObject());
  set(24, LayersBlock());
  set(25, FlagsRow<FlagsIntEditor>("FlagsIntEditor"));
  set(26, FlagsRow<LayerMaskEditor>("LayerMaskEditor"));
  set(27, RectTransformBlock());
  set(28, PersistentCallRow());
  set(29, EventRow());
  set(30, BoolFloatRow());
  if (g_materialEditorBuilder) {
    storage->DefaultMaterialEditor = g_materialEditorBuilder(*storage->Editors[10]);
    storage->IsDefaultMaterialEditorEnabled = true;
  }
  return storage;
}

void EditorsMapTemplates::SetMaterialEditorBuilder(MaterialEditorBuilder builder) { g_materialEditorBuilder = builder; }

SceneObject* EditorsMapTemplates::CopyRow(int slot, VornEngine::Transform& parent, const char* name) {
  auto* storage = VornEngine::Resources::Load<EditorsMapStorage>(kStorageName);
  if (!storage || slot < 0 || slot >= static_cast<int>(storage->Editors.size())) return nullptr;
  SceneObject* row = storage->Editors[static_cast<std::size_t>(slot)].Get();
  if (!row) return nullptr;
  SceneObject* copy = VornEngine::Object::Instantiate(row, &parent, false);
  copy->SetName(name);
  return copy;
}

void EditorsMapTemplates::Register() {
  VornEngine::Resources::Register<EditorsMapStorage>(kStorageName, &EditorsMapTemplates::Build);
}

}  // namespace Arbelt::DaRevadi

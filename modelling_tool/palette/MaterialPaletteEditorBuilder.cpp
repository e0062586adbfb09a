#include "modelling_tool/palette/MaterialPaletteEditorBuilder.h"

#include "inspector/TexturePickerDropArea.h"
#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/MaterialPaletteItem.h"
#include "modelling_tool/palette/ObjectEditorEventHandler.h"
#include "modelling_tool/palette/PageParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/PageColumn.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::DeDudaziv {

using VornEngine::SceneObject;
using VornEngine::Transform;
using PageParts::Part;
using PageParts::PartWith;
using VornEngine::UI::RectTransform;

namespace {

constexpr float kPaletteRow = UIControls::PageColumn::RowHeight;
// The texture picker's square preview, two rows high.
constexpr float kPickerHeight = 2 * kPaletteRow;
// Around and between an entry's parts: the parts cover their row, so the selected entry's highlight shows only in
// these gaps, which also part one button from the next.
constexpr float kEntryGap = 4;
// Two fingertip lines and the gaps above, between and below them.
constexpr float kEntryHeight = 2 * kPaletteRow + 3 * kEntryGap;

RectTransform* PaletteRect(VornEngine::Component& part) { return static_cast<RectTransform*>(part.Transform()); }

// A part of the page's column, `height` units high across its width; 0: the height the parts above leave.
void PaletteBand(VornEngine::SceneObject& part, float height) {
  auto* band = part.AddComponent<VornEngine::UI::LayoutElement>();
  band->SetMinHeight(height);
  band->SetPreferredHeight(height);
  band->SetFlexibleHeight(height > 0 ? 0.0f : 1.0f);
}

// The page's parts from its top across its width: a hidden part (the picker's slot without a selected entry) leaves
// no gap, so the entries follow whatever shows above them.
void PaletteColumn(VornEngine::SceneObject& page) {
  auto* column = page.AddComponent<VornEngine::UI::VerticalLayoutGroup>();
  column->SetChildControlWidth(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandHeight(false);
}

// The part made an object field: the object's name on the control's colour.
DaRevadi::ObjectEditor* ObjectField(VornEngine::UI::Image& field) {
  field.SetColor(VornEngine::UI::UIPalette::kControl);
  auto* editor = field.SceneObject()->AddComponent<DaRevadi::ObjectEditor>();
  editor->m_text = VornEngine::UI::UIFactory::CreateText(PaletteRect(field), "");
  editor->m_text->SceneObject()->SetName("Name");
  editor->m_text->SetAlignment(VornEngine::UI::TextAnchor::MiddleLeft);
  editor->m_text->SetRaycastTarget(false);
  UIControls::RectTransformExtensions::Stretch(*PaletteRect(*editor->m_text));
  PaletteRect(*editor->m_text)->SetOffsetMin({8, 0});
  return editor;
}

// One of a row's lines: the upper or the lower half of its height, from one fraction of its width to another, a
// whole gap in from the row's edges and half a gap from its neighbours.
void PaletteCell(VornEngine::Component& part, bool upper, float left, float right) {
  RectTransform& rect = *PaletteRect(part);
  rect.SetAnchorMin({left, upper ? 0.5f : 0.0f});
  rect.SetAnchorMax({right, upper ? 1.0f : 0.5f});
  const auto inset = [](bool edge) { return edge ? kEntryGap : kEntryGap / 2; };
  rect.SetOffsetMin({inset(left == 0), inset(!upper)});
  rect.SetOffsetMax({-inset(right == 1), -inset(upper)});
}

// An entry's row, two fingertip lines: the material's field and its shortcut's Apply button, then Select, Unselect
// and Remove side by side.
void BuildRow(SceneObject& presenter) {
  auto* item = presenter.AddComponent<MaterialPaletteItem>();
  Transform* row = presenter.Transform();
  auto* field = PartWith<VornEngine::UI::Image>(row, "ObjectField");
  PaletteCell(*field, true, 0, 0.6f);
  DaRevadi::ObjectEditor* editor = ObjectField(*field);
  // Over the field, clear, so a press on the field reaches the relay.
  auto* relay = PartWith<VornEngine::UI::Image>(field->Transform(), "Relay");
  relay->SetColor(VornEngine::Color::clear);
  UIControls::RectTransformExtensions::Stretch(*PaletteRect(*relay));
  relay->SceneObject()->AddComponent<ObjectEditorEventHandler>();
  item->m_objectEditor = editor;
  item->m_applyButton = UIControls::PageColumn::Button(*row, "Apply", "Apply");
  PaletteCell(*item->m_applyButton, true, 0.6f, 1);
  item->m_selectButton = UIControls::PageColumn::Button(*row, "Select", "Select");
  PaletteCell(*item->m_selectButton, false, 0, 1.0f / 3);
  item->m_unselectButton = UIControls::PageColumn::Button(*row, "Unselect", "Unselect");
  PaletteCell(*item->m_unselectButton, false, 1.0f / 3, 2.0f / 3);
  item->m_removeButton = UIControls::PageColumn::Button(*row, "Remove", "Remove");
  PaletteCell(*item->m_removeButton, false, 2.0f / 3, 1);
}

// Over the whole picker, with a clear image that takes the pointer so a drag over the picker reaches it, and its
// highlight shown while a drag hovers.
DaRevadi::TexturePickerDropArea* DropArea(Transform* picker) {
  auto* image = PartWith<VornEngine::UI::Image>(picker, "DropArea");
  image->SetColor(VornEngine::Color::clear);
  UIControls::RectTransformExtensions::Stretch(*static_cast<VornEngine::UI::RectTransform*>(image->Transform()));
  auto* area = image->SceneObject()->AddComponent<DaRevadi::TexturePickerDropArea>();
  auto* highlight = PartWith<VornEngine::UI::Image>(image->Transform(), "Highlight");
  UIControls::RectTransformExtensions::Stretch(*static_cast<VornEngine::UI::RectTransform*>(highlight->Transform()));
  highlight->SetColor(VornEngine::Color(1.0f, 1.0f, 1.0f, 0.25f));
  highlight->SetRaycastTarget(false);
  highlight->SceneObject()->SetActive(false);
  area->m_highlight = highlight->SceneObject();
  return area;
}

// The selected entry's texture in its slot: the preview square on a well that shows even without a texture, the
// texture's field beside it, and the drop area over both.
DaRevadi::TexturePicker* TexturePicker(Transform* slot) {
  auto* picker = PartWith<DaRevadi::TexturePicker>(slot, "TexturePicker");
  UIControls::RectTransformExtensions::Stretch(*PaletteRect(*picker));
  auto* well = PartWith<VornEngine::UI::Image>(picker->Transform(), "Well");
  well->SetColor(VornEngine::UI::UIPalette::kControl);
  UIControls::RectTransformExtensions::TopLeft(*PaletteRect(*well), {4, -4}, {kPickerHeight - 8, kPickerHeight - 8});
  auto* preview = PartWith<VornEngine::UI::RawImage>(well->Transform(), "Preview");
  UIControls::RectTransformExtensions::Stretch(*PaletteRect(*preview));
  picker->m_texturePreview = preview;
  auto* field = PartWith<VornEngine::UI::Image>(picker->Transform(), "ObjectField");
  RectTransform& line = *PaletteRect(*field);
  line.SetAnchorMin({0, 1});
  line.SetAnchorMax({1, 1});
  line.SetOffsetMin({kPickerHeight, -kPaletteRow - 4});
  line.SetOffsetMax({-4, -4});
  picker->m_objectEditor = ObjectField(*field);
  picker->m_dropArea = DropArea(picker->Transform());
  return picker;
}

}  // namespace

MaterialPaletteEditor* MaterialPaletteEditorBuilder::Build(RectTransform* parent) {
  SceneObject* page = Part(parent, PageName);
  UIControls::RectTransformExtensions::Stretch(*page->GetComponent<RectTransform>());
  // Bound to the parts below before its creation step runs.
  page->SetActive(false);
  PaletteColumn(*page);
  auto* editor = page->AddComponent<MaterialPaletteEditor>();
  // From the top: the create button, the selected entry's texture in its slot, the entries below.
  editor->m_createMaterialButton = UIControls::PageColumn::Button(*page->Transform(), "CreateMaterial", "Create Material");
  PaletteBand(*editor->m_createMaterialButton->SceneObject(), kPaletteRow);

  editor->m_texturePickerPlaceholder = Part(page->Transform(), "TexturePickerPlaceholder");
  PaletteBand(*editor->m_texturePickerPlaceholder, kPickerHeight);
  editor->m_texturePickerPlaceholder->SetActive(false);
  editor->m_texturePicker = TexturePicker(editor->m_texturePickerPlaceholder->Transform());

  UIControls::ItemControlTemplates::Options options;
  options.size = {300.0f, 320.0f};
  options.rowHeight = kEntryHeight;
  options.activate = false;
  options.flat = true;
  auto* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(PaletteRect(*page->GetComponent<RectTransform>()), options);
  PaletteBand(*tree->SceneObject(), 0);
  RectTransform* row = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
  UIControls::ItemControlTemplates::ShowRowSelection(*row);
  BuildRow(*row->Find("ItemPresenter")->SceneObject());
  tree->SceneObject()->SetActive(true);
  editor->m_treeView = tree;
  page->SetActive(true);
  return editor;
}

}  // namespace Arbelt::DeDudaziv

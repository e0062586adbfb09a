#include "modelling_tool/palette/MaterialPaletteEditorBuilder.h"

#include "inspector/TexturePickerDropArea.h"
#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/MaterialPaletteItem.h"
#include "modelling_tool/palette/ObjectEditorEventHandler.h"
#include "modelling_tool/palette/PageParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"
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

RectTransform* PaletteRect(VornEngine::Component& part) { return static_cast<RectTransform*>(part.Transform()); }

// Across the parent's width, from `top` units below its top edge, `height` units high (0: down to its foot).
void PaletteBand(RectTransform& rect, float top, float height) {
  rect.SetAnchorMin({0, height > 0 ? 1.0f : 0.0f});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetOffsetMin({0, height > 0 ? -(top + height) : 0.0f});
  rect.SetOffsetMax({0, -top});
}

// One of a row's lines: the upper or the lower half of its height, from one fraction of its width to another.
void PaletteCell(VornEngine::Component& part, bool upper, float left, float right) {
  RectTransform& rect = *PaletteRect(part);
  rect.SetAnchorMin({left, upper ? 0.5f : 0.0f});
  rect.SetAnchorMax({right, upper ? 1.0f : 0.5f});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

// An entry's row, two fingertip lines: the material's field and its shortcut's Apply button, then Select, Unselect
// and Remove side by side.
void BuildRow(SceneObject& presenter) {
  auto* item = presenter.AddComponent<MaterialPaletteItem>();
  Transform* row = presenter.Transform();
  auto* field = PartWith<VornEngine::UI::Image>(row, "ObjectField");
  field->SetColor(VornEngine::UI::UIPalette::kControl);
  PaletteCell(*field, true, 0, 0.6f);
  auto* editor = field->SceneObject()->AddComponent<DaRevadi::ObjectEditor>();
  editor->m_text = VornEngine::UI::UIFactory::CreateText(PaletteRect(*field), "");
  editor->m_text->SceneObject()->SetName("Name");
  editor->m_text->SetAlignment(VornEngine::UI::TextAnchor::MiddleLeft);
  editor->m_text->SetRaycastTarget(false);
  UIControls::RectTransformExtensions::Stretch(*PaletteRect(*editor->m_text));
  PaletteRect(*editor->m_text)->SetOffsetMin({8, 0});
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

}  // namespace

MaterialPaletteEditor* MaterialPaletteEditorBuilder::Build(RectTransform* parent) {
  SceneObject* page = Part(parent, PageName);
  UIControls::RectTransformExtensions::Stretch(*page->GetComponent<RectTransform>());
  // Bound to the parts below before its creation step runs.
  page->SetActive(false);
  auto* editor = page->AddComponent<MaterialPaletteEditor>();
  // From the top: the create button, the selected entry's texture (or its placeholder), the entries below.
  editor->m_createMaterialButton = UIControls::PageColumn::Button(*page->Transform(), "CreateMaterial", "Create Material");
  PaletteBand(*PaletteRect(*editor->m_createMaterialButton), 0, kPaletteRow);

  editor->m_texturePickerPlaceholder = Part(page->Transform(), "TexturePickerPlaceholder");
  PaletteBand(*editor->m_texturePickerPlaceholder->GetComponent<RectTransform>(), kPaletteRow, kPickerHeight);
  editor->m_texturePickerPlaceholder->SetActive(false);
  editor->m_texturePicker = PartWith<DaRevadi::TexturePicker>(page->Transform(), "TexturePicker");
  PaletteBand(*PaletteRect(*editor->m_texturePicker), kPaletteRow, kPickerHeight);
  auto* preview = PartWith<VornEngine::UI::RawImage>(editor->m_texturePicker->Transform(), "Preview");
  UIControls::RectTransformExtensions::TopLeft(*PaletteRect(*preview), {4, -4},
                                               {kPickerHeight - 8, kPickerHeight - 8});
  editor->m_texturePicker->m_texturePreview = preview;
  editor->m_texturePicker->m_dropArea = DropArea(editor->m_texturePicker->Transform());

  UIControls::ItemControlTemplates::Options options;
  options.size = {300.0f, 320.0f};
  options.rowHeight = 2 * kPaletteRow;
  options.activate = false;
  options.flat = true;
  auto* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(PaletteRect(*page->GetComponent<RectTransform>()), options);
  PaletteBand(*PaletteRect(*tree), kPaletteRow + kPickerHeight, 0);
  Transform* presenter = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate()->Find("ItemPresenter");
  BuildRow(*presenter->SceneObject());
  tree->SceneObject()->SetActive(true);
  editor->m_treeView = tree;
  page->SetActive(true);
  return editor;
}

}  // namespace Arbelt::DeDudaziv

#include "modelling_tool/palette/MaterialPaletteEditorBuilder.h"

#include "inspector/TexturePickerDropArea.h"
#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/MaterialPaletteItem.h"
#include "modelling_tool/palette/ObjectEditorEventHandler.h"
#include "modelling_tool/palette/PageParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::DeDudaziv {

using VornEngine::SceneObject;
using VornEngine::Transform;
using PageParts::Part;
using PageParts::PartWith;

namespace {

// A button with its caption as a child text.
VornEngine::UI::Button* Button(Transform* parent, const char* name) {
  auto* button = PartWith<VornEngine::UI::Button>(parent, name);
  PartWith<VornEngine::UI::Text>(button->Transform(), "Text");
  return button;
}

void BuildRow(SceneObject& presenter) {
  auto* item = presenter.AddComponent<MaterialPaletteItem>();
  Transform* row = presenter.Transform();
  auto* field = PartWith<DaRevadi::ObjectEditor>(row, "ObjectField");
  field->m_text = PartWith<VornEngine::UI::Text>(field->Transform(), "Name");
  PartWith<ObjectEditorEventHandler>(field->Transform(), "Relay");
  item->m_objectEditor = field;
  item->m_applyButton = Button(row, "Apply");
  item->m_selectButton = Button(row, "Select");
  item->m_unselectButton = Button(row, "Unselect");
  item->m_removeButton = Button(row, "Remove");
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

MaterialPaletteEditor* MaterialPaletteEditorBuilder::Build(VornEngine::UI::RectTransform* parent) {
  SceneObject* page = Part(parent, PageName);
  // Bound to the parts below before its creation step runs.
  page->SetActive(false);
  auto* editor = page->AddComponent<MaterialPaletteEditor>();
  editor->m_createMaterialButton = Button(page->Transform(), "CreateMaterial");

  UIControls::ItemControlTemplates::Options options;
  options.size = {300.0f, 320.0f};
  options.rowHeight = 20.0f;
  options.activate = false;
  auto* tree = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(
      static_cast<VornEngine::UI::RectTransform*>(page->Transform()), options);
  Transform* presenter = tree->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate()->Find("ItemPresenter");
  BuildRow(*presenter->SceneObject());
  tree->SceneObject()->SetActive(true);
  editor->m_treeView = tree;

  editor->m_texturePickerPlaceholder = Part(page->Transform(), "TexturePickerPlaceholder");
  editor->m_texturePickerPlaceholder->SetActive(false);
  editor->m_texturePicker = PartWith<DaRevadi::TexturePicker>(page->Transform(), "TexturePicker");
  editor->m_texturePicker->m_dropArea = DropArea(editor->m_texturePicker->Transform());
  page->SetActive(true);
  return editor;
}

}  // namespace Arbelt::DeDudaziv

#include "modelling_tool/ui/SmoothGroupsPageBuilder.h"

#include "inspector/FloatEditor.h"
#include "modelling_tool/ui/SmoothGroupsEditor.h"
#include "modelling_tool/palette/PageParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DeDudaziv {

using VornEngine::SceneObject;
using VornEngine::Transform;
using PageParts::Part;
using PageParts::PartWith;

namespace {

DaRevadi::FloatEditor* FloatRow(Transform* parent, const char* name) {
  auto* editor = PartWith<DaRevadi::FloatEditor>(parent, name);
  editor->Label = PartWith<VornEngine::UI::Text>(editor->Transform(), "Label");
  editor->m_input = PartWith<VornEngine::UI::InputField>(editor->Transform(), "Input");
  return editor;
}

SmoothGroupEditor* RowTemplate(Transform* parent) {
  SceneObject* object = Part(parent, "SmoothGroupRow");
  object->SetActive(false);
  auto* row = object->AddComponent<SmoothGroupEditor>();
  row->m_txtGroupName = PartWith<VornEngine::UI::Text>(row->Transform(), "Name");
  row->m_btnExpandSelection = PartWith<VornEngine::UI::Button>(row->Transform(), "ExpandSelection");
  row->m_btnClear = PartWith<VornEngine::UI::Button>(row->Transform(), "Clear");
  auto* toggle = PartWith<VornEngine::UI::Toggle>(Part(row->Transform(), "Groups")->Transform(), "Toggle");
  PartWith<VornEngine::UI::Text>(toggle->Transform(), "Text");
  PartWith<VornEngine::UI::Image>(toggle->Transform(), "GroupColor");
  row->m_toggleGroup = toggle;
  return row;
}

}  // namespace

SmoothGroupsEditor* SmoothGroupsPageBuilder::Build(VornEngine::UI::RectTransform* parent) {
  SceneObject* page = Part(parent, PageName);
  // Bound to the scene data below before its creation step runs.
  page->SetActive(false);
  auto* panel = page->AddComponent<SmoothGroupsEditor>();
  panel->m_normalsScaleEditor = FloatRow(page->Transform(), "NormalsScale");
  panel->m_previewOpacityEditor = FloatRow(page->Transform(), "PreviewOpacity");
  panel->m_contentPanel = Part(page->Transform(), "Content")->Transform();
  panel->m_groupPrefab = RowTemplate(page->Transform());
  page->SetActive(true);
  return panel;
}

}  // namespace Arbelt::DeDudaziv

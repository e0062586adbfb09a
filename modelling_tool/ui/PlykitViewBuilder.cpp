#include "modelling_tool/ui/PlykitViewBuilder.h"

#include "mesh/uv_window/UVEditor.h"
#include "mesh/uv_window/UVPageBuilder.h"
#include "modelling_tool/palette/MaterialPaletteEditor.h"
#include "modelling_tool/palette/MaterialPaletteEditorBuilder.h"
#include "modelling_tool/ui/PlykitToolbarTemplate.h"
#include "modelling_tool/ui/SmoothGroupsEditor.h"
#include "modelling_tool/ui/SmoothGroupsPageBuilder.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DeDudaziv {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

namespace {

RectTransform* NewPanel(const char* name, RectTransform& parent) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  UIControls::RectTransformExtensions::Stretch(*rect);
  return rect;
}

// The drop-down of the window's faces with its label.
DaRevadi::EnumEditor* NewModeSelector(RectTransform& parent) {
  auto* row = SceneObject::Create("ModeSelector")->AddComponent<RectTransform>();
  row->SetParent(&parent, false);
  auto* editor = row->SceneObject()->AddComponent<DaRevadi::EnumEditor>();
  editor->Label = VornEngine::UI::UIFactory::CreateText(row, "");
  editor->Label->SceneObject()->SetName("Label");
  editor->m_input = VornEngine::UI::UIFactory::CreateDropdown(row);
  return editor;
}

}  // namespace

PlykitView* PlykitViewBuilder::Build(RectTransform* parent) {
  SceneObject* root = SceneObject::Create("Plykit");
  root->SetActive(false);
  auto* rect = root->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  rect->SetSizeDelta(kSize);

  PlykitView::Parts parts;
  UIControls::ItemControlTemplates::Options options;
  options.size = kSize;
  parts.commandsList = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(rect, options);
  parts.commandsList->SceneObject()->SetName("CommandsList");
  parts.modeSelector = NewModeSelector(*rect);
  parts.uvEditor = PlykitIntegration::UVPageBuilder::Build(rect)->SceneObject();
  parts.materialPaletteEditor = MaterialPaletteEditorBuilder::Build(rect)->SceneObject();
  parts.smoothGroupEditor = SmoothGroupsPageBuilder::Build(rect)->SceneObject();
  RectTransform* customTools = NewPanel("CustomToolsPanel", *rect);
  customTools->SceneObject()->SetActive(false);
  parts.customToolsPanel = customTools;
  parts.sceneViewToolbarPrefab = PlykitToolbarTemplate::Create()->GetComponent<PlykitToolbar>();

  PlykitView* view = root->AddComponent<PlykitView>();
  view->SetParts(parts);
  root->SetActive(true);
  return view;
}

}  // namespace Arbelt::DeDudaziv

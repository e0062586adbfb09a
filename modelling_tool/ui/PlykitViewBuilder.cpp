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

// A fingertip: the face selector's row and the commands' rows.
constexpr float kRowHeight = 36.0f;

// Fills the window below the face selector's row: the commands' list and the other faces' pages.
void PlaceBelowSelector(RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, -kRowHeight});
}

// Spans the row from one fraction of its width to another.
void PlaceAcross(RectTransform& rect, float left, float right) {
  rect.SetAnchorMin({left, 0});
  rect.SetAnchorMax({right, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

RectTransform* NewPanel(const char* name, RectTransform& parent) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  UIControls::RectTransformExtensions::Stretch(*rect);
  return rect;
}

// The drop-down of the window's faces with its label, a row along the window's top: left at their own sizes in the
// middle of the window, the drop-down and the commands lay over each other.
DaRevadi::EnumEditor* NewModeSelector(RectTransform& parent) {
  auto* row = SceneObject::Create("ModeSelector")->AddComponent<RectTransform>();
  row->SetParent(&parent, false);
  row->SetAnchorMin({0, 1});
  row->SetAnchorMax({1, 1});
  row->SetPivot({0.5f, 1});
  row->SetOffsetMin({0, -kRowHeight});
  row->SetOffsetMax({0, 0});
  auto* editor = row->SceneObject()->AddComponent<DaRevadi::EnumEditor>();
  editor->Label = VornEngine::UI::UIFactory::CreateText(row, "");
  editor->Label->SceneObject()->SetName("Label");
  PlaceAcross(*static_cast<RectTransform*>(editor->Label->Transform()), 0, 0.4f);
  editor->m_input = VornEngine::UI::UIFactory::CreateDropdown(row);
  PlaceAcross(*static_cast<RectTransform*>(editor->m_input->Transform()), 0.4f, 1);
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
  options.rowHeight = kRowHeight;
  parts.commandsList = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(rect, options);
  parts.commandsList->SceneObject()->SetName("CommandsList");
  PlaceBelowSelector(*static_cast<RectTransform*>(parts.commandsList->Transform()));
  parts.modeSelector = NewModeSelector(*rect);
  parts.uvEditor = PlykitIntegration::UVPageBuilder::Build(rect)->SceneObject();
  parts.materialPaletteEditor = MaterialPaletteEditorBuilder::Build(rect)->SceneObject();
  parts.smoothGroupEditor = SmoothGroupsPageBuilder::Build(rect)->SceneObject();
  // Each face in the commands' place: built at no size, a page piled its rows in the window's middle.
  for (VornEngine::SceneObject* page : {parts.uvEditor, parts.materialPaletteEditor, parts.smoothGroupEditor})
    PlaceBelowSelector(*page->GetComponent<RectTransform>());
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

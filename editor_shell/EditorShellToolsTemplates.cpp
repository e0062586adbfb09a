// The tool strip's scene data.

#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/ToolsPanel.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

VornEngine::SceneObject* EditorShellTemplates::CreateToolsPanelContent() {
  constexpr int kControls = 17;
  auto* root = VornEngine::SceneObject::CreateTemplate("ToolsPanel")->AddComponent<RectTransform>();
  root->SetSizeDelta({kControls * 40.0f, 40});
  auto* panel = root->SceneObject()->AddComponent<ToolsPanel>();

  int slot = 0;
  auto place = [&](VornEngine::UI::Selectable& control, const char* name) {
    control.SceneObject()->SetName(name);
    auto* rect = static_cast<RectTransform*>(control.Transform());
    rect->SetAnchorMin({static_cast<float>(slot) / kControls, 0});
    rect->SetAnchorMax({static_cast<float>(slot + 1) / kControls, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    ++slot;
  };
  const std::pair<VornEngine::Ref<VornEngine::UI::Toggle> ToolsPanel::*, const char*> toggles[] = {
      {&ToolsPanel::ViewToggle, "View"},
      {&ToolsPanel::MoveToggle, "Move"},
      {&ToolsPanel::RotateToggle, "Rotate"},
      {&ToolsPanel::ScaleToggle, "Scale"},
      {&ToolsPanel::RectToggle, "Rect"},
      {&ToolsPanel::PivotRotationToggle, "PivotRotation"},
      {&ToolsPanel::PivotModeToggle, "PivotMode"},
      {&ToolsPanel::WireframeToggle, "Wireframe"},
      {&ToolsPanel::AutoFocusToggle, "AutoFocus"},
      {&ToolsPanel::VertexSnappingToggle, "VertexSnapping"},
      {&ToolsPanel::UnitSnappingToggle, "UnitSnapping"},
      {&ToolsPanel::PlayToggle, "Play"},
  };
  for (auto [field, name] : toggles) {
    VornEngine::UI::Toggle* toggle = UIFactory::CreateToggle(root, name);
    toggle->SetIsOn(false);
    place(*toggle, name);
    panel->*field = toggle;
  }
  const std::pair<VornEngine::Ref<VornEngine::UI::Button> ToolsPanel::*, const char*> buttons[] = {
      {&ToolsPanel::BtnNew, "New"},   {&ToolsPanel::BtnSave, "Save"}, {&ToolsPanel::BtnSaveAs, "SaveAs"},
      {&ToolsPanel::BtnUndo, "Undo"}, {&ToolsPanel::BtnRedo, "Redo"},
  };
  for (auto [field, name] : buttons) {
    VornEngine::UI::Button* button = UIFactory::CreateButton(root, name);
    place(*button, name);
    panel->*field = button;
  }
  return root->SceneObject();
}

}  // namespace Arbelt::DaRevadi

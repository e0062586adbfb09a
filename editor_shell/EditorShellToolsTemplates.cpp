// The tool strip's scene data.

#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/ToolsPanel.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIPalette.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::RectTransform;

namespace {

namespace Palette = VornEngine::UI::UIPalette;

RectTransform* NewRect(const char* name, RectTransform* parent) {
  auto* rect = VornEngine::SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  rect->SetParent(parent, false);
  UIControls::RectTransformExtensions::Stretch(*rect);
  return rect;
}

VornEngine::UI::Image* AddImage(RectTransform& rect, const VornEngine::Color& color) {
  auto* image = rect.SceneObject()->AddComponent<VornEngine::UI::Image>();
  image->SetColor(color);
  return image;
}

// A cell of the strip whose background takes the press; it shows an icon, as a 40-unit cell cannot show the
// tool's name whole.
template <class TControl>
TControl* NewControl(RectTransform& strip, const char* name) {
  RectTransform* root = NewRect(name, &strip);
  VornEngine::UI::Image* background = AddImage(*root, Palette::kControl);
  auto* control = root->SceneObject()->AddComponent<TControl>();
  control->SetTargetGraphic(background);
  return control;
}

void AddIcon(RectTransform& cell, const std::string& sprite) {
  RectTransform* rect = NewRect("Icon", &cell);
  rect->SetOffsetMin({4, 4});
  rect->SetOffsetMax({-4, -4});
  VornEngine::UI::Image* image = AddImage(*rect, Palette::kMark);
  image->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
}

}  // namespace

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
    auto* toggle = NewControl<VornEngine::UI::Toggle>(*root, name);
    // A tool that is on shows in the chosen colour behind its icon.
    RectTransform* on = NewRect("On", static_cast<RectTransform*>(toggle->Transform()));
    VornEngine::UI::Image* chosen = AddImage(*on, Palette::kChosen);
    chosen->SetRaycastTarget(false);
    toggle->SetGraphic(chosen);
    AddIcon(*static_cast<RectTransform*>(toggle->Transform()), std::string("QvE_Tool_") + name);
    toggle->SetIsOnWithoutNotify(false);
    place(*toggle, name);
    panel->*field = toggle;
  }
  struct ButtonCell {
    VornEngine::Ref<VornEngine::UI::Button> ToolsPanel::*field;
    const char* name;
    const char* icon;
  };
  const ButtonCell buttons[] = {
      {&ToolsPanel::BtnNew, "New", "QvE_NewScene"},        {&ToolsPanel::BtnSave, "Save", "QvE_Save"},
      {&ToolsPanel::BtnSaveAs, "SaveAs", "QvE_Dialog_SaveAs"}, {&ToolsPanel::BtnUndo, "Undo", "QvE_Tool_Undo"},
      {&ToolsPanel::BtnRedo, "Redo", "QvE_Tool_Redo"},
  };
  for (const ButtonCell& cell : buttons) {
    auto* button = NewControl<VornEngine::UI::Button>(*root, cell.name);
    AddIcon(*static_cast<RectTransform*>(button->Transform()), cell.icon);
    place(*button, cell.name);
    panel->*cell.field = button;
  }
  return root->SceneObject();
}

}  // namespace Arbelt::DaRevadi

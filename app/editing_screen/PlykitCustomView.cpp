/*
 * Build puts the controller component on the host, hands it the prefabs, icons and toolbar grids
 * it works with, and connects the shape picker and five named buttons to its methods. The helpers
 * above it turn an absent panel, scroll area or button into null or a skipped binding, so a partly
 * built screen still yields a controller. The manager's panels must be in place before Build runs,
 * since they are read once here and not looked up again.
 */
#include "app/editing_screen/PlykitCustomView.h"

#include <string>
#include <utility>

#include "app/editing_screen/EditingScreenIcons.h"
#include "app/editing_screen/ShapeDialogView.h"
#include "app/editing_screen/ToolbarButtonTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace Tavrin {

namespace {

using Arbelt::PlykitIntegration::PKShapeType;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

constexpr VornEngine::Vector2 kCell{150, 150};

// Pairs a picked shape with the controller method that creates it. A shape offered by the picker
// but absent from this table does nothing when picked, so a new shape needs a row here.
const std::pair<PKShapeType, void (PlykitCustom::*)()> kShapeEntries[] = {
    {PKShapeType::Cube, &PlykitCustom::OnCreateCube},
    {PKShapeType::Stair, &PlykitCustom::OnCreateStair},
    {PKShapeType::CurvedStair, &PlykitCustom::OnCreateCurvedStair},
    {PKShapeType::Prism, &PlykitCustom::OnCreatePrism},
    {PKShapeType::Cylinder, &PlykitCustom::OnCreateCylinder},
    {PKShapeType::Plane, &PlykitCustom::OnCreatePlane},
    {PKShapeType::Door, &PlykitCustom::OnCreateDoor},
    {PKShapeType::Pipe, &PlykitCustom::OnCreatePipe},
    {PKShapeType::Cone, &PlykitCustom::OnCreateCone},
    {PKShapeType::Sprite, &PlykitCustom::OnCreateSprite},
    {PKShapeType::Arch, &PlykitCustom::OnCreateArch},
    {PKShapeType::Sphere, &PlykitCustom::OnCreateSphere},
    {PKShapeType::Torus, &PlykitCustom::OnCreateTorus},
    {PKShapeType::Text, &PlykitCustom::OnCreateText},
};

// The scrolling grid inside a toolbar panel, its cells sized for the controller's buttons.
UI::RectTransform* ToolbarContent(SceneObject* panel) {
  if (panel == nullptr) return nullptr;
  auto* scroll = panel->GetComponentInChildren<UI::ScrollRect>(true);
  UI::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
  if (content == nullptr) return nullptr;
  // Sizing the cells is a side effect of the lookup, so the shape picker's grid gets it as well as
  // the four toolbars. Content without a grid is still returned, its layout untouched.
  if (auto* grid = content->SceneObject()->GetComponent<UI::GridLayoutGroup>()) grid->SetCellSize(kCell);
  return content;
}

SceneObject* ContentObject(SceneObject* panel) {
  UI::RectTransform* content = ToolbarContent(panel);
  return content != nullptr ? content->SceneObject() : nullptr;
}

// The named control under root, bound to the controller's operation; a missing control is passed over.
void Bind(SceneObject* root, const char* name, PlykitCustom& controller, void (PlykitCustom::*method)()) {
  if (root == nullptr) return;
  VornEngine::Transform* found = root->Transform()->Find(name);
  UI::Button* button = found != nullptr ? found->SceneObject()->GetComponent<UI::Button>() : nullptr;
  if (button != nullptr) button->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(&controller, method));
}

}  // namespace

PlykitCustom* PlykitCustomView::Build(UIModalManager& manager, SceneObject& host) {
  auto* controller = host.AddComponent<PlykitCustom>();
  controller->ButtonPrefab = VornEngine::Resources::Load<SceneObject>(ToolbarButtonTemplates::kButton);
  controller->LowerButtonPrefab = VornEngine::Resources::Load<SceneObject>(ToolbarButtonTemplates::kLowerButton);
  controller->BlankPrefab = VornEngine::Resources::Load<SceneObject>(ToolbarButtonTemplates::kBlank);
  // Each sprite is stored under the same name it is loaded by, so that name is also the key for
  // finding it in Icons.
  for (const std::string& name : EditingScreenIcons::Names()) {
    controller->Icons[name] = VornEngine::Resources::Load<VornEngine::Sprite>(name);
  }
  controller->ToolbarEdit = ContentObject(manager.EditModal.Get());
  controller->ToolbarSelect = ContentObject(manager.SelectModal.Get());
  controller->ToolbarUvEdit = ContentObject(manager.UvEditModal.Get());
  controller->ToolbarMaterial = ContentObject(manager.MaterialsModal.Get());
  controller->UvEditor = manager.customUVEditor;

  if (UI::RectTransform* picker = ToolbarContent(manager.ShapeModal.Get())) {
    // The picker's callback outlives this call, so it holds a Ref and asks it again at each pick;
    // once the controller is gone, a pick returns without effect.
    VornEngine::Ref<PlykitCustom> target(controller);
    ShapeDialogView::BuildShapePicker(*picker, [target](PKShapeType type) {
      PlykitCustom* screen = target.Get();
      if (screen == nullptr) return;
      for (const auto& [shape, entry] : kShapeEntries) {
        // Picking Stair, for example, fails against the Cube row, matches the second and runs
        // OnCreateStair. The scan goes on to the end, so a shape listed twice would be created
        // twice.
        if (shape == type) (screen->*entry)();
      }
    });
  }
  Bind(manager.MiniMenu.Get(), "SaveButton", *controller, &PlykitCustom::SaveButton);
  Bind(manager.MiniMenu.Get(), "ImportButton", *controller, &PlykitCustom::Import);
  Bind(manager.MiniMenu.Get(), "ExportButton", *controller, &PlykitCustom::Export);
  Bind(manager.MiniMenu.Get(), "HomeButton", *controller, &PlykitCustom::BackToStart);
  Bind(manager.BottomToolbar.Get(), "SelectionSizeButton", *controller, &PlykitCustom::ShowSelectionSizeButton);
  return controller;
}

}  // namespace Tavrin

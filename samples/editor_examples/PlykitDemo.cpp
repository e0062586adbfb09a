/*
 * Builds an editor scene with the modelling tool and a two-button panel, and answers the buttons.
 * The scene builder makes the panel first, hands it to the layout, and adds the demo component
 * only once the editor base stands. When the component starts it connects the buttons to the two
 * creation methods, which look the modelling tool up anew on each click, and it disconnects them
 * when destroyed.
 */
#include "samples/editor_examples/PlykitDemo.h"

#include <string>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "mesh/PKPolyShape.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/PlykitInit.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/ui_controls/SampleCanvas.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/VornEventHelper.h"

namespace Tavrin::Samples {

using Arbelt::DeDudaziv::IPlykitTool;
using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::UIControls::VornEventHelper;

namespace {

// Picks the click event out of a button. The reference return type matters: with a plain auto,
// listeners would go onto a copy of the event.
constexpr auto kClicked = [](VornEngine::UI::Button& button) -> auto& { return button.OnClick(); };
constexpr const char* kPolyShapeName = "Poly Shape";
constexpr const char* kPolyShapeTool = "PolyShape";

// Callers must still check for null; the error is logged here so that they need not do it.
IPlykitTool* ModellingTool() {
  auto* tool = Arbelt::QvCommon::IOC::Resolve<IPlykitTool>();
  if (tool == nullptr) VornEngine::Debug::LogError("The modelling demo needs the modelling tool: none is registered");
  return tool;
}

}  // namespace

ExposeToEditor* PlykitWithTransformHandlesDemo::CreateStair() {
  IPlykitTool* tool = ModellingTool();
  ExposeToEditor* stair = tool ? tool->CreateNewShape(Arbelt::PlykitIntegration::PKShapeType::Stair) : nullptr;
  if (stair == nullptr) return nullptr;
  VornEngine::Transform* transform = stair->SceneObject()->Transform();
  const auto* filter = stair->SceneObject()->GetComponent<VornEngine::MeshFilter>();
  if (const VornEngine::Mesh* mesh = filter ? filter->SharedMesh() : nullptr) {
    const VornEngine::Bounds bounds = mesh->Bounds();
    // The mesh's lowest point lies at center.y - extents.y in its own space, and the lift is the
    // negative of that. With a center at 1 and extents of 1.5 the bottom is at -0.5, so the stair
    // rises by 0.5.
    const float lift = bounds.extents.y - bounds.center.y;
    // Turning the up vector by the object's rotation raises the stair along its own axis, which is
    // the one the mesh bounds are measured on.
    transform->SetPosition(transform->Position() + transform->Rotation() * VornEngine::Vector3::up * lift);
  }
  return stair;
}

ExposeToEditor* PlykitWithTransformHandlesDemo::CreatePolyShape() {
  IPlykitTool* tool = ModellingTool();
  ExposeToEditor* shape = tool ? tool->CreateNewShape(Arbelt::PlykitIntegration::PKShapeType::Cube) : nullptr;
  if (shape == nullptr) return nullptr;
  VornEngine::SceneObject* object = shape->SceneObject();
  shape->SetName(kPolyShapeName, false);
  // The cube only serves as a ready-made editable object: its faces are cleared before the poly
  // shape component arrives, so that editing starts from nothing.
  if (auto* mesh = object->GetComponent<Arbelt::PlykitIntegration::PKMesh>()) mesh->Clear();
  object->AddComponent<Arbelt::PlykitIntegration::PKPolyShape>()->SetIsEditing(true);
  if (auto* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>())
    editor->Selection()->SetActiveObject(object);
  // Reached even when no editor is registered; only the selection is skipped then.
  tool->SetCustomTool(kPolyShapeTool);
  return shape;
}

void PlykitWithTransformHandlesDemo::OnCreate() {
  VornEventHelper::AddListener(m_createStairButton, kClicked,
                               VornEngine::Delegate<void()>::Bind(this, &PlykitWithTransformHandlesDemo::OnCreateStair));
  VornEventHelper::AddListener(
      m_createPolyShapeButton, kClicked,
      VornEngine::Delegate<void()>::Bind(this, &PlykitWithTransformHandlesDemo::OnCreatePolyShape));
}

void PlykitWithTransformHandlesDemo::OnDestroy() {
  // Removal works by an equal delegate, so button, event selector, object and method must match
  // those given in OnCreate. A change to one place needs the same change in the other.
  VornEventHelper::RemoveListener(
      m_createStairButton, kClicked,
      VornEngine::Delegate<void()>::Bind(this, &PlykitWithTransformHandlesDemo::OnCreateStair));
  VornEventHelper::RemoveListener(
      m_createPolyShapeButton, kClicked,
      VornEngine::Delegate<void()>::Bind(this, &PlykitWithTransformHandlesDemo::OnCreatePolyShape));
}

namespace {

// A finger-sized button in the panel, the index-th from the top.
VornEngine::UI::Button* CreateDemoButton(VornEngine::UI::RectTransform& panel, const std::string& label, int index) {
  constexpr float kWidth = 240, kHeight = 48, kMargin = 16;
  VornEngine::UI::Button* button = VornEngine::UI::UIFactory::CreateButton(&panel, label);
  button->SceneObject()->SetName(label);
  // Each button takes its height plus one margin: index 0 starts 16 units from the top, index 1 at
  // 16 + 64 = 80.
  PlaceTopLeft(*button->SceneObject()->GetComponent<VornEngine::UI::RectTransform>(), kMargin,
               kMargin + static_cast<float>(index) * (kHeight + kMargin), {kWidth, kHeight});
  return button;
}

}  // namespace

void BuildPlykitDemoScene() {
  // The buttons' panel is a window of the layout, beside the Scene window, so it covers none of the editor.
  VornEngine::SceneObject* panelObject = VornEngine::SceneObject::Create("Demo Panel");
  // Made before the editor, because the layout callback below captures it.
  auto* panel = panelObject->AddComponent<VornEngine::UI::RectTransform>();
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.layout = [content = VornEngine::Ref<VornEngine::UI::RectTransform>(panel)](
                       Arbelt::QvCommon::IWindowManager* wm) {
    return Arbelt::UIControls::LayoutInfo::Horizontal(
        wm->CreateLayoutInfo(content.Get(), "Demo", nullptr),
        wm->CreateLayoutInfo(Arbelt::DaRevadi::BuiltInWindowNames::Scene), 0.25f);
  };
  // The tool's initialiser goes onto the examples object through the hook that runs ahead of the
  // editor, so it is in place when the editor is made.
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    examples.AddComponent<Arbelt::DeDudaziv::PlykitInit>();
  };
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  // Switched off while the demo is added, so that its OnCreate waits until both buttons are
  // assigned. On an active object it would run inside AddComponent, find the references empty,
  // pass them over and leave the buttons without listeners.
  examples.SetActive(false);
  auto* demo = examples.AddComponent<PlykitWithTransformHandlesDemo>();
  demo->m_createStairButton = CreateDemoButton(*panel, "Create Stair", 0);
  demo->m_createPolyShapeButton = CreateDemoButton(*panel, "Create Poly Shape", 1);
  examples.SetActive(true);
}

}  // namespace Tavrin::Samples

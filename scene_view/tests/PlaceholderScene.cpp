#include "scene_view/tests/PlaceholderScene.h"

#include <memory>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeUndoInput.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/Input.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/ShapeType.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/GroundGrid.h"
#include "scene_view/MobileSceneInput.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/RuntimeHighlightComponent.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeToolsInput.h"
#include "scene_view/SceneGizmo.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/SpriteGizmoManager.h"

namespace Tavrin {

namespace {

using VornEngine::Ref;
using VornEngine::SceneObject;

template <class T>
T* AddChild(SceneObject& parent, const char* name, bool active) {
  SceneObject* child = SceneObject::Create(name);
  child->SetActive(active);
  child->Transform()->SetParent(parent.Transform(), false);
  return child->AddComponent<T>();
}

// Up and to the left of the cube in the starting view, clear of it and of the orientation gizmo.
constexpr VornEngine::Vector3 kLightAt{-1.8f, 1.2f, 0.0f};

// The scene window's parts, as the editing screen will lay them out: the camera component with its handles (shown
// by the current tool), box selection, the ground grid, the selection outline, the orientation gizmo and the tool
// keys (Q, W, E, R, T); the undo keys sit beside it. All wake together, so the component finds its parts among its
// children.
void AddSceneComponent(float floor) {
  SceneObject* scene = SceneObject::Create("SceneComponent");
  scene->SetActive(false);
  AddChild<Arbelt::QvHandles::PositionHandle>(*scene, "PositionHandle", false);
  AddChild<Arbelt::QvHandles::RotationHandle>(*scene, "RotationHandle", false);
  AddChild<Arbelt::QvHandles::ScaleHandle>(*scene, "ScaleHandle", false);
  AddChild<Arbelt::QvHandles::RectTool>(*scene, "RectTool", false);
  AddChild<Arbelt::QvCommon::BoxSelection>(*scene, "BoxSelection", true);
  // At the floor the cube stands on.
  Arbelt::QvCommon::GroundGrid::Create(*scene, floor);
  AddChild<Arbelt::QvCommon::OutlineManager>(*scene, "OutlineManager", true);
  VornEngine::Camera* gizmoCamera = AddChild<VornEngine::Camera>(*scene, "SceneGizmo", true);
  gizmoCamera->SceneObject()->AddComponent<Arbelt::QvHandles::SceneGizmo>();
  // On a touch screen fingers drive the window, with the mode bar; without a driver of its own the scene component
  // adds the mouse-and-keyboard one.
  if (VornEngine::Input::TouchSupported()) scene->AddComponent<Arbelt::QvHandles::MobileSceneInput>();
  scene->AddComponent<Arbelt::QvHandles::RuntimeSceneComponent>();
  scene->AddComponent<Arbelt::QvHandles::RuntimeToolsInput>();
  scene->SetActive(true);
}

// A scene window on the main camera with selection, handles and navigation, the hover highlight of the object
// under the pointer and the icons of lights and cameras; then the cube and the light are made editable (an editable
// object registers with the editor, so it comes after it). The light shows its icon, which picks it.
void AddEditor(SceneObject& cameraObject, SceneObject& cube, SceneObject& light) {
  cameraObject.AddComponent<Arbelt::QvCommon::TapwellCamera>();
  if (!Arbelt::QvCommon::Tapwell::Instance) SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
  Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  SceneObject::Create("RuntimeUndo")->AddComponent<Arbelt::QvCommon::RuntimeUndoInput>();
  AddSceneComponent(cube.GetComponent<VornEngine::MeshRenderer>()->Bounds().Min().y);
  SceneObject::Create("SpriteGizmoManager")->AddComponent<Arbelt::QvCommon::SpriteGizmoManager>();
  SceneObject::Create("RuntimeHighlight")->AddComponent<Arbelt::QvCommon::RuntimeHighlightComponent>();
  cube.AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  light.AddComponent<Arbelt::QvCommon::ExposeToEditor>();
}

}  // namespace

void BuildPlaceholderScene() {
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color{0.19f, 0.2f, 0.23f, 1.0f});
  cameraObject->Transform()->SetPosition({2.0f, 1.6f, -3.2f});
  cameraObject->Transform()->LookAt({0, 0, 0});

  SceneObject* lightObject = SceneObject::Create("Directional Light");
  auto* light = lightObject->AddComponent<VornEngine::Light>();
  light->SetType(VornEngine::LightType::Directional);
  lightObject->Transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  // A directional light lights the same from anywhere: it stands where its icon shows beside the cube.
  lightObject->Transform()->SetPosition(kLightAt);

  SceneObject* cube = Plykit::CreateShape(static_cast<int>(Plykit::ShapeType::Cube))->SceneObject();

  // The scene's objects wake only once the scene has loaded; the editor's scene window takes the camera that is
  // the main one then.
  auto loaded = std::make_shared<VornEngine::Connection>();
  *loaded = VornEngine::SceneManager::SceneLoaded().Subscribe(
      std::function<void(VornEngine::Scene)>([loaded, camera = Ref<SceneObject>(cameraObject),
                                              cube = Ref<SceneObject>(cube),
                                              light = Ref<SceneObject>(lightObject)](VornEngine::Scene) {
        loaded->Disconnect();
        if (camera && cube && light) AddEditor(*camera, *cube, *light);
      }));
}

}  // namespace Tavrin

#include "app/PlaceholderScene.h"

#include <memory>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "platform/engine/Color.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/ShapeType.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeToolsInput.h"

namespace Tavrin {

namespace {

using VornEngine::Ref;
using VornEngine::SceneObject;

// A scene window on the main camera with selection, handles and navigation; then the cube is made editable (an
// editable object registers with the editor, so it comes after it).
void AddEditor(SceneObject& cameraObject, SceneObject& cube) {
  cameraObject.AddComponent<Arbelt::QvCommon::TapwellCamera>();
  if (!Arbelt::QvCommon::Tapwell::Instance) SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
  Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  SceneObject* sceneComponent = SceneObject::Create("SceneComponent");
  sceneComponent->AddComponent<Arbelt::QvHandles::RuntimeSceneComponent>();
  sceneComponent->AddComponent<Arbelt::QvHandles::RuntimeToolsInput>();
  cube.AddComponent<Arbelt::QvCommon::ExposeToEditor>();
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

  SceneObject* cube = Plykit::CreateShape(static_cast<int>(Plykit::ShapeType::Cube))->SceneObject();

  // The scene's objects wake only once the scene has loaded; the editor's scene window takes the camera that is
  // the main one then.
  auto loaded = std::make_shared<VornEngine::Connection>();
  *loaded = VornEngine::SceneManager::SceneLoaded().Subscribe(
      std::function<void(VornEngine::Scene)>([loaded, camera = Ref<SceneObject>(cameraObject), cube = Ref<SceneObject>(cube)](VornEngine::Scene) {
        loaded->Disconnect();
        if (camera && cube) AddEditor(*camera, *cube);
      }));
}

}  // namespace Tavrin

#pragma once
// A scene window with the scene camera on its own object: the camera 10 units behind the pivot at the origin.

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles {

class SceneCameraTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::RegisterSceneViewTypes();
    // The editor input reads the pointer from the touch library's per-frame snapshot.
    if (!QvCommon::Tapwell::Instance) VornEngine::SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    window = editor->ActiveWindow();
    camera = window->Camera();
    camera->Transform()->SetPosition({0, 0, -10});
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    sceneObject = VornEngine::SceneObject::Create("SceneComponent");
    sceneObject->SetActive(false);
    scene = sceneObject->AddComponent<RuntimeSceneComponent>();
    AddDrivers();
    sceneObject->SetActive(true);
    Tick();
  }

  // Tests of the camera alone keep the drivers away.
  virtual void AddDrivers() {}

  VornEngine::Transform* CameraTransform() const { return camera->Transform(); }

  QvCommon::IQvE* editor = nullptr;
  QvCommon::RuntimeWindow* window = nullptr;
  VornEngine::Camera* camera = nullptr;
  VornEngine::SceneObject* sceneObject = nullptr;
  RuntimeSceneComponent* scene = nullptr;
};

}  // namespace Arbelt::QvHandles

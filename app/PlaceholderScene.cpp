#include "app/PlaceholderScene.h"

#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/ShapeType.h"

namespace Tavrin {

void BuildPlaceholderScene() {
  VornEngine::SceneObject* cameraObject = VornEngine::SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<VornEngine::Camera>();
  camera->SetClearFlags(VornEngine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(VornEngine::Color{0.19f, 0.2f, 0.23f, 1.0f});
  cameraObject->Transform()->SetPosition({2.0f, 1.6f, -3.2f});
  cameraObject->Transform()->LookAt({0, 0, 0});

  VornEngine::SceneObject* lightObject = VornEngine::SceneObject::Create("Directional Light");
  auto* light = lightObject->AddComponent<VornEngine::Light>();
  light->SetType(VornEngine::LightType::Directional);
  lightObject->Transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});

  Plykit::CreateShape(static_cast<int>(Plykit::ShapeType::Cube));
}

}  // namespace Tavrin

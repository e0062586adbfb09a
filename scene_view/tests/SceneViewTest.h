#pragma once
// The engine fixture with the scene view's types registered as the shared start-up will do, the editor runtime
// built on top (so its graphics service exists), and small scene builders.

#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RegisterCoreRenderingTypes.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "scene_view/QvEGraphics.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon::Tests {

// Only the types and the touch library: no editor runtime yet.
class SceneViewTypesTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Not yet part of the core's own registration; repeating it is harmless.
    RegisterCoreRenderingTypes();
    RegisterSceneViewBaseTypes();
    RegisterSceneViewTypes();
    RenderPipelineInfo::Initialize();
    // The editor input reads the pointer through the touch library.
    SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
  }

  using SceneObject = VornEngine::SceneObject;
};

class SceneViewTest : public SceneViewTypesTest {
 protected:
  void SetUp() override {
    SceneViewTypesTest::SetUp();
    editor = IOC::Resolve<IQvE>();
    if (!IOC::Resolve<IQvEGraphics>()) SceneObject::Create("Graphics")->AddComponent<QvEGraphics>();
    sceneWindow = editor->GetWindow(RuntimeWindowType::Scene);
    camera = sceneWindow->Camera();
    camera->Transform()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
  }

  // A box of the given size at the position, drawn with the standard shader.
  static VornEngine::MeshRenderer* MakeBox(const std::string& name, const VornEngine::Vector3& position,
                                           float size = 2, int materials = 1) {
    SceneObject* object = SceneObject::Create(name);
    object->Transform()->SetPosition(position);
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(
        GraphicsUtility::CreateCube(VornEngine::Color::white, VornEngine::Vector3::zero, size));
    auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
    std::vector<VornEngine::Material*> slots;
    for (int i = 0; i < materials; ++i) slots.push_back(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
    renderer->SetSharedMaterials(slots);
    return renderer;
  }

  IQvE* editor = nullptr;
  RuntimeWindow* sceneWindow = nullptr;
  VornEngine::Camera* camera = nullptr;
};

}  // namespace Arbelt::QvCommon::Tests

#pragma once
// The brush fixture's terrain under the editor's scene window: its camera 60 units above the terrain's middle
// looking straight down, the pointer over the window (Hover puts it on a world point).

#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "terrain/tests/BrushFixture.h"

namespace Arbelt::QvTerrain::Tests {

class TopDownFixture : public BrushFixture {
 protected:
  void SetUp() override {
    BrushFixture::SetUp();
    if (!QvCommon::Tapwell::Instance) VornEngine::SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    window = editor->ActiveWindow();
    camera = window->Camera();
    camera->Transform()->SetPosition({16, 60, 16});
    camera->Transform()->SetRotation(VornEngine::Quaternion::Euler(90, 0, 0));
    window->SetIsPointerOver(true);
  }

  void Hover(const VornEngine::Vector3& world) {
    const VornEngine::Vector3 screen = camera->WorldToScreenPoint(world);
    Input().MoveMouse({screen.x, screen.y});
    Tick();
  }

  QvCommon::RuntimeWindow* window = nullptr;
  VornEngine::Camera* camera = nullptr;
};

}  // namespace Arbelt::QvTerrain::Tests

#pragma once
// The engine fixture with this layer's component types registered, as the shared start-up will do.

#include "scene_view/base/RegisterSceneViewBaseTypes.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon::Tests {

class SceneViewBaseTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterSceneViewBaseTypes();
    // Pipeline facts are process-wide: every test starts from the standard pipeline it configures.
    RenderPipelineInfo::Initialize();
  }
};

}  // namespace Arbelt::QvCommon::Tests

// The graphics service: shared caches drawn by every registered camera, including ones registered later, and the
// registry's per-event cameras.

#include <gtest/gtest.h>

#include "scene_view/QvEGraphics.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

// Runs the service as a component on an object of its own, so the tests call it directly and not
// through the registry.
class QvEGraphicsTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    graphics = SceneObject::Create("Service")->AddComponent<QvEGraphics>();
  }

  static Camera* MakeCamera(const char* name) { return SceneObject::Create(name)->AddComponent<Camera>(); }

  // Each shared cache puts one QvECamera on the object of each registered camera, so this count
  // tells how many caches reach it.
  static std::size_t QvECamerasOn(const Camera& camera) {
    return camera.SceneObject()->GetComponents<QvECamera>().size();
  }

  QvEGraphics* graphics = nullptr;
};

TEST_F(QvEGraphicsTest, SharedCachesReachCamerasRegisteredBeforeAndAfter) {
  Camera* early = MakeCamera("Early");
  graphics->RegisterCamera(early);
  // One camera is registered before this cache and one after it, while the renderers cache below
  // comes after both. Two per camera therefore shows that both orders work: a new cache goes to
  // known cameras, and a new camera gets the existing caches.
  IMeshesCache* meshes = graphics->CreateSharedMeshesCache(CameraEvent::BeforeImageEffects);
  EXPECT_EQ(meshes->RefreshMode(), CacheRefreshMode::Manual);
  Camera* late = MakeCamera("Late");
  graphics->RegisterCamera(late);
  IRenderersCache* renderers = graphics->CreateSharedRenderersCache(CameraEvent::AfterImageEffects);
  EXPECT_EQ(QvECamerasOn(*early), 2u);
  EXPECT_EQ(QvECamerasOn(*late), 2u);
  for (const QvECamera* qveCamera : late->SceneObject()->GetComponents<QvECamera>())
    EXPECT_TRUE(qveCamera->MeshesCache() == meshes || qveCamera->RenderersCache() == renderers);

  graphics->UnregisterCamera(late);
  // The components are destroyed at the end of the frame, so the count drops only after a tick.
  Tick();
  EXPECT_EQ(QvECamerasOn(*late), 0u);
  EXPECT_EQ(QvECamerasOn(*early), 2u) << "only the cameras on the unregistered camera's object go";
  graphics->DestroySharedMeshesCache(meshes);
  graphics->DestroySharedMeshesCache(meshes);  // unknown now: ignored
  Tick();
  // The meshes camera has gone and the renderers camera stays: 2 - 1 = 1.
  EXPECT_EQ(QvECamerasOn(*early), 1u);
}

TEST_F(QvEGraphicsTest, OneRegistryCameraPerEventAndNoneForStrangers) {
  Camera* camera = MakeCamera("Camera");
  // A camera that was never registered gets null and no component, so callers have to register
  // first.
  EXPECT_EQ(graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffects), nullptr);
  graphics->RegisterCamera(camera);
  IQvECamera* after = graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffects);
  ASSERT_NE(after, nullptr);
  // The event is the key: the same camera and event give back the same object, while another event
  // gives a different one.
  EXPECT_EQ(graphics->GetOrCreateCamera(camera, CameraEvent::AfterImageEffects), after);
  EXPECT_EQ(after->Event(), CameraEvent::AfterImageEffects);
  EXPECT_NE(after->MeshesCache(), nullptr);
  EXPECT_NE(graphics->GetOrCreateCamera(camera, CameraEvent::BeforeImageEffects), after);
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterImageEffects).size(), 1u)
      << "attached once its creation step ran with the event already set";
  // Whatever creation does to the object to hold back that step, it has to leave the object
  // active.
  EXPECT_TRUE(camera->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

// Recording an editor camera's command buffer from its caches, and keeping one own buffer attached.

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "scene_view/base/QvECamera.h"
#include "scene_view/base/tests/SceneViewBaseTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;
using Buffer = VornEngine::CommandBuffer;

// Checks how a QvECamera records its mesh and renderer caches into a command buffer and keeps that
// buffer attached to the camera at the chosen event. Refreshing a cache makes the camera record
// again, and the fixture counts those recordings. Tests then read the buffer's command list, the
// buffers attached to the camera, or the draws of a rendered frame. The camera is set up on an
// inactive object, because activating it makes the first recording.
class QvECameraTest : public SceneViewBaseTest {
 protected:
  // Set up as the graphics service does: event and caches while the object is inactive.
  QvECamera* MakeCamera(CameraEvent cameraEvent, bool withCaches = true) {
    SceneObject* object = SceneObject::Create("Scene Camera");
    // Holds back the component's start-up until the event and caches are in place. The first
    // recording happens at SetActive(true) below and already uses them.
    object->SetActive(false);
    camera = object->AddComponent<VornEngine::Camera>();
    auto* qveCamera = object->AddComponent<QvECamera>();
    qveCamera->SetEvent(cameraEvent);
    if (withCaches) {
      qveCamera->CreateMeshesCache();
      qveCamera->CreateRenderersCache();
    }
    // Reset and subscribed just before activation, so the first recording counts as 1. A second
    // call in the same test replaces the previous connection and starts counting afresh.
    recordings = 0;
    connection = qveCamera->CommandBufferRefresh().Subscribe(std::function<void(IQvECamera*)>(
        [this](IQvECamera*) { ++recordings; }));
    object->SetActive(true);
    return qveCamera;
  }

  // Both submeshes share three vertices and differ only in winding. The count is set first so that
  // index 1 exists when its triangles are assigned.
  static Mesh* TwoSubmeshMesh() {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 1}, 1);
    return mesh;
  }

  // The instancing flag decides how a batch is recorded: one instanced draw per submesh with all
  // matrices, or one plain draw for each pair of matrix and submesh.
  static Material* NewMaterial(bool instancing) {
    Material* material = Material::Create(Shader::Find("Standard"));
    material->SetEnableInstancing(instancing);
    return material;
  }

  std::size_t BuffersAt(CameraEvent cameraEvent) const { return camera->GetCommandBuffers(cameraEvent).size(); }

  // Points to the camera of the latest MakeCamera call, and BuffersAt asks that one only.
  VornEngine::Camera* camera = nullptr;
  int recordings = 0;
  ScopedConnection connection;
};

TEST_F(QvECameraTest, RecordsMeshesInstancedOrPerMatrixThenRenderersPerSlot) {
  QvECamera* qveCamera = MakeCamera(CameraEvent::BeforeImageEffects);
  EXPECT_EQ(recordings, 1) << "recorded once at creation";
  Mesh* mesh = TwoSubmeshMesh();
  Mesh* plainMesh = TwoSubmeshMesh();
  Material* instanced = NewMaterial(true);
  Material* plain = NewMaterial(false);
  const std::vector<Matrix4x4> matrices{Matrix4x4::Translate({1, 0, 0}), Matrix4x4::Translate({2, 0, 0})};
  IMeshesCache& meshes = *qveCamera->MeshesCache();
  // With two matrices and two submeshes the instanced batch gives 2 commands, the plain one 2 x 2
  // = 4 and the one without material none, which makes the 6 expected below.
  meshes.AddBatch(mesh, instanced, matrices);
  meshes.AddBatch(plainMesh, plain, matrices);
  meshes.AddBatch(Mesh::Create(), nullptr, matrices);  // without material: skipped
  meshes.Refresh(false, 128);
  EXPECT_EQ(recordings, 2);

  // Kept as a reference through the rest of the test: recording again refills the same buffer, so
  // the later size checks see the new commands without fetching the list again.
  const std::vector<Buffer::Command>& commands = qveCamera->CommandBuffer()->Commands();
  EXPECT_EQ(qveCamera->CommandBuffer()->Name(), "QvECameraCommandBuffer");
  ASSERT_EQ(commands.size(), 6u) << "no clear before image effects";
  for (int submesh = 0; submesh < 2; ++submesh) {
    const auto& draw = std::get<Buffer::DrawMeshInstancedCommand>(commands[submesh]);
    EXPECT_EQ(draw.mesh.Get(), mesh);
    EXPECT_EQ(draw.submesh, submesh);
    EXPECT_EQ(draw.pass, -1);
    EXPECT_EQ(draw.matrices, matrices);
  }
  // For the plain batch the matrix is the outer loop and the submesh the inner one, so commands 2
  // to 5 draw both submeshes at the first matrix before moving to the second.
  const int expectedOrder[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};  // matrix, then submesh
  for (int i = 0; i < 4; ++i) {
    const auto& draw = std::get<Buffer::DrawMeshCommand>(commands[2 + i]);
    EXPECT_EQ(draw.mesh.Get(), plainMesh);
    EXPECT_EQ(draw.matrix, matrices[expectedOrder[i][0]]) << i;
    EXPECT_EQ(draw.submesh, expectedOrder[i][1]) << i;
    EXPECT_EQ(draw.pass, -1);
  }

  // Renderers: one draw per shared material slot, with the override when set; an empty slot draws nothing.
  meshes.Clear();
  // Clear leaves explicit batches in place, so the two that draw are removed by mesh. The third
  // stays, but has no material and therefore adds no command.
  meshes.RemoveBatch(mesh);
  meshes.RemoveBatch(plainMesh);
  meshes.Refresh(false, 128);
  auto* renderer = SceneObject::Create("Renderer")->AddComponent<MeshRenderer>();
  // The empty slot in the middle shows that the submesh number is the slot index and not a running
  // count: the two draws use submeshes 0 and 2.
  renderer->SetSharedMaterials({plain, nullptr, instanced});
  IRenderersCache& renderers = *qveCamera->RenderersCache();
  renderers.Add(renderer, false, false);
  renderers.Refresh();
  ASSERT_EQ(commands.size(), 2u);
  const auto& slot0 = std::get<Buffer::DrawRendererCommand>(commands[0]);
  const auto& slot2 = std::get<Buffer::DrawRendererCommand>(commands[1]);
  EXPECT_EQ(slot0.material.Get(), plain);
  EXPECT_EQ(slot0.submesh, 0);
  EXPECT_EQ(slot2.material.Get(), instanced);
  EXPECT_EQ(slot2.submesh, 2);

  Material* highlight = NewMaterial(false);
  // The override replaces the material of each slot, the empty one included, so the same renderer
  // now gives three draws instead of two.
  renderers.SetMaterialOverride(highlight);
  renderers.Refresh();
  ASSERT_EQ(commands.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(std::get<Buffer::DrawRendererCommand>(commands[i]).material.Get(), highlight);
    EXPECT_EQ(std::get<Buffer::DrawRendererCommand>(commands[i]).submesh, i);
  }
  // One recording at activation, two from the mesh cache refreshes and two from the renderer cache
  // refreshes. Neither adding to a cache nor setting the override records by itself.
  EXPECT_EQ(recordings, 5);
}

TEST_F(QvECameraTest, AfterEffectsEventsStartWithADepthOnlyClear) {
  for (CameraEvent cameraEvent : {CameraEvent::AfterImageEffects, CameraEvent::AfterImageEffectsOpaque}) {
    QvECamera* qveCamera = MakeCamera(cameraEvent);
    const auto& commands = qveCamera->CommandBuffer()->Commands();
    // Both caches are still empty here, so the clear is the only command. Clearing depth alone
    // keeps the finished image while later draws are no longer hidden by scene depth.
    ASSERT_EQ(commands.size(), 1u);
    const auto& clear = std::get<Buffer::ClearRenderTargetCommand>(commands[0]);
    EXPECT_TRUE(clear.clearDepth);
    EXPECT_FALSE(clear.clearColor);
    EXPECT_EQ(clear.backgroundColor, (Color{0, 0, 0, 1}));
    EXPECT_EQ(BuffersAt(cameraEvent), 1u);
  }
}

TEST_F(QvECameraTest, RecordedDrawsRunAtTheCameraEventEveryFrameWithoutReRecording) {
  SetScreen(64, 64, 96);
  QvECamera* qveCamera = MakeCamera(CameraEvent::BeforeImageEffects);
  qveCamera->MeshesCache()->AddBatch(TwoSubmeshMesh(), NewMaterial(false), {Matrix4x4::identity});
  qveCamera->MeshesCache()->Refresh(false, 128);
  Tick();
  Tick();
  // One recording at activation and one from the refresh; the two frames only replay the buffer.
  // One matrix and two submeshes without instancing give the two draws found at the stage below.
  EXPECT_EQ(recordings, 2);
  const RecordedFrame* frame = Recording().LastFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->cameras.size(), 1u);
  const std::vector<const RecordedDraw*> draws = frame->cameras[0].DrawsAt(RenderStage::BeforeImageEffects);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0]->command.bufferName, "QvECameraCommandBuffer");
  EXPECT_EQ(draws[1]->command.submesh, 1);
}

TEST_F(QvECameraTest, MovingTheEventKeepsExactlyOneOwnBuffer) {
  QvECamera* qveCamera = MakeCamera(CameraEvent::BeforeImageEffects);
  qveCamera->SetEvent(CameraEvent::AfterImageEffects);
  EXPECT_EQ(BuffersAt(CameraEvent::BeforeImageEffects), 0u);
  ASSERT_EQ(BuffersAt(CameraEvent::AfterImageEffects), 1u);
  // The very same buffer object has moved to the new event, and its content was kept, as the
  // unchanged recording count shows.
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::AfterImageEffects)[0], qveCamera->CommandBuffer());
  EXPECT_EQ(recordings, 1) << "moving does not record";

  auto external = std::make_shared<Buffer>();
  external->SetName("external");
  // Gives the override exactly one command. The camera sits at an event where its own buffer would
  // be cleared and start with a depth clear, so either step would change the count from 1.
  external->SetGlobalFloat("_Kept", 1);
  qveCamera->SetCommandBufferOverride(external);
  EXPECT_EQ(BuffersAt(CameraEvent::AfterImageEffects), 0u) << "the own buffer is detached";
  EXPECT_EQ(qveCamera->CommandBuffer(), external);
  qveCamera->RefreshCommandBuffer();
  EXPECT_EQ(external->Commands().size(), 1u) << "an override is neither cleared nor given a depth clear";
  qveCamera->SetEvent(CameraEvent::BeforeImageEffects);
  EXPECT_EQ(BuffersAt(CameraEvent::BeforeImageEffects), 0u) << "nothing to move while overridden";

  // The event set during the override was remembered: the own buffer comes back at
  // BeforeImageEffects and not at the event where it was detached.
  qveCamera->SetCommandBufferOverride(nullptr);
  ASSERT_EQ(BuffersAt(CameraEvent::BeforeImageEffects), 1u);
  EXPECT_NE(qveCamera->CommandBuffer(), external);
}

TEST_F(QvECameraTest, DestroyDetachesAndTakesOnlyOwnedCaches) {
  // Lives on an object of its own and is handed over with SetMeshesCache, so the camera uses it
  // without owning it. The renderers cache below is created by the camera and goes with it.
  auto* shared = SceneObject::Create("Shared")->AddComponent<MeshesCache>();
  std::vector<IQvECamera*> created;
  std::vector<IQvECamera*> destroyed;
  // Created and Destroyed are static events, so they are subscribed before MakeCamera; a later
  // subscription would miss the creation.
  ScopedConnection onCreated = QvECamera::Created().Subscribe(
      std::function<void(IQvECamera*)>([&](IQvECamera* c) { created.push_back(c); }));
  ScopedConnection onDestroyed = QvECamera::Destroyed().Subscribe(
      std::function<void(IQvECamera*)>([&](IQvECamera* c) { destroyed.push_back(c); }));

  QvECamera* qveCamera = MakeCamera(CameraEvent::AfterImageEffectsOpaque, false);
  qveCamera->CreateRenderersCache();
  qveCamera->SetMeshesCache(shared);
  // The owned cache is a component on the camera's own object. The Ref turns false once that
  // component is destroyed, so it can be tested afterwards where a raw pointer would dangle.
  Ref<RenderersCache> owned = qveCamera->GetComponent<RenderersCache>();
  ASSERT_TRUE(owned);
  EXPECT_EQ(created, std::vector<IQvECamera*>{qveCamera});

  // A cache given after creation still re-records the camera.
  shared->AddBatch(TwoSubmeshMesh(), NewMaterial(true), {Matrix4x4::identity});
  shared->Refresh(false, 128);
  // One depth clear for this event plus one instanced draw for each of the two submeshes.
  EXPECT_EQ(qveCamera->CommandBuffer()->Commands().size(), 3u);

  qveCamera->Destroy();
  // Runs a frame before checking, so that destruction put off to the end of a frame is done as
  // well.
  Tick();
  EXPECT_EQ(destroyed, std::vector<IQvECamera*>{qveCamera});
  EXPECT_FALSE(owned);
  EXPECT_TRUE(shared->IsAlive());
  EXPECT_EQ(BuffersAt(CameraEvent::AfterImageEffectsOpaque), 0u);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

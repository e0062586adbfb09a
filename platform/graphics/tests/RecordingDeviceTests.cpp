// The recording back end: clears and plain blits into CPU pixels that ReadPixels reads, instanced draws as one call,
// and frames kept apart from work done between them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

class RecordingDeviceTest : public Tavrin::Testing::EngineTest {
 protected:
  // The active render texture is static state shared by all tests. It is reset before the base
  // class tears down, so that a target made by one test is not still active in the next.
  void TearDown() override {
    RenderTexture::SetActive(nullptr);
    EngineTest::TearDown();
  }

  // A null target makes the camera render to the screen, which the instancing test relies on.
  // Solid colour clearing makes the clear visible in the target's pixels.
  static Camera* MakeCamera(RenderTexture* target) {
    auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetTargetTexture(target);
    return camera;
  }
};

TEST_F(RecordingDeviceTest, ReadPixelsSeesAClearLimitedToTheViewport) {
  RenderTexture* target = RenderTexture::Create(4, 2, 24);
  Camera* camera = MakeCamera(target);
  camera->SetBackgroundColor({0, 0, 1, 1});
  // The rectangle is given in fractions of the target. On a target 4 pixels wide, x = 0.5 and
  // width = 0.5 cover columns 2 and 3 over the full height.
  camera->SetRect({0.5f, 0, 0.5f, 1});  // the right half
  // Disabling keeps the camera out of the render loop, while a direct Render() call still draws
  // it.
  camera->SetEnabled(false);
  camera->Render();

  // ReadPixels has no source argument: it reads from the active render texture, so the target must
  // be made active first.
  RenderTexture::SetActive(target);
  Texture2D* picture = Texture2D::Create(4, 2, TextureFormat::RGBA32, false);
  picture->ReadPixels({0, 0, 4, 2}, 0, 0, false);
  std::vector<Color32> pixels = picture->GetPixels32();
  Color32 blank{0, 0, 0, 0};
  Color32 blue{0, 0, 255, 255};
  // Two rows of four pixels. In both, columns 0 and 1 still hold the zeros the target started with
  // and columns 2 and 3 hold the clear colour, so the clear kept to the viewport.
  EXPECT_EQ(pixels, (std::vector<Color32>{blank, blank, blue, blue, blank, blank, blue, blue}));
  // A render asked for by hand is recorded as a frame too, but is marked as not coming from the
  // loop.
  EXPECT_FALSE(Recording().Frames().back().fromLoop);
}

TEST_F(RecordingDeviceTest, PlainBlitsCopyStretchedAndLeaveTheDestinationActive) {
  Texture2D* source = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
  // One red and one green texel. Stretched from 2 to 4 columns, red fills columns 0 and 1 and
  // green fills 2 and 3, and the single source row is repeated on both target rows.
  source->SetPixels32({{255, 0, 0, 255}, {0, 255, 0, 255}});
  source->Apply();
  RenderTexture* destination = RenderTexture::Create(4, 2, 0);
  Graphics::Blit(source, destination);

  EXPECT_EQ(RenderTexture::Active(), destination);
  const PixelBuffer& pixels = destination->CpuPixels();
  EXPECT_EQ(pixels.Colors[1], (Color32{255, 0, 0, 255}));
  // Column 2 of the second row is the first green column, so this one pixel checks the stretch in
  // both directions.
  EXPECT_EQ(pixels.Colors[pixels.IndexOf(2, 1)], (Color32{0, 255, 0, 255}));
  const RecordedBlit& blit = Recording().Frames().back().blits.at(0);
  EXPECT_FALSE(blit.material);

  // Through a material the blit is recorded with "_MainTex" = source, not rasterised.
  Material* material = Material::Create(Shader::Find("Unlit/Texture"));
  // A marker colour that the blit would overwrite if it wrote pixels. It is still there at the
  // end, which shows that a blit with a material is only recorded.
  destination->Pixels().FillColor({1, 2, 3, 4});
  Graphics::Blit(source, destination, material, 0);
  // Both blits were made outside a loop frame and land in the same recorded frame, so the second
  // one has index 1.
  const RecordedBlit& drawn = Recording().Frames().back().blits.at(1);
  ASSERT_TRUE(drawn.material);
  EXPECT_EQ(drawn.material->values.textures.at("_MainTex").Get(), source);
  EXPECT_EQ(drawn.material->pass, 0);
  EXPECT_EQ(destination->Pixels().Colors[0], (Color32{1, 2, 3, 4}));
}

TEST_F(RecordingDeviceTest, InstancedBufferDrawsAreOneCallWithEveryMatrix) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2});
  std::vector<Matrix4x4> matrices;
  // Every matrix has its own x offset, 0 to 511, so a lost or reordered instance would show in the
  // comparison below.
  for (int i = 0; i < 512; ++i) matrices.push_back(Matrix4x4::Translate({static_cast<float>(i), 0, 0}));
  auto buffer = std::make_shared<CommandBuffer>();
  buffer->SetName("gizmos");
  buffer->DrawMeshInstanced(mesh, 0, Material::GetDefaultMaterial(), 0, matrices);
  // The last argument is the instance count. Zero instances produce no draw at all, which is why a
  // buffer with two commands leaves one recorded draw.
  buffer->DrawMeshInstanced(mesh, 0, Material::GetDefaultMaterial(), 0, matrices, 0);  // draws nothing
  Camera* camera = MakeCamera(nullptr);
  camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, buffer);
  Tick();

  const RecordedCameraRender& render = Recording().LastFrame()->cameras.at(0);
  ASSERT_EQ(render.draws.size(), 1u);
  EXPECT_EQ(render.draws[0].command.instanceMatrices, matrices);
  EXPECT_EQ(render.draws[0].command.bufferName, "gizmos");
  EXPECT_TRUE(render.info.toScreen);
  EXPECT_EQ(render.info.target.Get(), &RenderTexture::ScreenTarget());
}

TEST_F(RecordingDeviceTest, CanvasDrawsKeepTheirCanvasAndItsNameOutlivesIt) {
  SceneObject* canvas = SceneObject::Create("Panel");
  DrawCommand command;
  command.source = DrawSource::Canvas;
  command.canvas = canvas;
  // The draw is issued inside a frame but outside any camera, so it is recorded in the frame's own
  // draws and not under a camera.
  Recording().BeginFrame();
  Recording().Draw(command);
  Recording().EndFrame();
  // Destroying the canvas after recording turns the command's reference to null. The name was
  // stored as text with the draw, so it can still be read.
  Object::DestroyImmediate(canvas);

  const RecordedFrame& frame = Recording().Frames().back();
  ASSERT_EQ(frame.draws.size(), 1u);
  EXPECT_EQ(frame.draws[0].command.source, DrawSource::Canvas);
  EXPECT_EQ(frame.draws[0].command.canvas, nullptr);
  EXPECT_EQ(frame.draws[0].canvasName, "Panel");
}

TEST_F(RecordingDeviceTest, OnlyTheLatestFramesAreKept) {
  // Five frames more than the limit, so the five oldest have to be dropped for the size check to
  // hold.
  Tick(static_cast<int>(RecordingDevice::kFramesKept) + 5, 1.0f / 30);
  EXPECT_EQ(Recording().Frames().size(), RecordingDevice::kFramesKept);
  ASSERT_NE(Recording().LastFrame(), nullptr);
  // Clearing also forgets the latest frame: LastFrame() is null until another frame is drawn, so a
  // caller has to check it.
  Recording().ClearRecordings();
  EXPECT_EQ(Recording().LastFrame(), nullptr);
}

}  // namespace

/*
 * Checks what canvases hand to the renderer: how graphics are merged into draws, in which order
 * canvases draw, when buffers are rebuilt, and which camera or target receives them. The tests
 * build a small scene, call Tick to produce a frame and then read the recorded draws back. Results
 * are read after a Tick because a change to a component shows up in the draws of the next frame.
 * The texture test also drives a frame by hand through the recording device.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIMaterials.h"
#include "platform/ui/tests/UiGraphicsFixture.h"

namespace VornEngine::UI::Testing {
namespace {

using CanvasRenderingTest = UiGraphicsTest;

TEST_F(CanvasRenderingTest, NeighboursSharingMaterialTextureAndClipShareOneDraw) {
  Canvas* canvas = NewCanvas("Panel");
  Add<Image>("A", *canvas, {0, 0}, {10, 10});
  Add<Image>("B", *canvas, {20, 0}, {10, 10});
  // A raw image without a texture still shares the images' draw, which is what makes the single
  // draw below possible.
  RawImage* raw = Add<RawImage>("Raw", *canvas, {40, 0}, {10, 10});
  Add<Image>("C", *canvas, {60, 0}, {10, 10});
  Tick();
  std::vector<DrawCommand> draws = UIDraws();
  EXPECT_EQ(draws.size(), 1u);
  ASSERT_FALSE(draws.empty());
  // Four graphics at 6 vertices each: 24 in one mesh.
  EXPECT_EQ(draws[0].mesh->VertexCount(), 4 * 6);
  EXPECT_EQ(draws[0].canvas.Get(), canvas);
  EXPECT_EQ(draws[0].material.Get(), UIMaterials::Default());

  // A different texture in the middle splits the run in three, in depth order.
  Texture2D* texture = Texture2D::Create(2, 2);
  // A and B stay together (12 vertices), Raw stands alone (6), and C cannot rejoin A and B,
  // because merging them across Raw would change what lies on top.
  raw->SetTexture(texture);
  Tick();
  draws = UIDraws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].mesh->VertexCount(), 2 * 6);
  EXPECT_EQ(draws[1].block.GetTexture("_MainTex"), texture);
  EXPECT_EQ(draws[1].mesh->VertexCount(), 6);
  // C's draw must not carry over the texture of the draw before it.
  EXPECT_EQ(draws[2].block.GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(draws[0].values.textures.count("_MainTex") ? draws[0].values.textures.at("_MainTex").Get() : nullptr, nullptr);
}

// Top and Tie share order 5, so the one created first draws first. Nested sits under Bottom (-1),
// but its own order of 100 takes it out of its parent's place and puts it last.
TEST_F(CanvasRenderingTest, OverlaysDrawBySortingOrderThenHierarchyAndNestedOverridesTakeTheirPlace) {
  Canvas* top = NewCanvas("Top", 5);
  Canvas* bottom = NewCanvas("Bottom", -1);
  Canvas* tie = NewCanvas("Tie", 5);
  Add<Image>("A", *top, {0, 0}, {10, 10});
  Add<Image>("B", *bottom, {0, 0}, {10, 10});
  Add<Image>("C", *tie, {0, 0}, {10, 10});
  RectTransform* nestedRect = NewRect("Nested", &RectOf(*bottom));
  auto* nested = nestedRect->SceneObject()->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(100);
  Add<Image>("D", *nested, {0, 0}, {10, 10});
  Tick();
  std::vector<std::string> names;
  for (const DrawCommand& draw : UIDraws()) names.push_back(draw.canvas->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Bottom", "Top", "Tie", "Nested"}));
}

TEST_F(CanvasRenderingTest, UnchangedCanvasesReuseTheirBuffers) {
  Canvas* canvas = NewCanvas();
  Image* image = Add<Image>("A", *canvas, {0, 0}, {10, 10});
  Add<Text>("Label", *canvas, {0, 20}, {100, 20})->SetText("steady");
  Tick();
  // The count is compared with this starting value instead of with zero, since the first Tick has
  // already built the buffers.
  const std::uint64_t rebuilds = CanvasBatcher::RebuildCount();
  const std::uint64_t meshVersion = UIDraws().at(0).meshVersion;
  // Three more frames with nothing touched must leave both the rebuild count and the mesh version
  // alone.
  Tick(3, 1.0f / 30);
  EXPECT_EQ(CanvasBatcher::RebuildCount(), rebuilds);
  EXPECT_EQ(UIDraws().at(0).meshVersion, meshVersion);

  // Colour, place and group alpha each rebuild once.
  image->SetColor(Color::red);
  Tick();
  EXPECT_EQ(CanvasBatcher::RebuildCount(), rebuilds + 1);
  RectOf(*image).SetAnchoredPosition({5, 5});
  Tick();
  EXPECT_EQ(CanvasBatcher::RebuildCount(), rebuilds + 2);
  // Adding the group and setting its alpha fall in the same frame, so together they cost one
  // rebuild.
  canvas->SceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Tick();
  EXPECT_EQ(CanvasBatcher::RebuildCount(), rebuilds + 3);
  // Group alpha is baked into the vertex colours: 0.5 * 255 = 127.5, rounded to 128.
  EXPECT_EQ(UIDraws().at(0).mesh->Colors32().at(0).a, 128);
  Tick();
  EXPECT_EQ(CanvasBatcher::RebuildCount(), rebuilds + 3);
}

TEST_F(CanvasRenderingTest, OverlaysCanRenderIntoATextureAndPlaceVerticesInScreenPixels) {
  Canvas* canvas = NewCanvas("Panel");
  Add<Image>("A", *canvas, {0, 0}, {10, 10});
  Tick();
  const DrawCommand draw = UIDraws().at(0);
  // Overlay vertices are canvas units; the matrix takes them to clip space over the screen.
  const Vector3 lowerLeft = draw.mesh->Vertices().at(0);
  const Vector3 clip = draw.matrix.MultiplyPoint(lowerLeft);
  // The vertex lies at pixel (400, 300) of an 800 x 600 screen, the centre, so both clip
  // coordinates come to 0: 400 / 800 * 2 - 1.
  EXPECT_NEAR(clip.x, 400.0f / 800 * 2 - 1, 1e-5f);
  EXPECT_NEAR(clip.y, 300.0f / 600 * 2 - 1, 1e-5f);

  RenderTexture* target = RenderTexture::Create(64, 32, 24);
  // Drops what Tick recorded, so the frame read below can only be the one made here. Without a
  // Tick the test has to open and close that frame itself.
  Recording().ClearRecordings();
  Recording().BeginFrame();
  CanvasBatcher::RenderOverlaysInto(Recording(), *target);
  Recording().EndFrame();
  const RecordedFrame* frame = Recording().LastFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->draws.size(), 1u);
  EXPECT_EQ(frame->draws[0].target.Get(), target);
  EXPECT_EQ(frame->draws[0].command.canvas.Get(), canvas);
  EXPECT_EQ(frame->draws[0].canvasName, "Panel");
}

TEST_F(CanvasRenderingTest, WorldCanvasesDrawWithTheCamerasThatSeeTheirLayer) {
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  Canvas* world = NewCanvas("World");
  world->SetRenderMode(RenderMode::WorldSpace);
  world->SceneObject()->SetLayer(3);
  Add<Image>("A", *world, {0, 0}, {1, 1});
  Tick();
  const RecordedFrame* frame = Recording().LastFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->cameras.size(), 1u);
  const auto drawn = frame->cameras[0].DrawsAt(RenderStage::CameraCanvas);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0]->command.source, DrawSource::Canvas);
  EXPECT_EQ(drawn[0]->command.canvas.Get(), world);
  EXPECT_EQ(drawn[0]->command.layer, 3);

  // Clears bit 3 and leaves the other layers on, so the camera still renders but no longer sees
  // the canvas on layer 3.
  camera->SetCullingMask(~(1 << 3));
  Tick();
  EXPECT_TRUE(Recording().LastFrame()->cameras.at(0).DrawsAt(RenderStage::CameraCanvas).empty());

  // A screen-space-camera canvas draws with its camera, and as an overlay once it has none.
  Canvas* screen = NewCanvas("Screen");
  screen->SetRenderMode(RenderMode::ScreenSpaceCamera);
  screen->SetWorldCamera(camera);
  Add<Image>("B", *screen, {0, 0}, {1, 1});
  Tick();
  // The mask set above still hides the world canvas, so the one draw here belongs to the screen
  // canvas.
  ASSERT_EQ(Recording().LastFrame()->cameras.at(0).DrawsAt(RenderStage::CameraCanvas).size(), 1u);
  EXPECT_TRUE(UIDraws().size() == 1u && UIDraws()[0].canvas.Get() == screen);
  screen->SetWorldCamera(nullptr);
  Tick();
  // Without its camera the canvas leaves the camera's draws and turns up in the frame's own list,
  // still as a single draw.
  EXPECT_TRUE(Recording().LastFrame()->cameras.at(0).DrawsAt(RenderStage::CameraCanvas).empty());
  ASSERT_EQ(UIDraws().size(), 1u);
  EXPECT_FALSE(Recording().LastFrame()->draws.empty());
}

}  // namespace
}  // namespace VornEngine::UI::Testing

// Colour-id picking: the id code, the decode scan over read-back pixels, the off-screen render as recorded, and
// real picks through the offscreen GL device.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Pointer.h"
#include "platform/graphics/CameraRenderInfo.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/RenderTexture.h"
#include "scene_view/SelectionPicker.h"
#include "scene_view/tests/FakeRenderPipelineCameraUtility.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;
using Renderers = SelectionPicker::Renderers;

// Follows a pick through its stages: candidates are numbered from 1 in list order, drawn in a
// colour made from that number, read back as pixels and decoded to renderers. The first tests feed
// the decoder hand-made pixels or inspect recorded draws; the pixel fixture further down runs the
// same path on an OpenGL device. Texture rows run bottom-up while selection rectangles run
// top-down, and the expected orders depend on that flip.
class SelectionPickerTest : public SceneViewTest {};

TEST_F(SelectionPickerTest, IdsEncodeAsRgbBytesAndDecodeBack) {
  struct Case {
    std::uint32_t id;
    Color32 colour;
  };
  // Red is the high byte: 0x10203 gives (1, 2, 3). 16777214 is 0xFFFFFE, the last id before white,
  // which is the background.
  for (const Case& c : {Case{1, {0, 0, 1, 255}}, Case{256, {0, 1, 0, 255}}, Case{0x10203, {1, 2, 3, 255}},
                        Case{16777214, {255, 255, 254, 255}}}) {
    EXPECT_EQ(SelectionPicker::EncodeRGBA(c.id), c.colour) << c.id;
    EXPECT_EQ(SelectionPicker::DecodeRGBA(c.colour), c.id) << c.id;
  }
  EXPECT_EQ(SelectionPicker::DecodeRGBA({255, 255, 255, 255}), 0xFFFFFFu) << "the background names no candidate";
}

TEST_F(SelectionPickerTest, DecodeScansRowsFromTheBottomAndIgnoresStrayColours) {
  Renderer* a = MakeBox("A", {0, 0, 0});
  Renderer* b = MakeBox("B", {0, 0, 0});
  Renderer* c = MakeBox("C", {0, 0, 0});
  // Ids are list position plus one, so A is 1, B is 2 and C is 3; C's colour is left out of the
  // picture, so C must not be returned.
  const Renderers candidates{a, b, c};
  // A 4 x 3 picture over the whole screen, rows bottom-up: B is in the top row only, left of A in the middle row.
  const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255}, stray{9, 9, 9, 255};
  const Color32 idA = SelectionPicker::EncodeRGBA(1), idB = SelectionPicker::EncodeRGBA(2);
  // White decodes to 16777215 and stray to 0x090909, both far above the three candidates; black
  // decodes to 0, below the first id.
  const SelectionPicker::Pixels pixels{white, black, stray, white,  // row 0 (bottom)
                                       white, idB,   idA,   white,  // row 1
                                       idA,   white, white, idB};   // row 2 (top)
  // The screen has the texture's size, so one rectangle unit is one texel.
  SetScreen(4, 3, 96);
  const SelectionPicker::TextureSize size{4, 3};
  auto pick = [&](Rect rect) { return SelectionPicker::PickRenderersInRect(*camera, rect, candidates, pixels, size); };
  // Selection rectangles run from the top of the canvas.
  EXPECT_EQ(pick({0, 0, 4, 3}), (Renderers{b, a})) << "row 1 is scanned before row 2";
  EXPECT_EQ(pick({0, 0, 4, 1}), (Renderers{a, b})) << "top row, left to right";
  // y = 2 from the top of a 3-row picture is row 0.
  EXPECT_EQ(pick({0, 2, 4, 1}), Renderers{}) << "white, black and stray colours name nothing";
  EXPECT_EQ(pick({3, 0, 1, 1}), Renderers{b}) << "one pixel";
  EXPECT_EQ(pick({10, 10, 5, 5}), Renderers{}) << "outside the texture";
  EXPECT_EQ(SelectionPicker::PickRenderersInRect(*camera, {0, 0, 4, 3}, {}, pixels, size), Renderers{});
}

TEST_F(SelectionPickerTest, RenderDrawsEachCandidateInItsIdColourIntoALinearTargetAndCleansUp) {
  MeshRenderer* a = MakeBox("A", {-3, 0, 0}, 2, 2);
  MeshRenderer* b = MakeBox("B", {3, 0, 0});
  Tick();
  RenderTexture* activeBefore = RenderTexture::Active();
  const std::size_t camerasBefore = Camera::AllCameras().size();
  Recording().ClearRecordings();

  SelectionPicker::TextureSize size;
  const SelectionPicker::Pixels pixels = SelectionPicker::Render(*camera, {a, b}, {32, 16}, size);

  EXPECT_EQ(size.width, 32);
  EXPECT_EQ(size.height, 16);
  ASSERT_EQ(pixels.size(), 32u * 16u);
  // This fixture's device records draws without rasterising them, so the clear colour is what
  // comes back even though both boxes were submitted.
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](Color32 p) { return p == Color32{255, 255, 255, 255}; }))
      << "cleared to opaque white";
  const RecordedFrame& frame = Recording().Frames().back();
  ASSERT_EQ(frame.cameras.size(), 1u);
  const RecordedCameraRender& render = frame.cameras[0];
  ASSERT_TRUE(render.info.target);
  EXPECT_EQ(render.info.target->Format(), RenderTextureFormat::ARGB32);
  EXPECT_EQ(render.info.target->ReadWrite(), RenderTextureReadWrite::Linear) << "ids must not be colour converted";
  EXPECT_EQ(render.info.target->DepthBits(), 16);
  EXPECT_EQ(render.info.backgroundColor, Color::white);
  EXPECT_TRUE(render.DrawsAt(RenderStage::Opaque).empty()) << "the picking camera draws nothing of its own";

  // A has two slots and is added once per slot (its box has one submesh, so each entry draws once); every draw
  // carries the renderer's id colour.
  std::vector<std::pair<const Renderer*, Color>> drawn;
  // The id draws arrive at this stage while the opaque stage above is empty: a normal scene pass
  // would add shaded colours that could decode as ids.
  for (const RecordedDraw* draw : render.DrawsAt(RenderStage::AfterForwardAlpha)) {
    EXPECT_EQ(draw->command.shader->Name(), "Arbelt/QvHandles/BoxSelectionShader");
    drawn.emplace_back(draw->command.renderer.Get(), draw->command.block.GetColor("_SelectionColor"));
  }
  const Color idA = SelectionPicker::EncodeRGBA(1), idB = SelectionPicker::EncodeRGBA(2);
  EXPECT_EQ(drawn, (std::vector<std::pair<const Renderer*, Color>>{{a, idA}, {a, idA}, {b, idB}}));

  EXPECT_EQ(RenderTexture::Active(), activeBefore);
  EXPECT_EQ(Camera::AllCameras().size(), camerasBefore) << "the picking camera is gone";
  EXPECT_EQ(render.info.camera, nullptr);
}

TEST_F(SelectionPickerTest, ARegisteredPipelineCameraUtilityPreparesThePickingCamera) {
  MeshRenderer* box = MakeBox("Box", {0, 0, 0});
  Tick();
  FakeRenderPipelineCameraUtility utility;
  SelectionPicker::TextureSize size;
  SelectionPicker::Render(*camera, {box}, {8, 8}, size);
  EXPECT_EQ(utility.calls, (std::vector<std::string>{"ResetCullingMask", "EnablePostProcessing off",
                                                      "SetBackgroundColor white"}));
}

// ---- Real pixels ----

class SelectionPickerPixelTest : public SelectionPickerTest {
 protected:
  // Asks for a device that rasterises, since covering and background can be judged only on real
  // pixels.
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    SelectionPickerTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    SetScreen(64, 48, 96);
    // Orthographic, 10 units high over 48 pixels: 4.8 pixels a unit, the origin at pixel (32, 24).
    left = MakeBox("Left", {-3, 0, 0});
    right = MakeBox("Right", {3, 0, 0});
    // Listed last in the candidates, so it is drawn after Left; the depth test, not the draw
    // order, must keep it out of the results.
    hidden = MakeBox("Hidden", {-3, 0, 5});  // straight behind Left
    Tick();
  }

  static Bounds ScreenBounds(float x0, float y0, float x1, float y1) {
    Bounds bounds;
    bounds.SetMinMax({x0, y0, 0}, {x1, y1, 0});
    return bounds;
  }

  void PointAt(Vector2 screenPoint) {
    // The tick lets the input system take in the move before the picker reads the pointer.
    Input().MoveMouse(screenPoint);
    Tick();
  }

  MeshRenderer* left = nullptr;
  MeshRenderer* right = nullptr;
  MeshRenderer* hidden = nullptr;
};

TEST_F(SelectionPickerPixelTest, FindsTheFrontRendererUnderThePointAndNothingOverTheBackground) {
  SelectionPicker picker(sceneWindow, nullptr);
  const Renderers candidates{left, right, hidden};
  // Left's centre: 32 - 3 x 4.8 = 17.6. A box 2 units wide covers 9.6 pixels, here 12.8 to 22.4.
  PointAt({32 - 3 * 4.8f, 24});
  EXPECT_EQ(picker.Pick(&candidates, false), Renderers{left});
  PointAt({32 + 3 * 4.8f, 24});
  EXPECT_EQ(picker.Pick(&candidates, false), Renderers{right});
  PointAt({32, 24});
  EXPECT_EQ(picker.Pick(&candidates, false), Renderers{}) << "the white background between the boxes";
  // About (-6, 4.4) in world units, clear of the boxes; with a null list the picker collects the
  // candidates itself.
  PointAt({3, 45});
  EXPECT_EQ(picker.Pick(nullptr, false), Renderers{}) << "every visible renderer as candidates";
}

TEST_F(SelectionPickerPixelTest, RectanglesFindEveryVisibleRendererOnceAndTheFilterVetoes) {
  // Cancelling drops the renderer whose object is in the arguments; the filter takes effect only
  // when the last argument of Pick is true.
  SelectionPicker picker(sceneWindow, [this](FilteringArgs& args) { args.SetCancel(args.Object() == left->SceneObject()); });
  const Renderers candidates{left, right, hidden};
  const Bounds everything = ScreenBounds(0, 0, 64, 48);
  EXPECT_EQ(picker.Pick(&candidates, everything, false), (Renderers{left, right})) << "Hidden is covered";
  // The veto acts on the decoded result: Left was still drawn, so Hidden stays covered and does
  // not take its place.
  EXPECT_EQ(picker.Pick(&candidates, everything, true), Renderers{right});
  // Right spans x 41.6 to 51.2 and Left ends at 22.4, so a rectangle starting at 30 holds Right
  // alone.
  EXPECT_EQ(picker.Pick(&candidates, ScreenBounds(30, 0, 64, 48), false), Renderers{right});

  // One render, many decodes.
  SelectionPicker::TextureSize size;
  const SelectionPicker::Pixels pixels = picker.BeginPick(size, &candidates);
  EXPECT_EQ(size.width, 64);
  EXPECT_EQ(size.height, 48);
  EXPECT_EQ(picker.EndPick(pixels, size, &candidates, ScreenBounds(0, 0, 30, 48)), Renderers{left});
  PointAt({32 + 3 * 4.8f, 24});
  // Without bounds EndPick uses the pointer as it is now, not as it was at BeginPick, so one
  // picture serves many positions. The candidates must be the same list in the same order, since
  // an id is just a list position.
  EXPECT_EQ(picker.EndPick(pixels, size, &candidates), Renderers{right});
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

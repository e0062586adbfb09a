// The outline command buffer: its steps, per-object ids, pruning and skipping, showing and hiding, rebuilding when
// the view changes size, and the composited outline in real pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/graphics/CameraClearFlags.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "scene_view/CustomOutlinePrepass.h"
#include "scene_view/OutlineEffect.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;
using Buffer = VornEngine::CommandBuffer;

// The fixture adds the effect to the camera and reads back the commands it recorded. Most checks
// need no Tick, since adding, removing, showing and hiding all record the buffer again at once.
class OutlineEffectTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    effect = camera->SceneObject()->AddComponent<OutlineEffect>();
  }

  // Fetched through the effect on every call, so it follows each rebuild.
  const std::vector<Buffer::Command>& Commands() const { return effect->CommandBuffer()->Commands(); }

  // The commands as short words, to compare whole sequences.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const Buffer::Command& command : Commands()) {
      // Each branch compiles only for its own command type. Anything not listed becomes "other",
      // so an unexpected command breaks the compared sequence and does not vanish from it.
      steps.push_back(std::visit(
          [](const auto& c) -> std::string {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Buffer::GetTemporaryRTCommand>) return "get " + std::to_string(c.nameID);
            if constexpr (std::is_same_v<C, Buffer::ReleaseTemporaryRTCommand>) return "release " + std::to_string(c.nameID);
            if constexpr (std::is_same_v<C, Buffer::SetRenderTargetCommand>) return "target";
            if constexpr (std::is_same_v<C, Buffer::ClearRenderTargetCommand>) return "clear";
            // std::to_string prints a float with six decimals, hence "id 0.250000" in the expected
            // steps.
            if constexpr (std::is_same_v<C, Buffer::SetGlobalFloatCommand>) return "id " + std::to_string(c.value);
            if constexpr (std::is_same_v<C, Buffer::DrawRendererCommand>)
              return "draw " + c.renderer->SceneObject()->Name() + " " + std::to_string(c.submesh) + "/" +
                     std::to_string(c.pass);
            if constexpr (std::is_same_v<C, Buffer::BlitCommand>) return "blit " + std::to_string(c.pass);
            if constexpr (std::is_same_v<C, Buffer::SetGlobalVectorCommand>) return "vector";
            return "other";
          },
          command));
    }
    return steps;
  }

  // Targets are recorded by number, so names have to go through the same lookup before they can be
  // compared.
  static std::string Id(const char* name) { return std::to_string(Shader::PropertyToID(name)); }

  OutlineEffect* effect = nullptr;
};

TEST_F(OutlineEffectTest, DrawsIdsLastToFirstThenBlursAndComposites) {
  EXPECT_EQ(effect->CommandBuffer()->Name(), "VornOutlineFX Command Buffer");
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeImageEffects).size(), 1u);
  EXPECT_TRUE(Commands().empty()) << "nothing selected: an empty buffer";

  // The last argument gives this box two submeshes, so it is drawn four times: passes 1 and 0 for
  // each submesh.
  MeshRenderer* first = MakeBox("First", {0, 0, 0}, 1, 2);
  MeshRenderer* second = MakeBox("Second", {0, 0, 0});
  // First is listed twice but must be drawn and numbered once.
  effect->AddRenderers(std::vector<Renderer*>{first, second, first});

  const std::string depth = Id("_DepthRT"), ids = Id("_idRT"), temporary = Id("_TemporaryRT"), blurred = Id("_BlurredRT");
  // Ids rise by 0.25 for each object in drawing order: Second gets 0.25 and First 0.5. Both
  // submeshes of First share one id, so no outline appears between them. After that come the id
  // blit, a copy, two blur blits each with its own vector, and the composite.
  EXPECT_EQ(Steps(), (std::vector<std::string>{
                         "get " + depth, "target", "clear",
                         "id 0.250000", "draw Second 0/1", "draw Second 0/0",
                         "id 0.500000", "draw First 0/1", "draw First 0/0", "draw First 1/1", "draw First 1/0",
                         "get " + ids, "blit 3", "get " + temporary, "get " + blurred, "blit -1",
                         "vector", "blit 2", "vector", "blit 2", "vector", "blit 4",
                         "release " + blurred, "release " + temporary, "release " + depth}));
  // The fixed indexes below count on the sequence just checked; std::get throws if another kind of
  // command sits there.
  const auto& clear = std::get<Buffer::ClearRenderTargetCommand>(Commands()[2]);
  EXPECT_FALSE(clear.clearDepth);
  EXPECT_EQ(clear.backgroundColor, Color::clear);
  const auto& mask = std::get<Buffer::GetTemporaryRTCommand>(Commands()[0]);
  EXPECT_EQ(mask.width, camera->PixelWidth());
  EXPECT_EQ(mask.depthBuffer, 0);
  const auto& composite = std::get<Buffer::BlitCommand>(Commands()[21]);
  EXPECT_EQ(composite.destination, RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));
  // The vector just before the composite carries the outline colour, here the default with its
  // alpha of 0.05.
  EXPECT_EQ(std::get<Buffer::SetGlobalVectorCommand>(Commands()[20]).value,
            (Vector4{1, 0.35f, 0, 0.05f}));
  // The first blur vector holds the blur size of 0.9 in x alone, so that blit blurs along one
  // axis.
  EXPECT_EQ(std::get<Buffer::SetGlobalVectorCommand>(Commands()[16]).value, (Vector4{0.9f, 0, 0, 0}));
}

TEST_F(OutlineEffectTest, DeadRenderersArePrunedAndHiddenOnesSkippedButKept) {
  std::vector<Renderer*> boxes;
  for (int i = 0; i < 5; ++i) boxes.push_back(MakeBox("Box" + std::to_string(i), {0, 0, 0}));
  MeshRenderer* offLayer = MakeBox("OffLayer", {0, 0, 0});
  offLayer->SceneObject()->SetLayer(7);
  MeshRenderer* disabled = MakeBox("Disabled", {0, 0, 0});
  disabled->SetEnabled(false);
  // Every layer except 7, which leaves the off-layer box registered but outside what the camera
  // draws.
  camera->SetCullingMask(~(1 << 7));
  boxes.push_back(offLayer);
  boxes.push_back(disabled);
  effect->AddRenderers(boxes);

  std::vector<float> idsUsed;
  for (const Buffer::Command& command : Commands())
    if (auto* id = std::get_if<Buffer::SetGlobalFloatCommand>(&command)) idsUsed.push_back(id->value);
  // Seven renderers were added but only five ids appear, so skipped ones use up no number. The id
  // is neither clamped nor wrapped at 1.
  EXPECT_EQ(idsUsed, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f})) << "the fifth drawn object gets 1.25";
  EXPECT_TRUE(effect->ContainsRenderer(offLayer));
  EXPECT_TRUE(effect->ContainsRenderer(disabled));

  // The effect still lists this renderer when its object dies, and the rebuild that follows has to
  // drop it without touching it. boxes[0] must not be used after this line.
  Object::DestroyImmediate(boxes[0]->SceneObject());
  effect->RecreateCommandBuffer();
  // Boxes 0 and 1 are now gone and the two hidden ones are still skipped, which leaves boxes 2, 3
  // and 4.
  effect->RemoveRenderers(std::vector<Renderer*>{boxes[1]});
  int draws = 0;
  for (const Buffer::Command& command : Commands()) draws += std::holds_alternative<Buffer::DrawRendererCommand>(command);
  EXPECT_EQ(draws, 6) << "three boxes left, two passes each";
}

TEST_F(OutlineEffectTest, RemovingManyAtOnceKeepsTheRestInOrderAndReAddingAppends) {
  std::vector<Renderer*> boxes;
  for (int i = 0; i < 5; ++i) boxes.push_back(MakeBox("Box" + std::to_string(i), {0, 0, 0}));
  effect->AddRenderers(boxes);
  // A repeat, a renderer never outlined and a null among the removed ones change nothing more.
  Renderer* stranger = MakeBox("Stranger", {0, 0, 0});
  effect->RemoveRenderers(std::vector<Renderer*>{boxes[3], boxes[0], boxes[3], stranger, nullptr});
  // Keeps one step for each box by taking only submesh 0, pass 0, then cuts off "draw " and "
  // 0/0", nine characters together: "draw Box4 0/0" becomes "Box4".
  const auto drawn = [&] {
    std::vector<std::string> names;
    for (const std::string& step : Steps())
      if (step.starts_with("draw ") && step.ends_with(" 0/0")) names.push_back(step.substr(5, step.size() - 9));
    return names;
  };
  // Boxes 1, 2 and 4 remain in the order they were added; the buffer walks that list backwards.
  EXPECT_EQ(drawn(), (std::vector<std::string>{"Box4", "Box2", "Box1"})) << "last to first";
  EXPECT_FALSE(effect->ContainsRenderer(boxes[0]));
  EXPECT_TRUE(effect->ContainsRenderer(boxes[1]));

  effect->AddRenderers(std::vector<Renderer*>{boxes[0]});
  // Box0 does not get its old place back. It joins at the end of the list and is therefore drawn
  // first.
  EXPECT_EQ(drawn(), (std::vector<std::string>{"Box0", "Box4", "Box2", "Box1"}));
}

TEST_F(OutlineEffectTest, CustomPrepassesDrawWithTheirOwnMaterialAndOutliveClearing) {
  MeshRenderer* box = MakeBox("Custom", {0, 0, 0});
  auto* prepass = box->SceneObject()->AddComponent<CustomOutlinePrepass>();
  prepass->Renderer = box;
  prepass->PrepassMaterial = Material::Create(Shader::Find("Unlit/Texture"));
  effect->AddRenderers(std::vector<ICustomOutlinePrepass*>{prepass});
  // Clears the ordinary renderers only, so a draw found below must come from the custom prepass.
  effect->ClearOutlineData();
  const Buffer::DrawRendererCommand* draw = nullptr;
  for (const Buffer::Command& command : Commands())
    if (auto* d = std::get_if<Buffer::DrawRendererCommand>(&command)) draw = d;
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->material, prepass->PrepassMaterial);
  // A custom material is drawn with one command and pass -1, unlike ordinary renderers with their
  // separate passes 1 and 0.
  EXPECT_EQ(draw->pass, -1);
}

TEST_F(OutlineEffectTest, HidingClearsAtOnceAndShowingRestoresTheDefaults) {
  effect->AddRenderers(std::vector<Renderer*>{MakeBox("Box", {0, 0, 0})});
  // No Tick between hiding and checking: the buffer must already be empty, or one more frame would
  // show the outline.
  effect->ShowOutlines(false);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(effect->OutlineColor.a, 0.0f);
  EXPECT_EQ(effect->BlurSize, 0.0f);
  effect->ShowOutlines(true);
  EXPECT_FALSE(Commands().empty());
  EXPECT_EQ(effect->OutlineColor, OutlineEffect::DefaultOutlineColor);
  EXPECT_EQ(effect->BlurSize, 0.9f);
}

TEST_F(OutlineEffectTest, ANewViewSizeRebuildsBeforeTheNextFrameIsDrawn) {
  effect->AddRenderers(std::vector<Renderer*>{MakeBox("Box", {0, 0, 0})});
  Tick();
  // The targets are sized when the buffer is recorded, so after this change the old buffer would
  // draw at the wrong size until it is rebuilt.
  SetScreen(320, 200, 96);
  Tick();
  EXPECT_EQ(effect->TargetWidth(), 320);
  EXPECT_EQ(effect->TargetHeight(), 200);
  EXPECT_EQ(std::get<Buffer::GetTemporaryRTCommand>(Commands()[0]).width, 320);
}

// ---- Real pixels ----

class OutlineEffectPixelTest : public OutlineEffectTest {
 protected:
  // Real pixels need a GL device behind the camera; the other outline tests only look at recorded
  // commands.
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    OutlineEffectTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is read from a
    // target that was never made.
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    SetScreen(kWidth, kHeight, 96);
    target = RenderTexture::Create(kWidth, kHeight, 24);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // The dark blue has a red value of about 25 of 255, far below what OrangeNear accepts.
    camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f, 1));
  }

  // Orthographic, 10 units high over 48 pixels: 4.8 pixels a unit, the origin at pixel (32, 24).
  static int PixelX(float worldX) { return static_cast<int>(32 + worldX * 4.8f); }

  // Whether any pixel within two of (x, y) is mostly the outline's orange.
  bool OrangeNear(int x, int y) {
    const PixelBuffer& pixels = target->CpuPixels();
    for (int py = y - 2; py <= y + 2; ++py) {
      for (int px = x - 2; px <= x + 2; ++px) {
        // The window around a point may hang over the picture's edge; those pixels are skipped,
        // not read.
        if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
        const Color32 p = pixels.Colors[pixels.IndexOf(px, py)];
        // The opaque outline colour is about (255, 89, 0) and passes. White fails on blue, and
        // yellow fails because its red is not more than twice its green.
        if (p.r > 150 && p.b < 80 && p.r > 2 * p.g) return true;
      }
    }
    return false;
  }

  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
  RenderTexture* target = nullptr;
};

TEST_F(OutlineEffectPixelTest, TheOutlineShowsOnlyAtTheEdgesOfTheSelectedObject) {
  MeshRenderer* selected = MakeBox("Selected", {-3, 0, 0});
  MakeBox("Other", {3, 0, 0});
  effect->OutlineColor = Color(1, 0.35f, 0, 1);  // opaque, so that the composite reads back clearly
  // Adding records the buffer together with the colour, so the opaque colour has to be set before
  // this line.
  effect->AddRenderers(std::vector<Renderer*>{selected});
  Tick();
  Tick();

  // Each box spans one unit either side of its centre.
  EXPECT_TRUE(OrangeNear(PixelX(-4), 24)) << "left edge of the selected box";
  EXPECT_TRUE(OrangeNear(PixelX(-2), 24)) << "right edge of the selected box";
  // The other box's edges are at pixels 41 and 51, well away from the selected one, so the
  // outline's blur cannot reach into these windows.
  EXPECT_FALSE(OrangeNear(PixelX(2), 24)) << "the other box has no outline";
  EXPECT_FALSE(OrangeNear(PixelX(4), 24));
  EXPECT_FALSE(OrangeNear(32, 42)) << "empty background far from both";

  effect->ShowOutlines(false);
  Tick();
  // The same place that was orange before, so the check shows that hiding removed it.
  EXPECT_FALSE(OrangeNear(PixelX(-4), 24)) << "hidden outlines leave the picture alone";
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

// Canvases drawn through the offscreen GL device, read back as real pixels.

#include <gtest/gtest.h>

#include "platform/engine/Color32.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/tests/UiGraphicsFixture.h"

namespace VornEngine::UI::Testing {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 80;

class UiPixelTest : public UiGraphicsTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    UiGraphicsTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "the pixel tests need an offscreen OpenGL 3.3 context (packages libegl-mesa0 and "
                                "libgl1-mesa-dri, with LIBGL_ALWAYS_SOFTWARE=1)";
    SetScreen(kWidth, kHeight, 96);
    target = RenderTexture::Create(kWidth, kHeight, 24);
  }

  // Every overlay canvas over the background, as the screen would show them.
  void Render(const Color& background) {
    Tick();
    Gl()->BeginFrame();
    Gl()->SetRenderTarget(*target, *target);
    Gl()->SetViewport(Rect(0, 0, kWidth, kHeight));
    Gl()->Clear(true, true, background);
    CanvasBatcher::RenderOverlaysInto(*Gl(), *target);
    Gl()->EndFrame();
  }
  Color32 PixelAt(int x, int y) {
    const PixelBuffer& pixels = target->CpuPixels();
    return pixels.Colors[pixels.IndexOf(x, y)];
  }
  // Pixels in [x0, x1) x [y0, y1) that are not the background.
  int InkIn(int x0, int y0, int x1, int y1, Color32 background) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) ink += PixelAt(x, y) != background;
    return ink;
  }

  RenderTexture* target = nullptr;
};

TEST_F(UiPixelTest, AnImageCoversItsRectangleInItsColourAndLeavesTheBackgroundBeside) {
  Canvas* canvas = NewCanvas("Panel");
  // The canvas's centre is the screen's: (80, 40). The image covers pixels 40..79 by 20..59.
  Add<Image>("Swatch", *canvas, {-40, -20}, {40, 40})->SetColor(Color(1, 0.5f, 0, 1));
  Render(Color(0, 0, 1, 1));
  const Color32 swatch{255, 128, 0, 255};
  const Color32 background{0, 0, 255, 255};
  EXPECT_EQ(PixelAt(60, 40), swatch);
  EXPECT_EQ(PixelAt(41, 21), swatch);
  EXPECT_EQ(PixelAt(78, 58), swatch);
  EXPECT_EQ(PixelAt(100, 40), background);
  EXPECT_EQ(PixelAt(60, 70), background);
  EXPECT_EQ(PixelAt(60, 10), background);
  EXPECT_EQ(InkIn(0, 0, 38, kHeight, background), 0);
}

TEST_F(UiPixelTest, ALabelLeavesInkWhereItsGlyphsAreAndNoneBeside) {
  Canvas* canvas = NewCanvas("Panel");
  // Pixels 20..99 by 20..59.
  Text* label = Add<Text>("Label", *canvas, {-60, -20}, {80, 40});
  label->SetFontSize(24);
  label->SetColor(Color::white);
  label->SetText("HWM");
  Render(Color::black);
  const Color32 background{0, 0, 0, 255};
  EXPECT_GT(InkIn(20, 20, 100, 60, background), 40);
  EXPECT_EQ(InkIn(104, 0, kWidth, kHeight, background), 0);
  EXPECT_EQ(InkIn(0, 0, 16, kHeight, background), 0);
}

// A mask away from the screen's centre: what lies inside it is drawn, what lies outside is not (the clip rectangle
// and the positions the fragment stage tests it against are both in the canvas's own space).
TEST_F(UiPixelTest, AMaskedImageIsDrawnInsideItsMaskAndCutAtItsEdge) {
  Canvas* canvas = NewCanvas("Panel");
  // The mask covers pixels 100..139 by 20..59; the image under it spreads from 80 to 159 across.
  auto* mask = Add<RectMask2D>("Mask", *canvas, {20, -20}, {40, 40});
  Add<Image>("Swatch", *mask, {-40, -20}, {80, 40})->SetColor(Color(1, 0.5f, 0, 1));
  Render(Color(0, 0, 1, 1));
  const Color32 swatch{255, 128, 0, 255};
  const Color32 background{0, 0, 255, 255};
  EXPECT_EQ(PixelAt(101, 21), swatch);
  EXPECT_EQ(PixelAt(120, 40), swatch);
  EXPECT_EQ(PixelAt(138, 58), swatch);
  EXPECT_EQ(InkIn(0, 0, 99, kHeight, background), 0);
  EXPECT_EQ(InkIn(141, 0, kWidth, kHeight, background), 0);
}

}  // namespace
}  // namespace VornEngine::UI::Testing

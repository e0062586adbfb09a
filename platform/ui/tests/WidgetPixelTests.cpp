// A real frame through the offscreen GL device: a button's tint, normal and then pressed by injected input, and
// its label's ink where the label is and nowhere beside it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Color32.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

class WidgetPixelTest : public Testing::WidgetTest {
 protected:
  bool UsesGlDevice() const override { return true; }

  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "the pixel test needs an offscreen OpenGL 3.3 context (packages libegl-mesa0 and "
                                "libgl1-mesa-dri, with LIBGL_ALWAYS_SOFTWARE=1)";
    // A camera that draws nothing but clears the screen, so every pixel outside the UI is known.
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    camera->SetCullingMask(0);
  }

  static Color32 PixelAt(int x, int y) {
    const PixelBuffer& pixels = RenderTexture::ScreenTarget().CpuPixels();
    return pixels.Colors[pixels.IndexOf(x, y)];
  }
  static bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
  }
  static Color Of(Color32 c) { return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1); }
};

TEST_F(WidgetPixelTest, AButtonShowsItsTintAndItsLabelInk) {
  const Color32 normal{51, 102, 204, 255};
  const Color32 pressed{230, 128, 26, 255};
  Button* button = UIFactory::CreateButton(canvas, "Button");
  // A white face shows the tints as they are (the palette's face would darken them).
  button->TargetGraphic()->SetColor(Color::white);
  ColorBlock colors = button->Colors();
  colors.SetNormalColor(Of(normal));
  colors.SetHighlightedColor(Of(normal));
  colors.SetSelectedColor(Of(normal));
  colors.SetPressedColor(Of(pressed));
  colors.SetFadeDuration(0);
  button->SetColors(colors);
  Tick();

  // The button spans x 320..480 and y 285..315 around the screen's centre; its label is centred in it.
  const int y = 300;
  EXPECT_TRUE(Near(PixelAt(330, y), normal)) << "beside the label";
  EXPECT_TRUE(Near(PixelAt(470, y), normal)) << "beside the label";
  EXPECT_TRUE(Near(PixelAt(300, y), Color32{0, 0, 0, 255})) << "outside the button";

  int ink = 0;
  for (int x = 370; x <= 430; ++x) {
    for (int row = 292; row <= 308; ++row) {
      const Color32 c = PixelAt(x, row);
      if (c.r + c.g + c.b > normal.r + normal.g + normal.b + 60) ++ink;
    }
  }
  EXPECT_GT(ink, 20) << "light label pixels where the label is";
  int strayInk = 0;
  for (int x : {324, 340, 356, 444, 460, 476}) {
    for (int row = 288; row <= 312; row += 4) strayInk += Near(PixelAt(x, row), normal) ? 0 : 1;
  }
  EXPECT_EQ(strayInk, 0) << "no ink beside the label";

  Input().MoveMouse({400, y});
  Input().PressMouseButton(0);
  Tick();
  Tick();
  EXPECT_TRUE(Near(PixelAt(330, y), pressed)) << "pressed";
  EXPECT_TRUE(Near(PixelAt(470, y), pressed)) << "pressed";
  ReleaseMouse();
}

}  // namespace
}  // namespace VornEngine::UI

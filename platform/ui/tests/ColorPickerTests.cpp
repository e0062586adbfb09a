/*
 * Drives a factory-built colour picker with clicks, hex edits and code writes, and compares the
 * colours it announces with its hex text, swatch, square and strip textures. The fixture's
 * listener appends announced colours to one list, so a silent change shows as a list that did not
 * grow. Click positions are screen pixels that map linearly onto saturation, value, hue or alpha,
 * which makes the expected colours computable by hand. Tests build on the state left by their own
 * earlier steps, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/HtmlColor.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ColorSquare.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

// The factory's 200 x 270 picker centred on the screen: its square spans x 300..500 and y 275..435, the hue and
// alpha strips' handle areas x 304..496 at heights 255 and 225.
class ColorPickerTest : public Testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    picker = UIFactory::CreateColorPicker(canvas);
    // Listening starts before the first Tick, so a colour announced while the picker starts up
    // would also land in the list and fail the first test's empty check.
    picker->OnColorChanged().AddListener(
        ColorPicker::ColorChangedEvent::Listener::FromLambda([this](Color c) { changes.push_back(c); }));
    // The part is looked up by name and dereferenced at once, so the factory has to keep a child
    // called Hex.
    hex = picker->SceneObject()->Transform()->Find("Hex")->SceneObject()->GetComponent<InputField>();
    Tick();
  }

  void EndHexEdit(const std::string& text) {
    hex->ActivateInputField();
    Tick();
    hex->SetText(text);
    hex->DeactivateInputField();
    Tick();
  }

  // Colours worked out from hue, saturation and value pick up rounding, so channels are compared
  // within 1e-5 instead of exactly.
  static void ExpectNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
  }

  ColorPicker* picker = nullptr;
  InputField* hex = nullptr;
  std::vector<Color> changes;
};

TEST_F(ColorPickerTest, UserChangesNotifyOnceAndCodeWritesNever) {
  picker->SetColorWithoutNotify(Color(1, 0, 0, 1));
  Tick();
  EXPECT_TRUE(changes.empty());
  // The digits run red, green, blue, alpha, so 1, 0, 0, 1 reads FF 00 00 FF.
  EXPECT_EQ(hex->Text(), "FF0000FF");
  EXPECT_EQ(picker->SceneObject()->Transform()->Find("Swatch")->SceneObject()->GetComponent<Image>()->Color(),
            Color(1, 0, 0, 1));

  // (400 - 300) / 200 and (355 - 275) / 160 both give 0.5. Value 0.5 is the largest channel and
  // 0.5 * (1 - 0.5) = 0.25 the smallest.
  Click({400, 355});  // saturation and value 0.5 at hue 0
  ASSERT_EQ(changes.size(), 1u);
  ExpectNear(changes.back(), Color(0.5f, 0.25f, 0.25f, 1));

  // (400 - 304) / 192 = 0.5. At that hue red becomes the smallest channel, while green and blue
  // share the largest.
  Click({400, 255});  // hue 0.5: cyan, keeping saturation and value
  ASSERT_EQ(changes.size(), 2u);
  ExpectNear(changes.back(), Color(0.25f, 0.5f, 0.5f, 1));

  Click({400, 225});  // alpha 0.5, colour kept
  ASSERT_EQ(changes.size(), 3u);
  ExpectNear(changes.back(), Color(0.25f, 0.5f, 0.5f, 0.5f));
  ExpectNear(picker->Color(), changes.back());

  Click({400, 225});  // the same point again changes nothing
  EXPECT_EQ(changes.size(), 3u);
}

// The square's mark stands on the picked colour's place in the square (saturation across, value up), not beside it.
TEST_F(ColorPickerTest, TheSquaresMarkStandsOnThePickedColour) {
  const Transform* handle = picker->Transform()->Find("Saturation Value")->Find("Handle");
  ASSERT_NE(handle, nullptr);
  // Grey has saturation 0 and value 0.5, so it belongs at x 300 and y 275 + 0.5 * 160 = 355. The
  // last colour has saturation 1 - 0.25 / 0.5 = 0.5, hence x 400.
  const struct {
    Color colour;
    float x, y;
  } cases[] = {{Color(1, 1, 1, 1), 300, 435}, {Color(1, 0, 0, 1), 500, 435}, {Color(0.5f, 0.5f, 0.5f, 1), 300, 355},
               {Color(0.5f, 0.25f, 0.25f, 1), 400, 355}};
  for (const auto& c : cases) {
    picker->SetColorWithoutNotify(c.colour);
    Tick();
    std::array<Vector3, 4> corners;
    static_cast<const RectTransform*>(handle)->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the mark's centre whatever its
    // pivot or size.
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, c.x, 0.5f) << c.colour.r << " " << c.colour.g;
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, c.y, 0.5f) << c.colour.r << " " << c.colour.g;
  }
}

TEST_F(ColorPickerTest, HueSurvivesGreyAndBlack) {
  picker->SetColorWithoutNotify(Color(0, 0, 1, 1));  // hue 2/3
  // Black carries no hue, so the picker has to remember the blue one; working it out afresh would
  // lose it and the click below would not give blue.
  picker->SetColorWithoutNotify(Color(0, 0, 0, 1));
  // One pixel inside the corner gives saturation 0.995 and value about 0.994, so blue is near
  // 0.994 and red near 0.005, within the limits below.
  Click({500 - 1, 435 - 1});  // full saturation and value again
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_LT(changes.back().r, 0.02f);
  EXPECT_GT(changes.back().b, 0.98f);
}

TEST_F(ColorPickerTest, HexAndAlphaRoundTripAndBadTextKeepsTheColour) {
  struct Case {
    std::string typed;
    std::string shown;
    bool notifies;
  };
  // The cases run in order on one picker. The second repeats the first colour in lower case, so
  // nothing is announced, and the last two must fall back to the text left by FFFFFF00.
  const std::vector<Case> cases = {
      {"3366CC80", "3366CC80", true}, {"3366cc80", "3366CC80", false}, {"0000007F", "0000007F", true},
      {"FFFFFF00", "FFFFFF00", true}, {"not a colour", "FFFFFF00", false}, {"", "FFFFFF00", false},
  };
  for (const Case& c : cases) {
    const std::size_t before = changes.size();
    const Color previous = picker->Color();
    EndHexEdit(c.typed);
    EXPECT_EQ(hex->Text(), c.shown) << c.typed;
    EXPECT_EQ(changes.size(), before + (c.notifies ? 1 : 0)) << c.typed;
    Color expected;
    ASSERT_TRUE(TryParseHtmlString("#" + c.shown, expected));
    EXPECT_EQ(picker->Color(), c.notifies ? expected : previous) << c.typed;
  }

  // Every 8-bit alpha survives the colour, the hex text and back unchanged.
  for (int alpha = 0; alpha < 256; alpha += 17) {
    // Steps of 17 give the alphas 0x00, 0x11 and so on up to 0xFF.
    const Color color(0.2f, 0.4f, 0.6f, alpha / 255.0f);
    picker->SetColorWithoutNotify(color);
    Color back;
    // No Tick comes between the write and this read, so the hex text has to follow within the call
    // itself.
    ASSERT_TRUE(TryParseHtmlString("#" + hex->Text(), back));
    EXPECT_EQ(ToHtmlStringRGBA(back), ToHtmlStringRGBA(color));
    EXPECT_EQ(back.a, color.a);
  }
}

// A copy (of a template or a live picker) hears its own parts, shows its own strips and frees only those.
TEST_F(ColorPickerTest, ACopyHearsItsOwnPartsAndOwnsItsTextures) {
  picker->SetColorWithoutNotify(Color(1, 0, 0, 1));
  ColorPicker* copy = Object::Instantiate(picker, canvas);
  std::vector<Color> copyChanges;
  copy->OnColorChanged().AddListener(
      ColorPicker::ColorChangedEvent::Listener::FromLambda([&copyChanges](Color c) { copyChanges.push_back(c); }));
  Tick();
  // A Ref tests false once its texture is destroyed, which the last two checks rely on; a raw
  // pointer could not tell.
  const auto strip = [](ColorPicker& owner, const char* part) {
    return Ref<Texture>(owner.Transform()->Find(part)->SceneObject()->GetComponent<RawImage>()->Texture());
  };
  const Ref<Texture> originalHue = strip(*picker, "Hue");
  const Ref<Texture> copyHue = strip(*copy, "Hue");
  ASSERT_TRUE(copyHue);
  EXPECT_NE(copyHue.Get(), originalHue.Get());
  EXPECT_NE(strip(*copy, "Saturation Value").Get(), strip(*picker, "Saturation Value").Get());

  // The copy took over full saturation and value from the red original, so hue 0.5 gives pure
  // cyan.
  copy->Transform()->Find("Hue")->SceneObject()->GetComponent<Slider>()->SetValue(0.5f);
  ASSERT_EQ(copyChanges.size(), 1u);
  ExpectNear(copyChanges.back(), Color(0, 1, 1, 1));
  EXPECT_EQ(copy->Transform()->Find("Hex")->SceneObject()->GetComponent<InputField>()->Text(), "00FFFFFF");
  EXPECT_TRUE(changes.empty()) << "the original hears only its own parts";
  EXPECT_EQ(hex->Text(), "FF0000FF");

  Object::Destroy(copy->SceneObject());
  Tick();
  EXPECT_FALSE(copyHue) << "the copy frees its own strips";
  EXPECT_TRUE(originalHue) << "and leaves the original's";
}

}  // namespace
}  // namespace VornEngine::UI

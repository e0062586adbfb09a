// The cursor choice as recorded without a window.

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/Cursor.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using Cursors = Tavrin::Testing::EngineTest;

TEST_F(Cursors, SetThenResetToTheArrow) {
  EXPECT_FALSE(Cursor::Current().texture);
  Texture2D* image = Texture2D::Create(32, 16);
  Cursor::SetCursor(image, {4, 5}, CursorMode::ForceSoftware);
  EXPECT_EQ(Cursor::Current().texture.Get(), image);
  EXPECT_EQ(Cursor::Current().hotspot.x, 4.0f);
  EXPECT_EQ(Cursor::Current().hotspot.y, 5.0f);
  EXPECT_EQ(Cursor::Current().mode, CursorMode::ForceSoftware);
  // A null image stands for the arrow. The hotspot passed with it is not checked afterwards, so no
  // rule is set for it.
  Cursor::SetCursor(nullptr, {4, 5}, CursorMode::Auto);
  EXPECT_FALSE(Cursor::Current().texture);
  EXPECT_EQ(Cursor::Current().mode, CursorMode::Auto);
}

// The last valid hotspot in a 32 by 16 image is (31, 15), so 40 comes back as 15 and 100 as 31.
// Each coordinate is clamped by itself: a NaN x becomes 0 while its y of 8 stays.
TEST_F(Cursors, HotSpotIsClampedIntoTheImage) {
  struct Case {
    Vector2 asked;
    Vector2 kept;
  };
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  Texture2D* image = Texture2D::Create(32, 16);
  for (Case c : {Case{{-3, 40}, {0, 15}}, Case{{100, -1}, {31, 0}}, Case{{nan, 8}, {0, 8}}, Case{{31, 15}, {31, 15}}}) {
    Cursor::SetCursor(image, c.asked, CursorMode::Auto);
    EXPECT_EQ(Cursor::Current().hotspot.x, c.kept.x) << c.asked.x;
    EXPECT_EQ(Cursor::Current().hotspot.y, c.kept.y) << c.asked.y;
  }
}

TEST_F(Cursors, AnUnreadableImageIsRefusedAndChangesNothing) {
  Texture2D* shown = Texture2D::Create(8, 8);
  Cursor::SetCursor(shown, {1, 1}, CursorMode::Auto);
  Texture2D* locked = Texture2D::Create(8, 8);
  locked->SetName("locked");
  // Sets this image apart from the first, which has the same size and is accepted.
  locked->Apply(false, true);
  // Caught by hand, as the message must also name the refused image.
  try {
    Cursor::SetCursor(locked, {2, 2}, CursorMode::ForceSoftware);
    FAIL() << "no exception";
  } catch (const ArgumentException& e) {
    EXPECT_NE(e.Message().find("locked"), std::string::npos) << e.Message();
  }
  // The earlier choice must survive whole, so a refusal has to come before anything is stored.
  EXPECT_EQ(Cursor::Current().texture.Get(), shown);
  EXPECT_EQ(Cursor::Current().hotspot.x, 1.0f);
  EXPECT_EQ(Cursor::Current().mode, CursorMode::Auto);
}

TEST_F(Cursors, ADestroyedImageReadsAsTheArrowAndEachEngineStartsWithIt) {
  Texture2D* image = Texture2D::Create(8, 8);
  Cursor::SetCursor(image, {0, 0}, CursorMode::Auto);
  // The cursor must notice that its image is gone and not keep handing out the old pointer.
  Object::DestroyImmediate(image);
  EXPECT_FALSE(Cursor::Current().texture);
  // Sets an image and a mode that both differ from the defaults, so the restart has something to
  // clear in each.
  Cursor::SetCursor(Texture2D::Create(8, 8), {0, 0}, CursorMode::ForceSoftware);
  RestartEngine();
  EXPECT_FALSE(Cursor::Current().texture);
  EXPECT_EQ(Cursor::Current().mode, CursorMode::Auto);
}

}  // namespace

/*
 * Checks the arbitration of the one global cursor among several owners. The first owner to set a
 * cursor holds it until that same owner resets it, and others are refused meanwhile. Known cursors
 * are looked up in a map, with the default texture as the fallback.
 */
#include "core/CursorHelper.h"

#include <gtest/gtest.h>

#include "platform/graphics/Texture2D.h"
#include "platform/input/Cursor.h"
#include "testing/EngineTest.h"

namespace {

using namespace Arbelt::QvCommon;
using VornEngine::Cursor;
using VornEngine::Texture2D;

class CursorHelperTests : public Tavrin::Testing::EngineTest {
 protected:
  Texture2D* Texture(int w, int h) { return Texture2D::Create(w, h); }
};

TEST_F(CursorHelperTests, OnlyTheHolderChangesOrResetsTheCursor) {
  CursorHelper helper;
  Texture2D* arrow = Texture(32, 16);
  Texture2D* other = Texture(8, 8);
  // The addresses of these variables serve as owner identities; their values play no part.
  int first = 0, second = 0;
  EXPECT_TRUE(helper.SetCursor(&first, arrow));
  EXPECT_EQ(Cursor::Current().texture.Get(), arrow);
  // Without a given hot spot it is the middle: 32 / 2 = 16 and 16 / 2 = 8.
  EXPECT_FLOAT_EQ(Cursor::Current().hotspot.x, 16);  // a fraction of the size
  EXPECT_FLOAT_EQ(Cursor::Current().hotspot.y, 8);
  EXPECT_FALSE(helper.SetCursor(&first, arrow)) << "the same texture changes nothing";
  EXPECT_FALSE(helper.SetCursor(&second, other));
  EXPECT_EQ(Cursor::Current().texture.Get(), arrow);
  helper.ResetCursor(&second);
  EXPECT_EQ(Cursor::Current().texture.Get(), arrow);
  helper.ResetCursor(&first);
  EXPECT_EQ(Cursor::Current().texture.Get(), nullptr);
  EXPECT_TRUE(helper.SetCursor(&second, other));
  EXPECT_EQ(Cursor::Current().texture.Get(), other);
}

TEST_F(CursorHelperTests, KnownCursorsAndTheDefault) {
  CursorHelper helper;
  Texture2D* resize = Texture(4, 4);
  Texture2D* fallback = Texture(10, 10);
  int owner = 0;
  helper.SetDefaultCursor(fallback, {0, 0.5f});
  EXPECT_EQ(Cursor::Current().texture.Get(), fallback);
  helper.Map(KnownCursor::HResize, resize);
  EXPECT_TRUE(helper.SetCursor(&owner, KnownCursor::HResize));
  EXPECT_EQ(Cursor::Current().texture.Get(), resize);
  // Reset drops the mapping and the holder but keeps the default, whose hot spot is 0.5 * 10 = 5
  // in y.
  helper.Reset();
  // An unmapped cursor is the default texture with the default hot spot.
  EXPECT_TRUE(helper.SetCursor(&owner, KnownCursor::HResize));
  EXPECT_EQ(Cursor::Current().texture.Get(), fallback);
  EXPECT_FLOAT_EQ(Cursor::Current().hotspot.y, 5);
}

}  // namespace

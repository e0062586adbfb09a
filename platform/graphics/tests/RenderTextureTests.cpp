// Render targets: sizes and device limits, temporaries, the active target and the screen, and ReadPixels against
// a target's CPU pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

class RenderTextureTest : public Tavrin::Testing::EngineTest {
 protected:
  void TearDown() override {
    // The active target and the pixel source are set through static calls, so they would outlast
    // the test that set them. A source may also capture locals of its test by reference, as one
    // below does, and must not be called once that test has ended.
    RenderTexture::SetActive(nullptr);
    RenderTexture::SetPixelSource({});
    EngineTest::TearDown();
  }
};

// Pixel (x, y) of a target reads (x, y, 7, 255), so where each pixel came from shows.
Color32 Marked(int x, int y) { return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255}; }

// Coordinates are narrowed to 8 bits, so marks are distinct only up to 256 pixels a side; the
// largest target marked here is 64 x 32. Writing through IndexOf keeps the pattern independent of
// how rows are stored.
void Mark(PixelBuffer& pixels) {
  for (int y = 0; y < pixels.Height; ++y) {
    for (int x = 0; x < pixels.Width; ++x) pixels.Colors[pixels.IndexOf(x, y)] = Marked(x, y);
  }
}

// Clear means the default colour everywhere and depth 1, the value that a new or reused target has
// to start with.
bool IsClear(const PixelBuffer& pixels) {
  for (const Color32& c : pixels.Colors) {
    if (c != Color32{}) return false;
  }
  for (float d : pixels.Depth) {
    if (d != 1.0f) return false;
  }
  // The loops above pass on empty arrays, so the sizes are compared too: one colour and one depth
  // value for each pixel. The cast comes first so that the product is computed in size_t.
  return pixels.Colors.size() == static_cast<std::size_t>(pixels.Width) * pixels.Height &&
         pixels.Depth.size() == pixels.Colors.size();
}

TEST_F(RenderTextureTest, BadSizesAndDepthsThrow) {
  struct Case {
    int width, height, depth;
  };
  // Each row has a single bad value, so a throw can be put down to it. Depths 0, 16 and 24 are
  // accepted elsewhere in these tests.
  for (Case c : {Case{0, 4, 0}, Case{4, 0, 0}, Case{-3, 4, 24}, Case{16385, 4, 0}, Case{4, 4, 8}, Case{4, 4, 31}}) {
    EXPECT_THROW(RenderTexture::Create(c.width, c.height, c.depth), ArgumentException)
        << c.width << " x " << c.height << " depth " << c.depth;
    EXPECT_THROW(RenderTexture::GetTemporary(c.width, c.height, c.depth), ArgumentException);
  }
  // A sample count of 3 is refused, while 4 is accepted further down.
  EXPECT_THROW(RenderTexture::GetTemporary(4, 4, 0, RenderTextureFormat::Default, RenderTextureReadWrite::Default, 3),
               ArgumentException);
  RenderTexture* target = RenderTexture::Create(4, 4, 24);
  // The setter has to throw before it stores anything: the count still reads 1 afterwards.
  EXPECT_THROW(target->SetAntiAliasing(16), ArgumentException);
  EXPECT_EQ(target->AntiAliasing(), 1);
}

TEST_F(RenderTextureTest, CreateMakesAClearTargetAndReleaseFreesIt) {
  RenderTexture* target =
      RenderTexture::Create(6, 3, 16, RenderTextureFormat::ARGBFloat, RenderTextureReadWrite::sRGB);
  EXPECT_EQ(target->Width(), 6);
  EXPECT_EQ(target->DepthBits(), 16);
  EXPECT_EQ(target->Format(), RenderTextureFormat::ARGBFloat);
  EXPECT_EQ(target->ReadWrite(), RenderTextureReadWrite::sRGB);
  // The static Create only records the description. The pixel store comes with the member Create()
  // or with the first call of Pixels().
  EXPECT_FALSE(target->IsCreated());

  // Read before Create(), so that the growth checked below can only come from making the store.
  std::uint64_t version = target->Version();
  EXPECT_TRUE(target->Create());
  EXPECT_TRUE(target->IsCreated());
  EXPECT_GT(target->Version(), version);
  EXPECT_EQ(target->Pixels().Width, 6);
  EXPECT_EQ(target->Pixels().Height, 3);
  EXPECT_TRUE(IsClear(target->Pixels()));

  target->Release();
  EXPECT_FALSE(target->IsCreated());
  target->Pixels();  // using it makes it again
  EXPECT_TRUE(target->IsCreated());
}

TEST_F(RenderTextureTest, ATargetTheDeviceCannotMakeGivesFalseWithAnError) {
  // The static Create takes this format without complaint. The failure shows in the member
  // Create(), as false and a logged error instead of an exception, and the error quotes the name
  // set here.
  RenderTexture* depthOnly = RenderTexture::Create(4, 4, 24, RenderTextureFormat::Depth);
  depthOnly->SetName("Shadow");
  EXPECT_FALSE(depthOnly->Create());
  EXPECT_TRUE(TakeLog(LogType::Error, "'Shadow'"));
  EXPECT_FALSE(depthOnly->IsCreated());

  // A 10000 x 10000 render, as a big export asks, on a device with 256 MB.
  SystemInfo::SetGraphicsMemorySize(256);
  // At 4 bytes a pixel the colour alone would take 400,000,000 bytes, about 381 MB. The sides are
  // within the size limit, so describing the target works and only making it fails.
  RenderTexture* huge = RenderTexture::Create(10000, 10000, 24);
  EXPECT_FALSE(huge->Create());
  EXPECT_TRUE(TakeLog(LogType::Error, "more than the device's 256 MB"));
  // Pixels() tries to make the store again, fails, and gives a buffer of width 0 with a second
  // error. Code that uses the result has to be ready for that empty buffer.
  EXPECT_EQ(huge->Pixels().Width, 0);
  EXPECT_TRUE(TakeLog(LogType::Error, "cannot be made"));

  // The size limit, unlike memory, is checked when the target is described, so the same sides now
  // throw at once.
  SystemInfo::SetMaxTextureSize(8192);
  EXPECT_THROW(RenderTexture::Create(10000, 10000, 24), ArgumentException);
}

TEST_F(RenderTextureTest, SettingsAreStoredAndInstantiateCopiesThemUncreated) {
  RenderTexture* target = RenderTexture::Create(8, 8, 24);
  target->SetAntiAliasing(4);
  target->SetUseMipMap(true);
  target->SetAutoGenerateMips(false);
  target->SetEnableRandomWrite(true);
  target->SetFilterMode(FilterMode::Point);
  // Made before it is copied; otherwise the copy being uncreated would show nothing.
  target->Create();
  RenderTexture* copy = Object::Instantiate(target);
  EXPECT_EQ(copy->Width(), 8);
  EXPECT_EQ(copy->DepthBits(), 24);
  EXPECT_EQ(copy->AntiAliasing(), 4);
  EXPECT_TRUE(copy->UseMipMap());
  EXPECT_FALSE(copy->AutoGenerateMips());
  EXPECT_TRUE(copy->EnableRandomWrite());
  EXPECT_EQ(copy->FilterMode(), FilterMode::Point);
  EXPECT_FALSE(copy->IsCreated());
}

TEST_F(RenderTextureTest, TemporariesAreReusedClearAndFreedAfterSomeUnusedFrames) {
  RenderTexture* first = RenderTexture::GetTemporary(8, 4, 24);
  EXPECT_TRUE(first->IsCreated());
  EXPECT_TRUE(IsClear(first->Pixels()));
  // Both colour and depth are dirtied, so a clear result after reuse proves that both were reset.
  Mark(first->Pixels());
  first->Pixels().FillDepth(0.25f);
  RenderTexture::ReleaseTemporary(first);

  // Taken after the release, so the larger version seen below comes from handing the target out
  // again.
  std::uint64_t version = first->Version();
  RenderTexture* again = RenderTexture::GetTemporary(8, 4, 24);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(IsClear(again->Pixels()));  // a camera that clears depth only sees no old picture
  EXPECT_GT(again->Version(), version);

  RenderTexture* other = RenderTexture::GetTemporary(8, 4, 24);  // the first is taken
  EXPECT_NE(other, first);
  EXPECT_NE(RenderTexture::GetTemporary(8, 4, 16), first);  // another description

  RenderTexture::ReleaseTemporary(first);
  // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
  Ref<RenderTexture> released(first);
  Ref<RenderTexture> held(other);
  // The loop makes kFramesKept - 1 calls, which must leave the target alive, and the single call
  // after it is the one that frees it. With a value of 3, two calls would keep it and the third
  // would free it.
  for (int i = 1; i < RenderTexture::kFramesKept; ++i) RenderTexture::CollectUnusedTemporaries();
  EXPECT_TRUE(released);
  RenderTexture::CollectUnusedTemporaries();
  EXPECT_FALSE(released);
  for (int i = 0; i < 10; ++i) RenderTexture::CollectUnusedTemporaries();
  EXPECT_TRUE(held);  // still in use
}

TEST_F(RenderTextureTest, ReleasingTwiceOrANonTemporaryWarnsAndDoesNothing) {
  RenderTexture* temporary = RenderTexture::GetTemporary(4, 4);
  RenderTexture::ReleaseTemporary(temporary);
  RenderTexture::ReleaseTemporary(temporary);
  EXPECT_TRUE(TakeLog(LogType::Warning, "released already"));
  // If the second release had put the target on the free list again, both of these calls would
  // return it and two users would draw into the same pixels.
  EXPECT_EQ(RenderTexture::GetTemporary(4, 4), temporary);  // released once: free once
  EXPECT_NE(RenderTexture::GetTemporary(4, 4), temporary);

  RenderTexture* own = RenderTexture::Create(4, 4, 0);
  own->SetName("Mine");
  RenderTexture::ReleaseTemporary(own);
  EXPECT_TRUE(TakeLog(LogType::Warning, "'Mine' is not a temporary"));
  EXPECT_NE(RenderTexture::GetTemporary(4, 4), own);
  // Null is accepted silently. The log can be empty here because TakeLog removed the two warnings
  // above.
  RenderTexture::ReleaseTemporary(nullptr);
  EXPECT_TRUE(Logs().empty());
}

// ---- ReadPixels ----

TEST_F(RenderTextureTest, ReadPixelsCopiesBottomUpFromTheActiveTarget) {
  RenderTexture* target = RenderTexture::Create(4, 3, 0);
  // Pixels() makes the store on first use, so Create() need not be called.
  Mark(target->Pixels());
  RenderTexture::SetActive(target);
  EXPECT_EQ(RenderTexture::Active(), target);

  Texture2D* texture = Texture2D::Create(4, 3);
  // The 2 x 2 block at (1, 1) lands at (0, 1), so each destination pixel comes from one column to
  // its right in the same row. Row 0 is the bottom one and keeps its default colour.
  texture->ReadPixels({1, 1, 2, 2}, 0, 1);
  std::vector<Color32> expected(12);
  expected[1 * 4 + 0] = Marked(1, 1);
  expected[1 * 4 + 1] = Marked(2, 1);
  expected[2 * 4 + 0] = Marked(1, 2);
  expected[2 * 4 + 1] = Marked(2, 2);
  EXPECT_EQ(texture->GetPixels32(), expected);
  EXPECT_EQ(texture->AppliedPixels(), std::vector<Color32>(12));  // only after Apply
  texture->Apply();
  EXPECT_EQ(texture->AppliedPixels(), expected);
}

TEST_F(RenderTextureTest, ReadPixelsClipsAgainstSourceAndDestinationWithAWarning) {
  RenderTexture* target = RenderTexture::Create(4, 4, 0);
  Mark(target->Pixels());
  RenderTexture::SetActive(target);
  struct Case {
    const char* name;
    VornEngine::Rect source;
    int destX, destY;
    // Pixels not listed here must keep the default colour.
    std::vector<std::pair<int, int>> copied;  // destination pixel, from source pixel (dest + shift)
    int shiftX, shiftY;
  };
  // In the first row the block covers source columns -1 and 0. Only column 0 exists, and being
  // second in the block it lands at x = 1, hence shift -1. The last row uses numbers int cannot
  // carry: -3e9 is below its minimum, and adding a width to 2147483647 would overflow.
  const Case cases[] = {
      {"left of the source", {-1, 0, 2, 1}, 0, 0, {{1, 0}}, -1, 0},
      {"above the source", {2, 3, 1, 3}, 0, 0, {{0, 0}}, 2, 3},
      {"right of the texture", {0, 0, 3, 1}, 2, 0, {{2, 0}, {3, 0}}, -2, 0},
      {"below the texture", {0, 1, 1, 2}, 1, -1, {{1, 0}}, -1, 2},
      {"outside everything", {10, 10, 2, 2}, 0, 0, {}, 0, 0},
      {"not a number", {std::numeric_limits<float>::quiet_NaN(), 0, 2, 2}, 0, 0, {}, 0, 0},
      {"far out", {-3e9f, 0, 2, 2}, 2147483647, 0, {}, 0, 0},
  };
  for (const Case& c : cases) {
    Texture2D* texture = Texture2D::Create(4, 4);
    texture->ReadPixels(c.source, c.destX, c.destY);
    EXPECT_TRUE(TakeLog(LogType::Warning, "ReadPixels")) << c.name;
    std::vector<Color32> expected(16);
    for (auto [x, y] : c.copied) expected[y * 4 + x] = Marked(x + c.shiftX, y + c.shiftY);
    EXPECT_EQ(texture->GetPixels32(), expected) << c.name;
  }
  Texture2D::Create(4, 4)->ReadPixels({0, 0, 4, 4}, 0, 0);  // exactly inside: no warning
  EXPECT_TRUE(Logs().empty());
}

TEST_F(RenderTextureTest, WithoutAnActiveTargetReadPixelsReadsTheScreen) {
  SetScreen(64, 32, 96);
  RenderTexture& screen = RenderTexture::ScreenTarget();
  EXPECT_EQ(screen.Width(), 64);
  EXPECT_EQ(screen.Height(), 32);
  // The same object comes back each time, so marks made through this reference are the ones
  // ReadPixels finds.
  EXPECT_EQ(&RenderTexture::ScreenTarget(), &screen);
  Mark(screen.Pixels());
  Texture2D* texture = Texture2D::Create(2, 1);
  // The block ends exactly at the corner, 62 + 2 = 64 and 31 + 1 = 32, so nothing is clipped.
  texture->ReadPixels({62, 31, 2, 1}, 0, 0);
  EXPECT_EQ(texture->GetPixels32(), (std::vector<Color32>{Marked(62, 31), Marked(63, 31)}));

  // After a size change the target is asked for again, and both its size and its pixels follow the
  // screen.
  SetScreen(20, 10, 96);
  EXPECT_EQ(RenderTexture::ScreenTarget().Width(), 20);
  EXPECT_EQ(RenderTexture::ScreenTarget().Pixels().Height, 10);
}

TEST_F(RenderTextureTest, APixelSourceFillsTheStoreBeforeEveryCpuReadAskingOnlyForTheBlockRead) {
  RenderTexture* target = RenderTexture::Create(4, 2, 0);
  int reads = 0;
  PixelBuffer::Block asked;
  // The source is called with the target, its buffer and the block wanted; the counter and the
  // saved block show when it ran and for what.
  RenderTexture::SetPixelSource([&](const RenderTexture& read, PixelBuffer& pixels, const PixelBuffer::Block& block) {
    EXPECT_EQ(&read, target);
    ++reads;
    asked = block;
    pixels.FillColor({9, 8, 7, 6});
  });
  target->Pixels();  // a back end writing: no read
  EXPECT_EQ(reads, 0);
  RenderTexture::SetActive(target);
  Texture2D* texture = Texture2D::Create(2, 2);
  texture->ReadPixels({1, 0, 2, 2}, 0, 0);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(texture->GetPixels32(), std::vector<Color32>(4, Color32{9, 8, 7, 6}));
  EXPECT_EQ((std::vector<int>{asked.x, asked.y, asked.width, asked.height}), (std::vector<int>{1, 0, 2, 2}));
  // Clipped first: only the pixels inside both the target and the texture are asked for, and none when none are.
  texture->ReadPixels({3, 1, 2, 2}, 0, 0);
  EXPECT_TRUE(TakeLog(LogType::Warning, "ReadPixels"));
  // On a 4 x 2 target, columns 3 to 4 and rows 1 to 2 leave just pixel (3, 1), so the block
  // shrinks to 1 x 1.
  EXPECT_EQ((std::vector<int>{asked.x, asked.y, asked.width, asked.height}), (std::vector<int>{3, 1, 1, 1}));
  texture->ReadPixels({9, 9, 2, 2}, 0, 0);
  EXPECT_TRUE(TakeLog(LogType::Warning, "ReadPixels"));
  // The block at (9, 9) misses the target, so the source was not called a third time.
  EXPECT_EQ(reads, 2);
  // CpuPixels() names no block, so the whole target is asked for.
  target->CpuPixels();
  EXPECT_EQ((std::vector<int>{asked.x, asked.y, asked.width, asked.height}), (std::vector<int>{0, 0, 4, 2}));
}

}  // namespace

/*
 * Checks the TextureExtensions helpers against four known pixels. The fixture builds a 2 x 2
 * texture that has given up its readable pixels and reads render textures back for comparison, so
 * each result is judged by size, format and exact colour. RenderTexture::Active is one slot shared
 * by all this code, so whoever borrows it has to put the earlier target back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/TextureExtensions.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Color;
using VornEngine::RenderTexture;
using VornEngine::Texture2D;

class TextureExtensionsTest : public Tavrin::Testing::EngineTest {
 protected:
  // Each channel is 0 or 1, which 8-bit storage returns exactly, so colours can be compared with
  // == after a round trip.
  static const std::vector<Color>& Pixels() {
    static const std::vector<Color> pixels{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)};
    return pixels;
  }
  // A 2 x 2 texture the engine keeps only for drawing.
  static Texture2D* DrawOnly() {
    Texture2D* texture = Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, false);
    texture->SetPixels(Pixels());
    // The second argument gives up the readable pixels, so SetPixels has to come first.
    texture->Apply(false, true);
    return texture;
  }
  static std::vector<Color> ReadBack(RenderTexture& target) {
    // ReadPixels takes from the active target, so the target is made active for the copy only.
    // GetPixels can follow the restore because the copy holds the pixels by then.
    RenderTexture* previous = RenderTexture::Active();
    RenderTexture::SetActive(&target);
    Texture2D* copy = Texture2D::Create(target.Width(), target.Height(), VornEngine::TextureFormat::RGBA32, false);
    copy->ReadPixels(VornEngine::Rect{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())},
                     0, 0);
    RenderTexture::SetActive(previous);
    return copy->GetPixels();
  }
};

TEST_F(TextureExtensionsTest, ReadabilityIsWhatTheEngineAllows) {
  EXPECT_FALSE(TextureExtensions::IsReadable(nullptr));
  EXPECT_FALSE(TextureExtensions::IsReadable(DrawOnly()));
  EXPECT_TRUE(TextureExtensions::IsReadable(Texture2D::Create(2, 2)));
}

TEST_F(TextureExtensionsTest, DeCompressGivesAReadableCopyAndLeavesTheTargetAlone) {
  RenderTexture* active = RenderTexture::Create(4, 4, 0);
  // A target unrelated to the 2 x 2 source: if DeCompress left another one active, the last check
  // would see it.
  RenderTexture::SetActive(active);
  Texture2D* source = DrawOnly();
  Texture2D* copy = TextureExtensions::DeCompress(*source);
  ASSERT_NE(copy, source);
  EXPECT_TRUE(TextureExtensions::IsReadable(copy));
  EXPECT_EQ(copy->Width(), 2);
  EXPECT_EQ(copy->Height(), 2);
  EXPECT_EQ(copy->GetPixels(), Pixels());
  EXPECT_EQ(RenderTexture::Active(), active);
}

TEST_F(TextureExtensionsTest, ConvertToARGB32CopiesOnlyOtherFormats) {
  RenderTexture* argb = RenderTexture::Create(2, 2, 0, VornEngine::RenderTextureFormat::ARGB32);
  // An ARGB32 input comes back as the same pointer, so a caller must compare the result with its
  // input before releasing it.
  EXPECT_EQ(TextureExtensions::ConvertToARGB32(*argb), argb);

  // The 16 depth bits are there to be lost: the converted texture must report 0.
  RenderTexture* half = RenderTexture::Create(2, 2, 16, VornEngine::RenderTextureFormat::ARGBHalf);
  Texture2D* picture = Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, false);
  picture->SetPixels(Pixels());
  picture->Apply();
  VornEngine::Graphics::Blit(picture, half);
  RenderTexture* converted = TextureExtensions::ConvertToARGB32(*half);
  ASSERT_NE(converted, half);
  EXPECT_EQ(converted->Format(), VornEngine::RenderTextureFormat::ARGB32);
  EXPECT_EQ(converted->DepthBits(), 0);
  EXPECT_EQ(converted->Width(), 2);
  EXPECT_EQ(ReadBack(*converted), Pixels());
  // A real conversion yields a temporary that the caller gives back.
  RenderTexture::ReleaseTemporary(converted);
}

}  // namespace
}  // namespace Arbelt::QvCommon

/*
 * Checks that the texture of a glyph atlas holds the same pixels as the atlas itself after the
 * first glyph, after growth and after an engine restart.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Texture2D.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"
#include "testing/EngineTest.h"

namespace VornEngine::UI {
namespace {

class FontAtlasTextureTest : public Tavrin::Testing::EngineTest {
 protected:
  // Every atlas pixel against the texture's applied alpha.
  static void ExpectSamePixels(const GlyphAtlas& atlas, const Texture2D& texture) {
    // The sizes are asserted first so that the loop can index both pixel arrays with one counter.
    // A failed assertion leaves this helper only, and the calling test goes on.
    ASSERT_EQ(texture.Width(), atlas.Width());
    ASSERT_EQ(texture.Height(), atlas.Height());
    const auto& applied = texture.AppliedPixels();
    ASSERT_EQ(applied.size(), atlas.Pixels().size());
    for (std::size_t i = 0; i < applied.size(); ++i) {
      if (applied[i].a != atlas.Pixels()[i]) {
        ADD_FAILURE() << "texel " << i << " is " << int(applied[i].a) << ", the atlas has " << int(atlas.Pixels()[i]);
        return;
      }
    }
  }
};

TEST_F(FontAtlasTextureTest, UploadsTheGlyphsAndAgainAfterTheyChangeOrTheEngineRestarts) {
  auto face = FontLibrary::Default();
  GlyphAtlas& atlas = face->Atlas(61 * 64, false);  // a size no other test draws
  atlas.Glyph(face->Glyph(U'M').index);
  Texture2D* texture = atlas.Texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Format(), TextureFormat::Alpha8);
  ExpectSamePixels(atlas, *texture);

  // Growing keeps the texture and uploads the larger picture.
  const auto generation = atlas.Generation();
  // Draws enough further glyphs to make the atlas outgrow its picture, which shows as a higher
  // generation.
  for (char32_t c = U'!'; c < U'~'; ++c) atlas.Glyph(face->Glyph(c).index);
  ASSERT_GT(atlas.Generation(), generation);
  EXPECT_EQ(atlas.Texture(), texture);
  ExpectSamePixels(atlas, *texture);

  RestartEngine();
  // Asked for anew, because the pointer from before the restart must not be used. The atlas
  // reference stays in use across it.
  Texture2D* again = atlas.Texture();
  ASSERT_NE(again, nullptr);
  ExpectSamePixels(atlas, *again);
}

}  // namespace
}  // namespace VornEngine::UI

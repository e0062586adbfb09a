/*
 * Checks the resizing of textures, the colour chosen for an instance ID and the setup of standard
 * materials from their stored properties. The resize tests start from a float texture whose pixels
 * hold their own coordinates, so a resulting colour tells which source position was sampled. The
 * split of rows into slices is tested directly with a given core count, which keeps it independent
 * of the machine. The material tests write shader properties first, run the setup and then read
 * back tags, keywords, blend factors and the render queue.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "core/Colors.h"
#include "core/InstanceIDToColor.h"
#include "core/StandardMaterialUtils.h"
#include "core/TextureScale.h"
#include "platform/engine/Color.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Color;

class RenderingUtilitiesTest : public Tavrin::Testing::EngineTest {
 protected:
  // A 4 x 4 RGBA float texture whose red channel is x and green channel is y.
  VornEngine::Texture2D* Ramp() {
    // A float format keeps values above 1 and fractions such as 1.5, which an 8-bit format would
    // clamp or round.
    VornEngine::Texture2D* texture =
        VornEngine::Texture2D::Create(4, 4, VornEngine::TextureFormat::RGBAFloat, false, true);
    std::vector<Color> pixels;
    // x runs fastest, matching the row by row layout of SetPixels, so GetPixel(3, 2) gives (3, 2,
    // 0, 1).
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) pixels.push_back(Color(static_cast<float>(x), static_cast<float>(y), 0, 1));
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
  }
};

TEST_F(RenderingUtilitiesTest, ResizeUsesTheRatiosOfEachFilter) {
  VornEngine::Texture2D* texture = Ramp();
  TextureScale::Bilinear(*texture, 2, 2);
  ASSERT_EQ(texture->Width(), 2);
  ASSERT_EQ(texture->Height(), 2);
  // Ratio (4 - 1) / 2 = 1.5: columns 0 and 1.5.
  EXPECT_EQ(texture->GetPixel(1, 1), Color(1.5f, 1.5f, 0, 1));
  // Samples at (0 × 1.5, 1 × 1.5): exactly on column 0 and halfway between rows 1 and 2, which
  // blend to 1.5.
  EXPECT_EQ(texture->GetPixel(0, 1), Color(0.0f, 1.5f, 0, 1));

  texture = Ramp();
  TextureScale::Point(*texture, 2, 8);
  // Ratio 4 / 2 = 2 across, 4 / 8 = 0.5 up.
  EXPECT_EQ(texture->GetPixel(1, 0), Color(2, 0, 0, 1));
  // Row 7 maps to 7 × 0.5 = 3.5 and is cut down to 3. Rounding up would ask for row 4, which the
  // source does not have.
  EXPECT_EQ(texture->GetPixel(1, 7), Color(2, 3, 0, 1));

  texture = Ramp();
  TextureScale::Bilinear(*texture, 3, 1);
  // The ratio across is (4 - 1) / 3 = 1, so column 2 reads source column 2. The only output row is
  // row 0, which reads source row 0 whatever the ratio.
  EXPECT_EQ(texture->GetPixel(2, 0), Color(2, 0, 0, 1));
}

TEST_F(RenderingUtilitiesTest, ResizeRefusesEmptySizesAndKeepsTheTexture) {
  VornEngine::Texture2D* texture = Ramp();
  // A zero height and a zero width are each tried once. The sizes must be checked before the
  // texture is touched, since its width and pixels are expected unchanged afterwards.
  EXPECT_THROW(TextureScale::Bilinear(*texture, 2, 0), VornEngine::ArgumentException);
  EXPECT_THROW(TextureScale::Point(*texture, 0, 2), VornEngine::ArgumentException);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->GetPixel(3, 2), Color(3, 2, 0, 1));
}

TEST_F(RenderingUtilitiesTest, OneTexelSourcesStayInside) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(1, 1, VornEngine::TextureFormat::RGBAFloat, false);
  texture->SetPixels({Color(0.25f, 0.5f, 0.75f, 1)});
  // The ratio is (1 - 1) / 3 = 0, so each output pixel samples texel 0. The right and upper
  // neighbours used for blending would have index 1, outside the source, and must be held at 0.
  TextureScale::Bilinear(*texture, 3, 2);
  EXPECT_EQ(texture->GetPixel(2, 1), Color(0.25f, 0.5f, 0.75f, 1));
}

TEST_F(RenderingUtilitiesTest, RowsSplitIntoOneSliceACoreAtMostOneARow) {
  struct Case {
    int rows;
    int cores;
    std::vector<std::pair<int, int>> slices;
  };
  // Slices are half-open, so each end is the next start. Ten rows on four cores give 10 / 4 = 2
  // rows a slice, and the last slice also takes the remainder: 6 to 10. Two rows on eight cores
  // give two slices, none of them empty.
  for (const Case& c : std::vector<Case>{{2, 8, {{0, 1}, {1, 2}}},
                                         {10, 4, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}},
                                         {5, 1, {{0, 5}}}}) {
    std::vector<std::pair<int, int>> slices;
    for (const TextureScale::Slice& s : TextureScale::Slices(c.rows, c.cores)) slices.emplace_back(s.start, s.end);
    EXPECT_EQ(slices, c.slices) << c.rows << " rows on " << c.cores << " cores";
  }
}

TEST_F(RenderingUtilitiesTest, IdColoursAreStableAndFromTheTable) {
  // Covers zero, both signs and both ends of the int range. The index comes from a signed hash
  // value, so its sign has to be dropped: for ID 0 a signed remainder would be -3, which lies
  // before the table.
  for (int id : {0, 1, -1, 12345, INT_MIN, INT_MAX}) {
    const VornEngine::Color32 colour = InstanceIDToColor::Convert(id);
    EXPECT_EQ(colour, InstanceIDToColor::Convert(id));
    EXPECT_NE(std::find(Colors::Kellys.begin(), Colors::Kellys.end(), colour), Colors::Kellys.end()) << id;
  }
  // MD5 of 00 00 00 00 begins f1 d3 ff 84: 0x84ffd3f1 as int32 is -2063608847, |.| % 22 = 3.
  EXPECT_EQ(InstanceIDToColor::Convert(0), Colors::Kellys[3]);
}

TEST_F(RenderingUtilitiesTest, StandardMaterialsFollowTheBlendTableOthersAreLeftAlone) {
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  material->SetFloat("_Mode", 2.0f);
  material->SetColor("_EmissionColor", Color(0, 0, 0, 1));
  // Set beforehand to show that the black emission adds 4 and keeps the flag that was already
  // there, giving 6.
  material->SetGlobalIlluminationFlags(2);
  StandardMaterialUtils utils;
  utils.SetMaterialKeywords(*material);
  EXPECT_EQ(material->GetTag("RenderType"), "Transparent");
  EXPECT_EQ(material->GetFloat("_SrcBlend"), 5.0f);
  EXPECT_EQ(material->GetFloat("_DstBlend"), 10.0f);
  EXPECT_EQ(material->GetFloat("_ZWrite"), 0.0f);
  EXPECT_TRUE(material->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_FALSE(material->IsKeywordEnabled("_ALPHATEST_ON"));
  EXPECT_FALSE(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_EQ(material->RenderQueue(), 3000);
  EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(material->GlobalIlluminationFlags(), 2 | 4) << "emissive colour is black";

  // A red of 0.001 already counts as emissive. The second run has to undo the first one: the
  // keyword goes on and flag 4 is cleared, while flag 2 stays.
  material->SetColor("_EmissionColor", Color(0.001f, 0, 0, 1));
  utils.SetMaterialKeywords(*material);
  EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(material->GlobalIlluminationFlags(), 2);

  VornEngine::Material* other = VornEngine::Material::Create(VornEngine::Shader::Find("Unlit/Color"));
  // Carries the same property value as the standard material, so it is the shader, not the
  // presence of _Mode, that decides whether the setup applies.
  other->SetFloat("_Mode", 2.0f);
  utils.SetMaterialKeywords(*other);
  EXPECT_FALSE(other->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(other->GetTag("RenderType"), "");
}

TEST_F(RenderingUtilitiesTest, AModeOutOfRangeChangesNoBlendStateAndNoNumberReadsAsOpaque) {
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  // 7 and -1 are whole numbers outside the modes. The values of 1e30 in size do not even fit in an
  // int, and converting such a float to an integer is undefined in C++, so the range has to be
  // checked before the cast.
  for (float stored : {1e30f, -1e30f, 7.0f, -1.0f}) {
    // Puts the material into a known state before each value; any change made for a bad mode would
    // replace the queue of 2450 or the tag.
    StandardMaterialUtils::SetupMaterialWithBlendMode(*material, StandardMaterialUtils::BlendMode::Cutout);
    material->SetFloat("_Mode", stored);
    StandardMaterialUtils::SetupMaterialWithBlendMode(*material, StandardMaterialUtils::GetBlendMode(*material));
    EXPECT_EQ(material->RenderQueue(), 2450) << stored;
    EXPECT_EQ(material->GetTag("RenderType"), "TransparentCutout") << stored;
  }
  // Comparisons with not-a-number are false, so it needs its own outcome: it reads as Opaque,
  // unlike the out-of-range numbers above, which leave the material alone.
  material->SetFloat("_Mode", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(StandardMaterialUtils::GetBlendMode(*material), StandardMaterialUtils::BlendMode::Opaque);
  material->SetFloat("_SmoothnessTextureChannel", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(StandardMaterialUtils::GetSmoothnessMapChannel(*material),
            StandardMaterialUtils::SmoothnessMapChannel::SpecularMetallicAlpha);
}

}  // namespace
}  // namespace Arbelt::QvCommon

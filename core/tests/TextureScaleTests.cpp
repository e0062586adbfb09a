#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/TextureScale.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Color;
using VornEngine::Color32;
using VornEngine::TextureFormat;

class TextureScaleTest : public Tavrin::Testing::EngineTest {};

// An 8-bit texture must resize to exactly the bytes its colours give when blended as floats and then stored, as a
// float texture of the same colours shows; what the format keeps (no alpha, alpha only) still applies.
TEST_F(TextureScaleTest, EightBitTexturesResizeAsTheirColoursWouldToTheByte) {
  std::vector<Color32> bytes;
  for (int i = 0; i < 7 * 5; ++i) {
    bytes.push_back(Color32(static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                            static_cast<std::uint8_t>(i * i), static_cast<std::uint8_t>(i * 53 + 9)));
  }
  const std::vector<Color> colours(bytes.begin(), bytes.end());
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::Alpha8}) {
    for (bool bilinear : {true, false}) {
      SCOPED_TRACE(static_cast<int>(format) * 10 + bilinear);
      VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(7, 5, format, false);
      VornEngine::Texture2D* reference = VornEngine::Texture2D::Create(7, 5, TextureFormat::RGBAFloat, false);
      texture->SetPixels32(bytes);
      reference->SetPixels(texture->GetPixels());
      for (VornEngine::Texture2D* t : {texture, reference}) {
        if (bilinear) {
          TextureScale::Bilinear(*t, 11, 3);
        } else {
          TextureScale::Point(*t, 11, 3);
        }
      }
      VornEngine::Texture2D* expected = VornEngine::Texture2D::Create(11, 3, format, false);
      expected->SetPixels(reference->GetPixels());
      EXPECT_EQ(texture->Format(), format);
      EXPECT_EQ(texture->GetPixels32(), expected->GetPixels32());
      EXPECT_EQ(texture->AppliedPixels(), expected->GetPixels32());
    }
  }
}

}  // namespace
}  // namespace Arbelt::QvCommon

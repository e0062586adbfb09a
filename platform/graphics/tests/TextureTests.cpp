// Texture2D: sizes, what each format keeps, sampling, uploads, re-initialising, readability, and PNG/JPEG images.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SystemInfo.h"
#include "platform/formats/Jpeg.h"
#include "platform/formats/Png.h"
#include "platform/graphics/Cubemap.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/Texture2DArray.h"
#include "platform/graphics/Texture3D.h"
#include "platform/engine/EngineTypeTable.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using Tavrin::Testing::EngineTest;

// Adds nothing to EngineTest; it gives these tests their suite name, and each test gets a fresh
// fixture object.
class TextureTest : public EngineTest {};

// A distinct opaque colour per texel, so any flip or shift shows.
std::vector<Color32> Pattern(int width, int height, std::uint8_t alpha = 255) {
  // Rows run from y = 0 with x fastest, so texel (x, y) sits at y * width + x: in a 3 x 2 pattern,
  // (2, 1) is index 5 and holds {83, 55, 25}.
  std::vector<Color32> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts wrap past 255: x = 7 gives 283, stored as 27, still distinct from the other
      // columns of an 8-wide pattern.
      pixels.push_back({static_cast<std::uint8_t>(x * 40 + 3), static_cast<std::uint8_t>(y * 50 + 5),
                        static_cast<std::uint8_t>(x * 7 + y * 11), alpha});
    }
  }
  return pixels;
}

// Applies after writing, so the editable pixels and the applied ones both start out holding the
// pattern.
Texture2D* Patterned(int width, int height, TextureFormat format = TextureFormat::RGBA32) {
  Texture2D* texture = Texture2D::Create(width, height, format);
  texture->SetPixels32(Pattern(width, height));
  texture->Apply();
  return texture;
}

// Only a view: the vector has to outlive the span returned.
std::span<const std::byte> Bytes(const std::vector<std::byte>& bytes) { return bytes; }

// Copies the bytes, so the result stays valid when the argument is a temporary.
std::vector<std::byte> AsBytes(const std::vector<std::uint8_t>& bytes) {
  auto span = std::as_bytes(std::span(bytes));
  return {span.begin(), span.end()};
}

TEST_F(TextureTest, SizesOutsideOneToTheLargestTextureThrow) {
  // Zero and negative sides fail, and so does one side of 16385 under the default limit, however
  // short the other side is.
  for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-1, 1}, {16385, 1}, {1, 16385}}) {
    EXPECT_THROW(Texture2D::Create(w, h), ArgumentException) << w << " x " << h;
  }
  // Create goes by the limit in force when it is called, and the limit itself is allowed: 65
  // throws, 64 does not.
  SystemInfo::SetMaxTextureSize(64);
  EXPECT_THROW(Texture2D::Create(65, 1), ArgumentException);
  EXPECT_EQ(Texture2D::Create(64, 64)->Width(), 64);
}

TEST_F(TextureTest, ANewTextureIsClearAndDescribesItself) {
  Texture2D* texture = Texture2D::Create(5, 3, TextureFormat::ARGB32, true, true);
  EXPECT_EQ(texture->Width(), 5);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_EQ(texture->Format(), TextureFormat::ARGB32);
  EXPECT_EQ(texture->Dimension(), TextureDimension::Tex2D);
  EXPECT_TRUE(texture->IsReadable());
  EXPECT_TRUE(texture->IsLinear());
  EXPECT_EQ(texture->MipmapCount(), 3);  // 5x3, 2x1, 1x1
  // Both sets of pixels exist at full size, 5 * 3 = 15, before any SetPixels or Apply.
  EXPECT_EQ(texture->GetPixels32(), std::vector<Color32>(15));
  EXPECT_EQ(texture->AppliedPixels(), std::vector<Color32>(15));

  // The longer side sets the count while the shorter one stops at 1: 64, 32, 16, 8, 4, 2, 1 makes
  // seven levels.
  EXPECT_EQ(Texture2D::Create(8, 64)->MipmapCount(), 7);
  EXPECT_EQ(Texture2D::Create(1, 1)->MipmapCount(), 1);
  EXPECT_EQ(Texture2D::Create(8, 64, TextureFormat::RGBA32, false)->MipmapCount(), 1);
}

TEST_F(TextureTest, EachFormatKeepsWhatItHolds) {
  // An 8-bit channel gives back the nearest step of 1/255: 0.2 is 51, 0.6 is 153 and 0.8 is 204. A
  // channel the format lacks reads as 0 for colour and 1 for alpha, and the float format returns
  // the value unchanged.
  const Color written{0.2f, 0.5f, 0.6f, 0.8f};
  struct Case {
    TextureFormat format;
    Color read;
  };
  // 0.5 * 255 = 127.5 rounds half to even, to 128.
  const Case cases[] = {
      {TextureFormat::Alpha8, {0, 0, 0, 204 / 255.0f}},
      {TextureFormat::RGB24, {51 / 255.0f, 128 / 255.0f, 153 / 255.0f, 1}},
      {TextureFormat::RGBA32, {51 / 255.0f, 128 / 255.0f, 153 / 255.0f, 204 / 255.0f}},
      {TextureFormat::RGBAFloat, written},
  };
  for (const Case& c : cases) {
    Texture2D* texture = Texture2D::Create(2, 1, c.format);
    // No Apply is needed before reading back, since SetPixel and GetPixel work on the same
    // editable pixels.
    texture->SetPixel(1, 0, written);
    Color read = texture->GetPixel(1, 0);
    EXPECT_EQ(read.r, c.read.r) << static_cast<int>(c.format);
    EXPECT_EQ(read.g, c.read.g) << static_cast<int>(c.format);
    EXPECT_EQ(read.b, c.read.b) << static_cast<int>(c.format);
    EXPECT_EQ(read.a, c.read.a) << static_cast<int>(c.format);
  }
  Texture2D* rgb = Texture2D::Create(1, 1, TextureFormat::RGB24);
  EXPECT_EQ(rgb->GetPixels32()[0], (Color32{0, 0, 0, 255}));  // no alpha to be clear
}

TEST_F(TextureTest, GetPixelOutsideTheTextureFollowsTheWrapMode) {
  Texture2D* texture = Patterned(3, 2);
  struct Case {
    TextureWrapMode mode;
    int x, y;  // asked for
    int tx, ty;  // the texel that answers
  };
  // Across a width of 3, Repeat takes the remainder counted upwards, so -7 becomes 2. Mirror
  // repeats the edge texel as it turns, 0 1 2 2 1 0, so 3 gives 2, 4 gives 1 and 6 gives 0. Each
  // axis is mapped by itself.
  const Case cases[] = {
      {TextureWrapMode::Repeat, -1, 0, 2, 0}, {TextureWrapMode::Repeat, 3, 0, 0, 0},
      {TextureWrapMode::Repeat, 4, -1, 1, 1}, {TextureWrapMode::Repeat, -7, 5, 2, 1},
      {TextureWrapMode::Clamp, -5, 0, 0, 0},  {TextureWrapMode::Clamp, 7, 9, 2, 1},
      {TextureWrapMode::Mirror, -1, 0, 0, 0}, {TextureWrapMode::Mirror, 3, 0, 2, 0},
      {TextureWrapMode::Mirror, 4, 2, 1, 1},  {TextureWrapMode::Mirror, -2, -1, 1, 0},
      {TextureWrapMode::Mirror, 6, 3, 0, 0},
  };
  std::vector<Color32> pattern = Pattern(3, 2);
  for (const Case& c : cases) {
    texture->SetWrapMode(c.mode);
    // Converting the float colour back to bytes has to recover the stored value exactly, as the
    // comparison has no tolerance.
    EXPECT_EQ(static_cast<Color32>(texture->GetPixel(c.x, c.y)), pattern[c.ty * 3 + c.tx])
        << static_cast<int>(c.mode) << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(TextureTest, BilinearSamplesAreExactAtTexelCentresAndBlendBetween) {
  // Float texels keep blends such as 0.75 exact, where 8-bit storage would round them. Both rows
  // are alike, so only the first coordinate affects the result.
  Texture2D* texture = Texture2D::Create(2, 2, TextureFormat::RGBAFloat);
  texture->SetPixels({Color::black, Color::white, Color::black, Color::white});  // dark left column
  texture->SetWrapMode(TextureWrapMode::Clamp);
  // Texel centres lie at (i + 0.5) / 2, that is 0.25 and 0.75, where a neighbour has no weight.
  EXPECT_EQ(texture->GetPixelBilinear(0.25f, 0.25f).r, 0.0f);
  EXPECT_EQ(texture->GetPixelBilinear(0.75f, 0.75f).r, 1.0f);
  EXPECT_EQ(texture->GetPixelBilinear(0.5f, 0.3f).r, 0.5f);
  // 0.625 * 2 - 0.5 = 0.75, so the sample is three quarters of the way from the dark centre to the
  // white one.
  EXPECT_EQ(texture->GetPixelBilinear(0.625f, 0.5f).r, 0.75f);
  EXPECT_EQ(texture->GetPixelBilinear(0.0f, 0.5f).r, 0.0f);  // clamped edge
  texture->SetWrapMode(TextureWrapMode::Repeat);
  // Position 0 lies halfway between column 0 and column -1. Clamp makes both of them the dark
  // column, while Repeat turns -1 into the white one.
  EXPECT_EQ(texture->GetPixelBilinear(0.0f, 0.5f).r, 0.5f);  // blends with the right column, wrapped
}

TEST_F(TextureTest, ListsOfTheWrongLengthThrowAndChangeNothing) {
  Texture2D* texture = Patterned(3, 2);
  // The texture has six texels: an empty list, one too few and one too many must all be refused
  // before anything is written.
  for (std::size_t n : {0u, 5u, 7u}) {
    EXPECT_THROW(texture->SetPixels(std::vector<Color>(n, Color::red)), ArgumentException) << n;
    EXPECT_THROW(texture->SetPixels32(std::vector<Color32>(n, Color32{1, 2, 3, 4})), ArgumentException) << n;
  }
  EXPECT_EQ(texture->GetPixels32(), Pattern(3, 2));
  // Unlike GetPixel, SetPixel does not send outside coordinates through the wrap mode; wrapped,
  // this write would land on (2, 0).
  texture->SetPixel(-1, 0, Color::red);  // outside: nothing
  texture->SetPixel(3, 1, Color::red);
  EXPECT_EQ(texture->GetPixels32(), Pattern(3, 2));
}

TEST_F(TextureTest, EditsReachBackEndsOnlyOnApplyAndBumpTheVersion) {
  Texture2D* texture = Texture2D::Create(2, 2);
  // A texture has editable pixels and applied ones. Version stands for what a back end has to pick
  // up, so an edit alone must leave it as it was.
  std::uint64_t version = texture->Version();
  texture->SetPixel(1, 0, Color::red);
  EXPECT_EQ(texture->AppliedPixels()[1], Color32{});
  EXPECT_EQ(texture->Version(), version);

  texture->Apply();
  EXPECT_EQ(texture->AppliedPixels()[1], (Color32{255, 0, 0, 255}));
  EXPECT_GT(texture->Version(), version);

  // Setting a value the texture already has must not move the version, or it would cause a
  // needless upload; a real change of filter or wrap mode must.
  version = texture->Version();
  texture->SetFilterMode(FilterMode::Bilinear);  // unchanged
  EXPECT_EQ(texture->Version(), version);
  texture->SetFilterMode(FilterMode::Point);
  EXPECT_GT(texture->Version(), version);
  version = texture->Version();
  texture->SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_GT(texture->Version(), version);
  texture->SetAnisoLevel(9);
  texture->SetMipMapBias(-0.5f);
  EXPECT_EQ(texture->AnisoLevel(), 9);
  EXPECT_EQ(texture->MipMapBias(), -0.5f);
}

// Back ends upload the union of the blocks applied since their copy, and the whole texture after any other change.
TEST_F(TextureTest, RegionAppliesApplyTheirBlockAndReportWhatABackEndMustUpload) {
  Texture2D* texture = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  // Taken before the edits, this plays the part of a back end that last copied the texture at this
  // version.
  const std::uint64_t uploaded = texture->Version();
  texture->SetPixels32(1, 2, 2, 1, std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}});
  // Edited but outside the first block, so it stays unapplied until the second ApplyRegion covers
  // it.
  texture->SetPixel(7, 7, Color::white);
  texture->ApplyRegion(1, 2, 2, 1);
  EXPECT_EQ(texture->AppliedPixels()[2 * 8 + 2], (Color32{5, 6, 7, 8}));
  EXPECT_EQ(texture->AppliedPixels()[7 * 8 + 7], Color32{}) << "outside the block";
  texture->ApplyRegion(5, 5, 10, 10);  // clipped to (5, 5) .. (8, 8)
  EXPECT_EQ(texture->AppliedPixels()[7 * 8 + 7], (Color32{255, 255, 255, 255}));

  Texture2D::Region region;
  ASSERT_TRUE(texture->RegionsAppliedSince(uploaded, region));
  // The blocks span (1, 2) to (3, 3) and (5, 5) to (8, 8). Their union runs from (1, 2) to (8, 8),
  // which is 7 wide and 6 high, gap included.
  EXPECT_EQ((std::vector<int>{region.x, region.y, region.width, region.height}), (std::vector<int>{1, 2, 7, 6}));
  // False has two meanings, nothing changed or a whole upload is needed, so a caller has to
  // compare versions to tell them apart.
  EXPECT_FALSE(texture->RegionsAppliedSince(texture->Version(), region)) << "nothing changed";
  const std::uint64_t afterRegions = texture->Version();
  texture->SetWrapMode(TextureWrapMode::Clamp);
  // The later block must not hide the wrap mode change before it: one change that is no region
  // rules out a partial upload for the whole span.
  texture->ApplyRegion(0, 0, 1, 1);
  EXPECT_FALSE(texture->RegionsAppliedSince(afterRegions, region)) << "a sampling change needs a whole upload";
  // Writing a block is stricter than applying one: 7 + 2 passes the edge at 8 and throws instead
  // of being clipped, as does a list of three colours for four texels.
  EXPECT_THROW(texture->SetPixels32(7, 7, 2, 1, std::vector<Color32>(2)), ArgumentException);
  EXPECT_THROW(texture->SetPixels32(0, 0, 2, 2, std::vector<Color32>(3)), ArgumentException);
}

TEST_F(TextureTest, ReinitializeResizesAndClearsEverythingWithoutResampling) {
  Texture2D* texture = Patterned(4, 4);
  std::uint64_t version = texture->Version();
  // Without a format argument the old format stays. The size goes from 16 texels to 15, and none
  // of the pattern may survive in either set of pixels.
  texture->Reinitialize(3, 5);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 5);
  EXPECT_EQ(texture->Format(), TextureFormat::RGBA32);
  EXPECT_EQ(texture->GetPixels32(), std::vector<Color32>(15));
  EXPECT_EQ(texture->AppliedPixels(), std::vector<Color32>(15));
  EXPECT_GT(texture->Version(), version);

  texture->Reinitialize(2, 2, TextureFormat::RGBAFloat, false);
  EXPECT_EQ(texture->Format(), TextureFormat::RGBAFloat);
  EXPECT_EQ(texture->MipmapCount(), 1);
  EXPECT_EQ(texture->GetPixels(), std::vector<Color>(4));

  // A refused size leaves the texture at its former 2 x 2.
  EXPECT_THROW(texture->Reinitialize(0, 2), ArgumentException);
  EXPECT_EQ(texture->Width(), 2);
}

TEST_F(TextureTest, NonReadableTexturesThrowOnPixelAccessButKeepWhatTheyApplied) {
  Texture2D* dropped = Patterned(2, 2);
  dropped->SetName("Baked");
  // The second flag gives up the editable pixels after applying them. The DXT5 texture below
  // reaches the same state another way, being non-readable from creation.
  dropped->Apply(true, true);
  Texture2D* compressed = Texture2D::Create(4, 4, TextureFormat::DXT5);
  compressed->SetName("Packed");
  for (Texture2D* texture : {dropped, compressed}) {
    EXPECT_FALSE(texture->IsReadable());
    // The lambdas capture the loop variable by reference, so they have to run within this
    // iteration.
    const std::vector<std::function<void()>> calls = {
        [&] { texture->GetPixel(0, 0); },
        [&] { texture->GetPixelBilinear(0.5f, 0.5f); },
        [&] { texture->GetPixels(); },
        [&] { texture->GetPixels32(); },
        [&] { texture->SetPixel(0, 0, Color::red); },
        [&] { texture->SetPixels32(std::vector<Color32>(texture->Width() * texture->Height())); },
        [&] { texture->EncodeToPNG(); },
        [&] { texture->EncodeToJPG(); },
        [&] { texture->ReadPixels({0, 0, 1, 1}, 0, 0); },
    };
    for (const auto& call : calls) {
      // Caught by hand rather than with EXPECT_THROW because the message matters too: it must
      // quote the texture's name, so that a log shows which one was at fault.
      try {
        call();
        ADD_FAILURE() << texture->Name() << " was read";
      } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("'" + texture->Name() + "'"), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_EQ(dropped->AppliedPixels(), Pattern(2, 2));
  std::uint64_t version = dropped->Version();
  // Apply without editable pixels has to do nothing: neither throw, nor clear the applied pixels,
  // nor move the version.
  dropped->Apply();  // nothing left to apply
  EXPECT_EQ(dropped->Version(), version);
  EXPECT_EQ(dropped->AppliedPixels(), Pattern(2, 2));
}

TEST_F(TextureTest, InstantiateCopiesPixelsIntoAnIndependentTexture) {
  Texture2D* original = Patterned(3, 2);
  original->SetWrapMode(TextureWrapMode::Mirror);
  Texture2D* copy = Object::Instantiate(original);
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->GetPixels32(), Pattern(3, 2));
  EXPECT_EQ(copy->AppliedPixels(), Pattern(3, 2));
  EXPECT_EQ(copy->WrapMode(), TextureWrapMode::Mirror);
  // The copy has a version of its own, so the two textures cannot be taken for each other by
  // comparing versions.
  EXPECT_NE(copy->Version(), original->Version());
  // Writing to the copy would show in the original if they shared pixel storage.
  copy->SetPixel(0, 0, Color::white);
  EXPECT_EQ(original->GetPixels32(), Pattern(3, 2));
}

// ---- Images ----

TEST_F(TextureTest, PngRoundTripsKeepPixelsSizeAndOrientation) {
  struct Case {
    int width, height;
    TextureFormat format;
    int colorType;  // what the file holds: 2 RGB, 6 RGBA
  };
  const Case cases[] = {
      {3, 2, TextureFormat::RGBA32, 6},
      {4, 3, TextureFormat::RGB24, 2},
      {1, 1, TextureFormat::ARGB32, 6},
      {5, 1, TextureFormat::RGBAFloat, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Texture2D* texture = Texture2D::Create(c.width, c.height, c.format);
    std::vector<Color32> pixels = Pattern(c.width, c.height, 200);
    // Encoding needs no Apply either; it reads the editable pixels.
    texture->SetPixels32(pixels);
    // Read back instead of reusing the input, because the pattern's alpha of 200 does not survive
    // RGB24.
    std::vector<Color32> kept = texture->GetPixels32();  // RGB24 keeps alpha 255
    std::vector<std::byte> png = texture->EncodeToPNG();
    EXPECT_EQ(texture->EncodeToPNG(), png);

    std::vector<std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(png.data()),
                                   reinterpret_cast<const std::uint8_t*>(png.data()) + png.size());
    EXPECT_EQ(Formats::Png::ReadInfo(file).ColorType, c.colorType);
    Formats::PngImage decoded = Formats::Png::Decode(file);
    // Rows count upwards from the bottom in a texture and downwards from the top in a PNG, so the
    // file's first pixel is row height - 1, column 0.
    const Color32& topLeft = kept[static_cast<std::size_t>(c.height - 1) * c.width];
    EXPECT_EQ(decoded.Rgba[0], topLeft.r);  // the file's first row is the texture's top row
    EXPECT_EQ(decoded.Rgba[1], topLeft.g);

    // Starts with another format, no mips and a size none of the cases use, so that whatever
    // LoadImage replaces or keeps is visible.
    Texture2D* loaded = Texture2D::Create(2, 2, TextureFormat::RGB24, false);
    ASSERT_TRUE(loaded->LoadImage(png));
    EXPECT_EQ(loaded->Format(), TextureFormat::ARGB32);
    EXPECT_EQ(loaded->Width(), c.width);
    EXPECT_EQ(loaded->Height(), c.height);
    EXPECT_EQ(loaded->MipmapCount(), 1);  // the mip setting is kept
    EXPECT_EQ(loaded->GetPixels32(), kept);
    EXPECT_EQ(loaded->AppliedPixels(), kept);  // loading uploads
    // Only sources with alpha must encode to the same bytes again. An RGB24 source comes back as
    // ARGB32, which is written with colour type 6 instead of 2.
    EXPECT_EQ(loaded->EncodeToPNG(), c.format == TextureFormat::RGB24 ? loaded->EncodeToPNG() : png);
  }
}

TEST_F(TextureTest, JpegDecodesToRgb24AtTheImageSize) {
  Texture2D* source = Texture2D::Create(16, 8, TextureFormat::RGB24);
  std::vector<Color32> smooth;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Red climbs 16 a column to 240 and green 32 a row to 224. Gentle ramps lose little in JPEG,
      // so a modest tolerance is enough below.
      smooth.push_back({static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32), 90, 255});
    }
  }
  source->SetPixels32(smooth);
  std::vector<std::byte> jpeg = source->EncodeToJPG(95);
  EXPECT_EQ(source->EncodeToJPG(95), jpeg);
  EXPECT_NO_THROW(source->EncodeToJPG(0));  // clamped into 1..100
  EXPECT_NO_THROW(source->EncodeToJPG(500));

  Texture2D* loaded = Texture2D::Create(2, 2, TextureFormat::ARGB32, true);
  ASSERT_TRUE(loaded->LoadImage(jpeg));
  EXPECT_EQ(loaded->Format(), TextureFormat::RGB24);
  EXPECT_EQ(loaded->Width(), 16);
  EXPECT_EQ(loaded->Height(), 8);
  // The mip setting survives loading here too, and the count follows the new size: 16, 8, 4, 2, 1.
  EXPECT_EQ(loaded->MipmapCount(), 5);
  std::vector<Color32> read = loaded->GetPixels32();
  // Lossy, with colour subsampled: close, and nowhere near the other end of the ramps, which a flipped or mirrored
  // picture would be.
  for (std::size_t i = 0; i < read.size(); ++i) {
    // A mirrored picture would have 240 where column 0 expects 0, ten times the tolerance.
    EXPECT_NEAR(read[i].r, smooth[i].r, 24) << i;
    EXPECT_NEAR(read[i].g, smooth[i].g, 24) << i;
    EXPECT_EQ(read[i].a, 255);
  }
}

// Bytes of a PNG file's IHDR chunk rewritten to declare another size, with the chunk's CRC fixed up.
std::vector<std::byte> PngDeclaring(std::vector<std::byte> png, std::uint32_t width, std::uint32_t height) {
  // PNG stores integers with the high byte first, so 9000 is written as 00 00 23 28. The file was
  // passed by value, which leaves the caller's bytes intact for the next case.
  auto put = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::byte>(value >> (24 - 8 * i));
  };
  put(16, width);  // signature 8, length 4, "IHDR" 4
  put(20, height);
  // The checksum has to match the new size; otherwise a decoder could refuse the file for a
  // damaged chunk and the size would never be judged.
  std::uint32_t crc = 0xFFFFFFFFu;
  // Bytes 12 to 28 are the four of the type and the thirteen of IHDR data; the length before them
  // is not part of the CRC.
  for (std::size_t i = 12; i < 29; ++i) {  // type and data
    crc ^= static_cast<std::uint8_t>(png[i]);
    // 0 - (crc & 1) is all ones when the low bit is set and zero when it is not, so the polynomial
    // is mixed in only for a set bit.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  put(29, ~crc);
  return png;
}

TEST_F(TextureTest, RefusedImagesReturnFalseWarnAndLeaveTheTextureAsItWas) {
  std::vector<std::byte> png = Patterned(8, 8)->EncodeToPNG();
  std::vector<std::byte> jpeg = Patterned(8, 8, TextureFormat::RGB24)->EncodeToJPG();
  std::vector<std::uint8_t> hugeJpeg(reinterpret_cast<const std::uint8_t*>(jpeg.data()),
                                     reinterpret_cast<const std::uint8_t*>(jpeg.data()) + jpeg.size());
  // Looks for the baseline frame header, FF C0. Two length bytes and one precision byte follow the
  // marker, then the height at i + 5 and the width at i + 7. Stopping at i + 8 < size keeps the
  // last write inside the file.
  for (std::size_t i = 0; i + 8 < hugeJpeg.size(); ++i) {
    if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {
      hugeJpeg[i + 5] = hugeJpeg[i + 7] = 0x23;  // 9000 = 0x2328 on each side
      hugeJpeg[i + 6] = hugeJpeg[i + 8] = 0x28;
      break;
    }
  }
  struct Case {
    const char* name;
    std::vector<std::byte> bytes;
  };
  // The truncated files keep their start, so they are recognisable images that fail later than the
  // text does. In the 8193 x 1 case one side is long although the picture has few pixels.
  const Case cases[] = {
      {"empty", {}},
      {"text", AsBytes({'h', 'e', 'l', 'l', 'o'})},
      {"truncated PNG", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}},
      {"truncated JPEG", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)}},
      {"PNG of 9000 x 9000", PngDeclaring(png, 9000, 9000)},
      {"PNG of 8193 x 1", PngDeclaring(png, 8193, 1)},
      {"JPEG of 9000 x 9000", AsBytes(hugeJpeg)},
  };
  Texture2D* texture = Patterned(3, 2);
  texture->SetName("Keeper");
  // The version must hold still through every refusal, or back ends would upload a texture that
  // has not changed.
  std::uint64_t version = texture->Version();
  for (const Case& c : cases) {
    EXPECT_FALSE(texture->LoadImage(c.bytes)) << c.name;
    // Each refusal has to log its own warning, naming the texture that was kept.
    EXPECT_TRUE(TakeLog(LogType::Warning, "'Keeper' keeps its pixels")) << c.name;
    EXPECT_EQ(texture->Width(), 3) << c.name;
    EXPECT_EQ(texture->Format(), TextureFormat::RGBA32) << c.name;
    EXPECT_EQ(texture->GetPixels32(), Pattern(3, 2)) << c.name;
    EXPECT_EQ(texture->Version(), version) << c.name;
  }

  SystemInfo::SetMaxTextureSize(4);  // the device's own limit counts too
  // This is the intact 8 x 8 file, so only the lowered limit can be the reason for refusing it.
  EXPECT_FALSE(texture->LoadImage(png));
  EXPECT_TRUE(TakeLog(LogType::Warning, "larger than allowed"));
}

TEST_F(TextureTest, LoadImageCanMarkTheTextureNonReadable) {
  std::vector<std::byte> png = Patterned(2, 3)->EncodeToPNG();
  Texture2D* texture = Texture2D::Create(1, 1);
  // The flag makes the texture non-readable after the load, yet the decoded pixels must still
  // arrive in the applied ones.
  ASSERT_TRUE(texture->LoadImage(Bytes(png), true));
  EXPECT_FALSE(texture->IsReadable());
  EXPECT_EQ(texture->AppliedPixels(), Pattern(2, 3));
  EXPECT_THROW(texture->GetPixels32(), InvalidOperationException);
  // Loading replaces the pixels outright and needs none of the old ones, so a non-readable texture
  // accepts it.
  ASSERT_TRUE(texture->LoadImage(png));  // loading again makes it readable
  EXPECT_EQ(texture->GetPixels32(), Pattern(2, 3));
}

TEST_F(TextureTest, DescribedTexturesTellTheirKindSizeAndFormat) {
  struct Case {
    Texture* texture;
    TextureDimension dimension;
    const char* typeName;
    int width, height, depth;
  };
  // Depth means something different for each kind: texels for the volume, the six faces for the
  // cubemap, slices for the array.
  const Case cases[] = {
      {Texture3D::Create(4, 5, 6, TextureFormat::RGBAFloat), TextureDimension::Tex3D, "VornEngine.Texture3D", 4, 5, 6},
      {Cubemap::Create(8, TextureFormat::RGBAFloat), TextureDimension::Cube, "VornEngine.Cubemap", 8, 8, 6},
      {Texture2DArray::Create(2, 3, 7, TextureFormat::RGBAFloat), TextureDimension::Tex2DArray,
       "VornEngine.Texture2DArray", 2, 3, 7},
  };
  for (const Case& c : cases) {
    // static_cast does not check the type, so a row added to the table has to hold a
    // DataOnlyTexture.
    auto* described = static_cast<DataOnlyTexture*>(c.texture);
    EXPECT_EQ(c.texture->Dimension(), c.dimension) << c.typeName;
    EXPECT_EQ(c.texture->Width(), c.width) << c.typeName;
    EXPECT_EQ(c.texture->Height(), c.height) << c.typeName;
    EXPECT_EQ(described->Depth(), c.depth) << c.typeName;
    EXPECT_EQ(described->Format(), TextureFormat::RGBAFloat) << c.typeName;
    const EngineTypeInfo* type = EngineTypeTable::FindByFullName(c.typeName);
    // An assertion instead of an expectation: a type name missing from the table ends the test
    // here.
    ASSERT_NE(type, nullptr) << c.typeName;
    // Instantiated through the base type Texture, the copy must still carry the depth that only
    // the derived type has.
    auto* copy = static_cast<DataOnlyTexture*>(Object::Instantiate<Texture>(c.texture));
    EXPECT_EQ(copy->Depth(), c.depth) << c.typeName;
    EXPECT_EQ(copy->Width(), c.width) << c.typeName;
  }
  EXPECT_EQ(RenderTexture::Create(4, 4, 0)->Dimension(), TextureDimension::Tex2D);
  SystemInfo::SetMaxTextureSize(64);
  // The limit covers depth as well: 4 x 4 fits within 64, but 65 layers do not.
  EXPECT_THROW(Texture3D::Create(4, 4, 65), ArgumentException);
  EXPECT_THROW(Cubemap::Create(0), ArgumentException);
}

}  // namespace

// Sprites over textures, and pictures under assets/ loaded by name as textures and sprites.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
namespace fs = std::filesystem;

class SpriteTest : public Tavrin::Testing::EngineTest {};

TEST_F(SpriteTest, CreateKeepsRectPivotInPixelsBorderAndBounds) {
  Texture2D* texture = Texture2D::Create(64, 32);
  Sprite* sprite = Sprite::Create(texture, {8, 4, 32, 16}, {0.25f, 0.5f}, 16, {1, 2, 3, 4});
  EXPECT_EQ(sprite->Texture(), texture);
  EXPECT_EQ(sprite->Rect(), (VornEngine::Rect{8, 4, 32, 16}));
  EXPECT_EQ(sprite->TextureRect(), sprite->Rect());
  // The pivot is passed as a fraction of the rect and read back in pixels from the rect's own
  // corner: 0.25 * 32 and 0.5 * 16 give (8, 8). The rect's offset of (8, 4) in the texture does
  // not count.
  EXPECT_EQ(sprite->Pivot(), (Vector2{8, 8}));
  EXPECT_EQ(sprite->Border(), (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(sprite->PixelsPerUnit(), 16.0f);
  // 2 x 1 units; the pivot a quarter in from the left sits at the origin.
  EXPECT_EQ(sprite->Bounds().center, (Vector3{0.5f, 0, 0}));
  EXPECT_EQ(sprite->Bounds().Size(), (Vector3{2, 1, 0}));

  Sprite* whole = Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f});
  EXPECT_EQ(whole->Bounds().center, (Vector3{0, 0, 0}));
  // With no scale given, 100 pixels make one unit, so 64 x 32 pixels become 0.64 x 0.32.
  EXPECT_EQ(whole->Bounds().Size(), (Vector3{0.64f, 0.32f, 0}));
}

TEST_F(SpriteTest, ARectOutsideTheTextureOrABadScaleThrows) {
  Texture2D* texture = Texture2D::Create(64, 32);
  float nan = std::numeric_limits<float>::quiet_NaN();
  // Each rect breaks one rule. The one at x = 60 starts inside but would end at 68 in a texture 64
  // wide. NaN gets a case because every ordered comparison with it is false, so a test such as x <
  // 0 alone would let it through.
  for (VornEngine::Rect rect : {VornEngine::Rect{-1, 0, 4, 4}, {0, -1, 4, 4}, {0, 0, 65, 32}, {0, 0, 64, 33},
                                {60, 0, 8, 8}, {0, 0, 0, 4}, {0, 0, 4, -1}, {nan, 0, 4, 4}}) {
    EXPECT_THROW(Sprite::Create(texture, rect, {0.5f, 0.5f}), ArgumentException)
        << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
  }
  // Sizes are pixels divided by this scale, so zero, negative, NaN and infinite values would give
  // boxes that are infinite, mirrored, undefined or without any size.
  for (float ppu : {0.0f, -1.0f, nan, std::numeric_limits<float>::infinity()}) {
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, ppu), ArgumentException) << ppu;
  }
  EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 4, 4}, {0.5f, 0.5f}), ArgumentNullException);
}

TEST_F(SpriteTest, SpriteAndTextureLiveApart) {
  Texture2D* texture = Texture2D::Create(8, 8);
  Sprite* sprite = Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f});
  Sprite* copy = Object::Instantiate(sprite);
  EXPECT_EQ(copy->Texture(), texture);  // a copy shares the texture
  EXPECT_EQ(copy->Pivot(), sprite->Pivot());

  // Destroying a sprite must not take the texture with it, since other sprites may still use it.
  Ref<Texture2D> kept(texture);
  Object::DestroyImmediate(sprite);
  EXPECT_TRUE(kept);
  Object::DestroyImmediate(texture);
  // The copy outlives its texture and must then report null, not a dangling pointer.
  EXPECT_EQ(copy->Texture(), nullptr);
}

// ---- Loading by name ----

// A test assets folder: Icons/x.png (3 x 2), Photos/y.jpg (8 x 4) and Icons/broken.png.
class ImageResourcesTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavrin-images-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    // Set before the base class starts the engine, so that the assets folder is known from the
    // start. The pictures are made only after that, because creating textures needs a running
    // engine.
    setenv("TAVRIN_ASSETS_DIR", (m_root / "assets").c_str(), 1);
    EngineTest::SetUp();
    Texture2D* icon = Texture2D::Create(3, 2);
    // Counts through the pixels row by row: i = 4 lands on (1, 1) with a red of 160. Each pixel
    // has a red of its own, so swapped or flipped pixels would show, and the largest, 200, still
    // fits into a byte.
    for (int i = 0; i < 6; ++i) icon->SetPixel(i % 3, i / 3, Color32{static_cast<std::uint8_t>(40 * i), 9, 8, 255});
    m_iconPixels = icon->GetPixels32();
    Write("Icons/x.png", icon->EncodeToPNG());
    Write("Photos/y.jpg", Texture2D::Create(8, 4, TextureFormat::RGB24)->EncodeToJPG());
    std::vector<std::byte> broken = icon->EncodeToPNG();
    // Half of the data still begins like a proper PNG, so the damage shows only when the picture
    // is decoded.
    broken.resize(broken.size() / 2);
    Write("Icons/broken.png", broken);
    Object::DestroyImmediate(icon);
  }
  void TearDown() override {
    // The engine goes down first, while its assets folder is still in place, and only then are the
    // variable and the files removed.
    EngineTest::TearDown();
    unsetenv("TAVRIN_ASSETS_DIR");
    fs::remove_all(m_root);
  }
  void Write(const std::string& relative, const std::vector<std::byte>& bytes) {
    fs::create_directories((m_root / "assets" / relative).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the next line runs.
    std::ofstream(m_root / "assets" / relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path m_root;
  std::vector<Color32> m_iconPixels;
};

TEST_F(ImageResourcesTest, PicturesLoadAsTexturesAndAsFullRectSpritesOverTheSameTexture) {
  Texture2D* icon = Resources::Load<Texture2D>("Icons/x");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Name(), "x");
  EXPECT_EQ(icon->Format(), TextureFormat::ARGB32);
  // PNG keeps pixels exactly, so they can be compared one to one. The JPEG below loses detail and
  // is checked only for format and size.
  EXPECT_EQ(icon->GetPixels32(), m_iconPixels);
  EXPECT_EQ(Resources::Load<Texture2D>("Icons/x"), icon);

  Sprite* sprite = Resources::Load<Sprite>("Icons/x");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Name(), "x");
  // Loading the sprite reuses the texture loaded before instead of decoding the file again into a
  // second one.
  EXPECT_EQ(sprite->Texture(), icon);
  EXPECT_EQ(sprite->Rect(), (VornEngine::Rect{0, 0, 3, 2}));
  // The pivot sits in the middle of the 3 x 2 picture, at half of each side, which may fall
  // between pixels.
  EXPECT_EQ(sprite->Pivot(), (Vector2{1.5f, 1}));
  EXPECT_EQ(Resources::Load<Sprite>("Icons/x"), sprite);

  Texture2D* photo = Resources::Load<Texture2D>("Photos/y");
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->Format(), TextureFormat::RGB24);
  EXPECT_EQ(photo->Width(), 8);
  EXPECT_NE(Resources::Load<Sprite>("Photos/y"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Icons/x"), nullptr);  // pictures are no text
}

TEST_F(ImageResourcesTest, ADamagedPictureFindsNothingWithAWarning) {
  EXPECT_EQ(Resources::Load<Texture2D>("Icons/broken"), nullptr);
  EXPECT_TRUE(TakeLog(LogType::Warning, "'broken' keeps its pixels"));
  EXPECT_EQ(Resources::Load<Sprite>("Icons/broken"), nullptr);
  // Clears the warnings of each load before going on, so that they do not mix with those of the
  // next one.
  TakeAllLogs(LogType::Warning);
  std::vector<Sprite*> sprites = Resources::LoadAll<Sprite>("Icons");
  TakeAllLogs(LogType::Warning);
  // One damaged file must not spoil the whole folder: the good picture is still returned, and the
  // broken one is left out instead of appearing as a null entry.
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0]->Name(), "x");
}

}  // namespace

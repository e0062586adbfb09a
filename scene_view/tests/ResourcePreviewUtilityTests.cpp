// Thumbnails of textures, sprites, materials and objects, and the snapshot rig the utility builds.

#include <gtest/gtest.h>

#include "platform/graphics/Light.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "scene_view/ResourcePreviewUtility.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

// Builds the utility with a square preview size of 128, which the expected sizes in the tests are
// worked out from.
class ResourcePreviewUtilityTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    // Created before the utility, because the utility takes the preview layer out of the lights it
    // finds when it builds its rig.
    earlierLight = SceneObject::Create("Sun")->AddComponent<Light>();
    utility = SceneObject::Create("Previews")->AddComponent<ResourcePreviewUtility>();
    utility->SetPreviewWidth(128);
    utility->SetPreviewHeight(128);
  }

  // The width is widened before the multiplication, so the pixel count is computed as size_t and
  // not as int. Apply then passes the pixels on to the texture that is drawn.
  static Texture2D* Filled(int width, int height, TextureFormat format, Color colour) {
    Texture2D* texture = Texture2D::Create(width, height, format, false);
    texture->SetPixels(std::vector<Color>(static_cast<std::size_t>(width) * height, colour));
    texture->Apply();
    return texture;
  }

  Light* earlierLight = nullptr;
  ResourcePreviewUtility* utility = nullptr;
};

TEST_F(ResourcePreviewUtilityTest, BuildsAnInactiveOrthographicSnapshotCameraOnThePreviewLayer) {
  Camera* camera = utility->Camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->SceneObject()->Name(), "Object To Texture");
  EXPECT_FALSE(camera->SceneObject()->ActiveSelf());
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(camera->NearClipPlane(), 0.01f);
  EXPECT_EQ(camera->BackgroundColor(), (Color{0, 0, 0, 0}));
  // Bit 20 alone: the camera sees only objects put on the preview layer, so the scene around them
  // stays out of the picture. The rig's own light is limited to the same bit and does not light
  // the scene.
  EXPECT_EQ(camera->CullingMask(), 1 << 20);
  EXPECT_EQ(earlierLight->CullingMask() & (1 << 20), 0) << "earlier lights do not light previews";
  // The true includes inactive objects. The rig is inactive between shots, so a plain search would
  // not find its light.
  Light* previewLight = camera->SceneObject()->GetComponentInChildren<Light>(true);
  ASSERT_NE(previewLight, nullptr);
  EXPECT_EQ(previewLight->CullingMask(), 1 << 20);
}

TEST_F(ResourcePreviewUtilityTest, CanPreviewObjectsMaterialsTexturesAndSpritesOnly) {
  Texture2D* texture = Filled(4, 4, TextureFormat::RGBA32, Color::red);
  EXPECT_TRUE(utility->CanCreatePreview(SceneObject::Create("Object")));
  EXPECT_TRUE(utility->CanCreatePreview(Material::Create(Shader::Find("Standard"))));
  EXPECT_TRUE(utility->CanCreatePreview(texture));
  EXPECT_TRUE(utility->CanCreatePreview(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f})));
  // A shader is an asset like the others but has no picture. Such an object and null are both
  // turned down, and asking for preview data anyway gives empty bytes rather than a failure.
  EXPECT_FALSE(utility->CanCreatePreview(Shader::Find("Standard")));
  EXPECT_FALSE(utility->CanCreatePreview(nullptr));
  EXPECT_TRUE(utility->CreatePreviewData(Shader::Find("Standard"), true).empty());
}

TEST_F(ResourcePreviewUtilityTest, TexturesKeepTheirAspectAtThePreviewHeightAndAreNeverChanged) {
  for (bool instantiate : {false, true}) {
    Texture2D* texture = Filled(512, 256, TextureFormat::RGBA32, Color::green);
    Texture2D* preview = utility->CreatePreview(static_cast<Object*>(texture), instantiate);
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview, texture);
    // The height is set to 128 and the width follows from the aspect: 128 * 512 / 256 = 256. The
    // preview width of 128 does not limit it.
    EXPECT_EQ(preview->Width(), 256);
    EXPECT_EQ(preview->Height(), 128);
    EXPECT_EQ(texture->Width(), 512) << "the asset keeps its pixels, instantiate " << instantiate;
    EXPECT_EQ(preview->GetPixel(10, 10), Color::green);
  }
  Texture2D* compressed = Filled(64, 32, TextureFormat::RGBA32, Color::blue);
  // The second argument gives up the readable pixels, so the preview cannot be made by reading the
  // texture directly. It must still come out readable, since the PNG bytes are encoded from it.
  // Small textures are scaled up: 64 by 32 also becomes 256 by 128.
  compressed->Apply(false, true);
  Texture2D* preview = utility->CreatePreview(static_cast<Object*>(compressed), false);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsReadable());
  EXPECT_EQ(preview->Width(), 256);
  EXPECT_FALSE(utility->CreatePreviewData(compressed, false).empty()) << "PNG bytes";
}

TEST_F(ResourcePreviewUtilityTest, SpritesAreCutOutAndResampledToThePreviewSize) {
  Texture2D* atlas = Filled(64, 64, TextureFormat::RGBA32, Color::white);
  // Paints just the sprite's rectangle red, x from 0 to 31 and y from 16 to 31, within a white
  // atlas. White in the preview would mean that the cut is off or takes in its neighbours.
  for (int y = 16; y < 32; ++y)
    for (int x = 0; x < 32; ++x) atlas->SetPixel(x, y, Color::red);
  atlas->Apply();
  Texture2D* preview = utility->CreatePreview(Sprite::Create(atlas, {0, 16, 32, 16}, {0.5f, 0.5f}), false);
  ASSERT_NE(preview, nullptr);
  // Unlike a texture, a sprite is stretched to the full preview size: 32 by 16 becomes 128 by 128,
  // four times as wide and eight times as high.
  EXPECT_EQ(preview->Width(), 128);
  EXPECT_EQ(preview->Height(), 128);
  // Two opposite corners and the middle, where a cut shifted by a pixel would show first.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{64, 64}, std::pair{127, 127}})
    EXPECT_EQ(preview->GetPixel(x, y), Color::red) << x << ", " << y;

  Texture2D* unreadable = Filled(8, 8, TextureFormat::RGBA32, Color::red);
  unreadable->Apply(false, true);
  // A sprite has to be cut out of its texture's readable pixels, so without them the result is
  // null, and callers have to expect that.
  EXPECT_EQ(utility->CreatePreview(Sprite::Create(unreadable, {0, 0, 8, 8}, {0.5f, 0.5f}), false), nullptr);
}

TEST_F(ResourcePreviewUtilityTest, MaterialsArePhotographedOnTheSphere) {
  Material* material = Material::Create(Shader::Find("Standard"));
  Texture2D* preview = utility->CreatePreview(static_cast<Object*>(material), false);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Width(), 128);
  EXPECT_EQ(material->Shader()->Name(), "Standard");
  EXPECT_FALSE(utility->Camera()->SceneObject()->ActiveSelf()) << "the rig is active only while photographing";

  // Particle shaders draw nothing useful on a lit sphere: the preview swaps in the unlit one for the shot only.
  Shader::Definition particles;
  particles.name = "Particles/Preview Test";
  particles.subShaders.push_back({{}, {ShaderPass{.program = "unlit_texture"}}});
  // Registered before Find is called, which looks the shader up by name.
  Shader::Register(particles);
  Material* particleMaterial = Material::Create(Shader::Find("Particles/Preview Test"));
  // Drops the frames recorded so far, so that the draws counted below come from this one shot.
  Recording().ClearRecordings();
  ASSERT_NE(utility->CreatePreview(static_cast<Object*>(particleMaterial), false), nullptr);
  std::vector<std::string> drawnWith;
  for (const RecordedFrame& frame : Recording().Frames())
    for (const RecordedDraw* draw : frame.AllDraws())
      if (draw->command.material == particleMaterial) drawnWith.push_back(draw->command.shader->Name());
  EXPECT_EQ(drawnWith, std::vector<std::string>{"Unlit/Texture"});
  EXPECT_EQ(particleMaterial->Shader()->Name(), "Particles/Preview Test") << "its own shader is given back";
}

// Drawn through the offscreen GL device, where faces are culled and lit as on screen.
class ResourcePreviewPixelsTest : public SceneViewTest {
 protected:
  // Needed because the recording device keeps draw commands but produces no lit pixels to read.
  bool UsesGlDevice() const override { return true; }
};

// A white material's sphere faces the camera lit and fills the preview: the sphere was wound inside out, so its near
// half was culled and the preview showed the far half's inside lit from behind, a dark disc hardly seen on the project
// window's grey; and turned like an object, it was framed by its turned box and filled little more than half.
TEST_F(ResourcePreviewPixelsTest, AMaterialsSphereFacesTheCameraLit) {
  auto* utility = SceneObject::Create("Previews")->AddComponent<ResourcePreviewUtility>();
  utility->SetPreviewWidth(64);
  utility->SetPreviewHeight(64);
  Material* white = Material::Create(Shader::Find("Standard"));
  Texture2D* preview = utility->CreatePreview(static_cast<Object*>(white), false);
  ASSERT_NE(preview, nullptr);
  const Color middle = preview->GetPixel(32, 32);
  EXPECT_EQ(middle.a, 1.0f) << "the sphere covers the middle";
  EXPECT_GT(middle.r, 0.6f) << "its near side is lit";
  // The corner lies about 45 pixels from the middle, outside a circle of radius 32, so a sphere
  // that fills the 64 by 64 preview leaves it transparent.
  EXPECT_EQ(preview->GetPixel(0, 0).a, 0.0f) << "around it the preview is clear";
  // This pixel is 28 above or below the middle, so it is covered only if the sphere's radius
  // reaches at least 28 of the possible 32.
  EXPECT_EQ(preview->GetPixel(32, 4).a, 1.0f) << "the sphere fills the preview";
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

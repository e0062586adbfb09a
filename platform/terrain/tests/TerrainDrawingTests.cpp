// Drawing terrains: the surface as one draw at the object's position rebuilt when its data changes, the splat
// layers' textures and tiling, trees as instances of their prototype's parts, and the pixels on the GL back end.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/terrain/TreePrototype.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

// Renders a small terrain through a camera and checks the result at two levels: the draw commands
// recorded for a frame, and the pixels of an offscreen target. The free functions build textures,
// layers, a two-part tree and a camera looking down. The command tests edit the terrain's data,
// call Tick and then read Collected, since edits reach the mesh and textures only when a frame is
// drawn. The pixel test shares the same terrain but renders its camera directly and reads the
// target back.
Texture2D* Solid(Color32 colour) {
  Texture2D* texture = Texture2D::Create(2, 2);
  texture->SetPixels32(std::vector<Color32>(4, colour));
  texture->Apply();
  return texture;
}

// Texels are stored row by row, so in a texture 16 wide (3, 2) is entry 2 * 16 + 3 = 35. Callers
// must stay inside the texture, as nothing here checks the range.
Color32 Texel(const Texture2D& texture, int x, int y) {
  return texture.GetPixels32()[static_cast<std::size_t>(y * texture.Width() + x)];
}

// Tile size and offset keep their defaults, which the tiling test relies on for its first layer.
TerrainLayer* Layer(Texture2D* diffuse) {
  auto* layer = DataAsset::Create<TerrainLayer>();
  layer->SetDiffuseTexture(diffuse);
  return layer;
}

// A square of one unit, facing up, one unit above its object.
Mesh* Leaf() {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices({{-0.5f, 1, -0.5f}, {-0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}, {0.5f, 1, -0.5f}});
  // The first triangle's edges (0, 0, 1) and (1, 0, 1) have a cross product along +y. The opposite
  // winding would turn the leaf away from a camera above it.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

// Two parts with the same leaf, the second on a child one unit higher. Drawing the tree therefore
// has to combine each part's own offset with the placement of the instance.
SceneObject* TreeTemplate(Material* material) {
  SceneObject* tree = SceneObject::Create("Tree");
  tree->AddComponent<MeshFilter>()->SetSharedMesh(Leaf());
  tree->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  SceneObject* top = SceneObject::Create("Top");
  // Without keeping the world position, the child simply takes its local values under the parent,
  // so the offset set next is exactly (0, 1, 0).
  top->Transform()->SetParent(tree->Transform(), false);
  top->Transform()->SetLocalPosition({0, 1, 0});
  top->AddComponent<MeshFilter>()->SetSharedMesh(Leaf());
  top->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  tree->SetActive(false);  // a template: drawn only as the terrain's trees
  return tree;
}

// A camera straight above the point, looking down: screen right is +x and screen up is +z.
Camera* CameraAbove(const Vector3& point, RenderTexture* target = nullptr) {
  SceneObject* object = SceneObject::Create("Camera");
  object->Transform()->SetPosition(point + Vector3(0, 10, 0));
  object->Transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  auto* camera = object->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::black);
  camera->SetOrthographic(true);
  // The orthographic size is half the view's height, so the view is 8 units tall: on a square
  // target it covers the 8 x 8 terrain exactly when aimed at its centre.
  camera->SetOrthographicSize(4);
  camera->SetTargetTexture(target);
  return camera;
}

// Holds a flat terrain of 8 x 8 units with 5 samples a side, so cells are 2 units wide and a
// stored height of 1 means 4 units. It has no layers or trees until a test adds them.
class TerrainDrawingTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = DataAsset::Create<TerrainData>();
    data->SetHeightmapResolution(5);
    data->SetSize({8, 4, 8});
    object = SceneObject::Create("Terrain");
    terrain = object->AddComponent<Terrain>();
    terrain->SetTerrainData(data.Get());
  }

  // Copies the collected commands out of the last recorded frame in their drawing order, which the
  // tree test relies on to tell the surface from the tree's parts. The list is empty when no frame
  // has been recorded.
  std::vector<DrawCommand> Collected() {
    std::vector<DrawCommand> commands;
    const RecordedFrame* frame = Recording().LastFrame();
    if (!frame) return commands;
    for (const RecordedDraw* draw : frame->AllDraws()) {
      if (draw->command.source == DrawSource::Collected) commands.push_back(draw->command);
    }
    return commands;
  }

  Ref<TerrainData> data;
  SceneObject* object = nullptr;
  Terrain* terrain = nullptr;
};

TEST_F(TerrainDrawingTest, TheSurfaceIsOneDrawAtTheObjectsPositionRebuiltWhenTheDataChanges) {
  object->Transform()->SetPosition({10, 1, 20});
  object->Transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  object->Transform()->SetLocalScale({2, 2, 2});
  // Counted before the first frame, so that a helper component added while drawing would show
  // afterwards.
  const std::size_t components = object->GetComponents().size();
  // The centre of the terrain: the object's position plus half of 8 on x and z.
  CameraAbove({14, 1, 24});
  Tick();

  std::vector<DrawCommand> draws = Collected();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].values.shaderName, "Tavrin/Terrain/Splat");
  EXPECT_EQ(draws[0].matrix, Matrix4x4::Translate({10, 1, 20})) << "the object's rotation and scale are left out";
  // Held as a Ref so that the end of the test can see the mesh destroyed, where a plain pointer
  // would dangle.
  Ref<Mesh> mesh = draws[0].mesh;
  EXPECT_EQ(mesh->VertexCount(), 25);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 4u * 4u * 6u);
  EXPECT_EQ(object->GetComponents().size(), components) << "nothing a saved scene would hold was added";

  // Sample (2, 1) is vertex 1 * 5 + 2 = 7. It lies at x = 2 * 2 = 4 and rises to 0.5 * 4 = 2.
  data->SetHeights(2, 1, 1, {0.5f});
  data->SetHoles(3, 0, 1, {false});
  Tick();
  draws = Collected();
  ASSERT_EQ(draws.size(), 1u);
  // The edit refills the mesh already in use instead of making a new one.
  EXPECT_EQ(draws[0].mesh.Get(), mesh.Get());
  EXPECT_FLOAT_EQ(mesh->Vertices()[1 * 5 + 2].y, 2.0f);
  EXPECT_NEAR(mesh->Vertices()[1 * 5 + 2].x, 4.0f, 1e-5f);
  EXPECT_EQ(mesh->GetTriangles(0).size(), (4u * 4u - 1u) * 6u) << "the hole cell has no triangles";

  data->SetHeightmapResolution(3);
  Tick();
  EXPECT_EQ(mesh->VertexCount(), 9);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 2u * 2u * 6u) << "a new resolution has no holes";

  // A disabled terrain draws nothing and also gives up its mesh, so the Ref tests false below.
  terrain->SetEnabled(false);
  Tick();
  EXPECT_TRUE(Collected().empty());
  EXPECT_FALSE(mesh) << "what the drawing built goes with it";
}

TEST_F(TerrainDrawingTest, TheSplatMaterialTakesTheFirstFourLayersTexturesTilingAndWeights) {
  Texture2D* grass = Solid({0, 255, 0, 255});
  Texture2D* rock = Solid({128, 128, 128, 255});
  TerrainLayer* tiled = Layer(rock);
  // The expected scale is one over the tile size, 1/2 and 1/4, and the expected shift is the
  // offset over the tile size, 1/2 and 2/4.
  tiled->SetTileSize({2, 4});
  tiled->SetTileOffset({1, 2});
  data->SetAlphamapResolution(16);
  data->SetTerrainLayers({Layer(grass), tiled, Layer(grass), Layer(grass), Layer(rock)});
  // A sample carries a weight for each of the five layers, though only four are drawn. Four values
  // would be part of a sample.
  std::vector<float> weights(5, 0.0f);
  weights[0] = 0.25f;
  weights[1] = 0.75f;
  data->SetAlphamaps(3, 2, 1, 1, weights);
  CameraAbove({4, 0, 4});
  Tick();

  std::vector<DrawCommand> draws = Collected();
  ASSERT_EQ(draws.size(), 1u);
  const MaterialSnapshot& values = draws[0].values;
  EXPECT_EQ(values.textures.at("_Splat0").Get(), grass);
  EXPECT_EQ(values.textures.at("_Splat1").Get(), rock);
  EXPECT_EQ(values.vectors.at("_Splat1_ST"), (Vector4{0.5f, 0.25f, 0.5f, 0.5f}));
  EXPECT_EQ(values.vectors.at("_Splat0_ST"), (Vector4{1, 1, 0, 0}));
  // The snapshot holds textures by a base type, so the cast is needed to read the pixels, and a
  // null result ends the test before they are used.
  auto* control = dynamic_cast<Texture2D*>(values.textures.at("_Control").Get());
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->Width(), 16);
  // Weights become bytes by rounding: 0.25 * 255 = 63.75 gives 64 and 0.75 * 255 = 191.25 gives
  // 191. Alpha carries the fourth layer's weight, not opacity.
  EXPECT_EQ(Texel(*control, 3, 2), (Color32{64, 191, 0, 0}));
  // An unpainted sample stays at zero, since the full first weight is given only to a terrain
  // without layers.
  EXPECT_EQ(Texel(*control, 0, 0), (Color32{0, 0, 0, 0}));

  // A weight painted later reaches the texture at the next draw.
  weights[1] = 0;
  // The first weight is still 0.25, so the weights add up to 1.25. They reach the texture as they
  // are, 64 and 255, without being scaled to a sum of 1. The pointer read earlier still serves, as
  // the same texture is refilled.
  weights[2] = 1;
  data->SetAlphamaps(0, 0, 1, 1, weights);
  Tick();
  EXPECT_EQ(Texel(*control, 0, 0), (Color32{64, 0, 255, 0}));
}

TEST_F(TerrainDrawingTest, TreesAreInstancesOfEachPartOfTheirPrototypePlacedScaledAndTurned) {
  object->Transform()->SetPosition({10, 1, 20});
  Material* bark = Material::Create(Shader::Find("Hidden/QvCommon/UnlitColor"));
  auto prototype = std::make_shared<TreePrototype>();
  prototype->objectTemplate = TreeTemplate(bark);
  data->SetTreePrototypes({prototype});
  // The position is a share of the terrain's size: (0.5 * 8, 0.25 * 4, 0.25 * 8) = (4, 1, 2),
  // which with the object at (10, 1, 20) gives (14, 2, 22).
  TreeInstance first{.position = {0.5f, 0.25f, 0.25f}, .widthScale = 2, .heightScale = 3, .rotation = 1.5f};
  TreeInstance second{.position = {1, 0, 1}, .widthScale = 1, .heightScale = 1};
  // Only prototype 0 exists, so this tree must be skipped without disturbing the others: the parts
  // below have two instances, not three.
  TreeInstance unknown{.position = {0, 0, 0}, .widthScale = 1, .heightScale = 1, .prototypeIndex = 4};
  data->SetTreeInstances({first, second, unknown});
  CameraAbove({14, 1, 24});
  Tick();

  std::vector<DrawCommand> draws = Collected();
  ASSERT_EQ(draws.size(), 3u) << "the surface, then the tree's two parts";
  const Matrix4x4 firstPlaced =
      Matrix4x4::TRS({14, 2, 22}, Quaternion::Euler(0, 1.5f * Mathf::Rad2Deg, 0), {2, 3, 2});
  for (int part = 0; part < 2; ++part) {
    const DrawCommand& draw = draws[static_cast<std::size_t>(part) + 1];
    EXPECT_EQ(draw.material.Get(), bark);
    ASSERT_EQ(draw.instanceMatrices.size(), 2u);
    // For the second part the matrix already includes the child's offset, so its point (0, 1, 0)
    // is (0, 2, 0) in the tree. With a height scale of 3 the two parts' points end at y = 2 + 3 =
    // 5 and 2 + 6 = 8.
    const Vector3 top = draw.instanceMatrices[0].MultiplyPoint({0, 1, 0});
    const Vector3 expected = firstPlaced.MultiplyPoint({0, part == 0 ? 1.0f : 2.0f, 0});
    EXPECT_NEAR((top - expected).Magnitude(), 0, 1e-4f) << "part " << part;
    EXPECT_NEAR((draw.instanceMatrices[1].GetPosition() - Vector3(18, 1 + (part == 0 ? 0 : 1.0f), 28)).Magnitude(),
                0, 1e-4f);
  }
}

// Runs the same terrain on a real OpenGL device. Without a context the assertion in SetUp fails
// the test before its body runs.
class TerrainPixelTest : public TerrainDrawingTest {
 protected:
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    TerrainDrawingTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "the pixel tests need an offscreen OpenGL 3.3 context";
  }
  // Goes through the buffer's own index function, so callers need not know its layout. Here y
  // grows along world +z.
  static Color32 PixelAt(RenderTexture& target, int x, int y) {
    const PixelBuffer& pixels = target.CpuPixels();
    return pixels.Colors[pixels.IndexOf(x, y)];
  }
};

// A flat 8 x 8 terrain of 4 x 4 cells seen from above at 4 pixels a unit: red on its left half, blue on its right,
// one hole cell and one tree.
TEST_F(TerrainPixelTest, LayersHolesAndTreesShowWhereTheDataPutsThem) {
  RenderSettings::SetAmbientLight(Color::white);
  data->SetSize({8, 1, 8});
  data->SetAlphamapResolution(16);
  data->SetTerrainLayers({Layer(Solid({255, 0, 0, 255})), Layer(Solid({0, 0, 255, 255}))});
  std::vector<float> weights;
  for (int y = 0; y < 16; ++y) {
    // Each sample adds its two weights together, layer by layer, before x moves on. The border at
    // x = 8 of 16 lies in the middle of the terrain, at world x = 4.
    for (int x = 0; x < 16; ++x) {
      weights.push_back(x < 8 ? 1.0f : 0.0f);
      weights.push_back(x < 8 ? 0.0f : 1.0f);
    }
  }
  data->SetAlphamaps(0, 0, 16, 16, weights);
  data->SetHoles(1, 2, 1, {false});  // world x 2..4, z 4..6
  Material* leaves = Material::Create(Shader::Find("Hidden/QvCommon/UnlitColor"));
  leaves->SetColor("_Color", Color::green);
  auto prototype = std::make_shared<TreePrototype>();
  prototype->objectTemplate = TreeTemplate(leaves);
  data->SetTreePrototypes({prototype});
  // The tree stands at world (6, 2), pixel (24, 8). Its leaf of one unit covers about 4 x 4 pixels
  // around that point.
  data->SetTreeInstances({TreeInstance{.position = {0.75f, 0, 0.25f}, .widthScale = 1, .heightScale = 1}});
  RenderTexture* target = RenderTexture::Create(32, 32, 24);
  Camera* camera = CameraAbove({4, 0, 4}, target);

  camera->Render();

  // A pixel's world position is its coordinates divided by 4. This one lies near (1.5, 1.5) on the
  // red half, and the blue one near (5, 7), both away from the hole and the tree.
  const Color32 red = PixelAt(*target, 6, 6);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.b, 40);
  const Color32 blue = PixelAt(*target, 20, 28);
  EXPECT_GT(blue.b, 200);
  EXPECT_LT(blue.r, 40);
  // World (3, 5), the middle of the hole. The neighbour checked next is at (1, 5), one cell to the
  // left.
  EXPECT_EQ(PixelAt(*target, 12, 20), (Color32{0, 0, 0, 255})) << "the hole shows the background";
  EXPECT_GT(PixelAt(*target, 4, 20).r, 200) << "the hole's neighbour keeps its surface";
  EXPECT_EQ(PixelAt(*target, 24, 8), (Color32{0, 255, 0, 255})) << "the tree";

  // Moving the object moves the drawing; its scale is left out.
  object->Transform()->SetPosition({-4, 0, 0});
  // At its own size the terrain now covers world x from -4 to 4. Were the scale applied, it would
  // reach to 20 and cover the pixel checked last, near x = 5.
  object->Transform()->SetLocalScale({3, 3, 3});
  camera->Render();
  // World (0.5, 7) lay on the red half before the move.
  EXPECT_GT(PixelAt(*target, 2, 28).b, 200) << "the blue half now lies on the camera's left";
  EXPECT_EQ(PixelAt(*target, 20, 20), (Color32{0, 0, 0, 255})) << "nothing right of the terrain";
}

}  // namespace
}  // namespace VornEngine

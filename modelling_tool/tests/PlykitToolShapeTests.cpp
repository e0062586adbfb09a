// Shape creation and placement: where a new shape lands for each view, which material it shows, and what each of
// the two creation paths records.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/Stats.h"
#include "mesh/PKBuiltinMaterials.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/Physics.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "scene_view/IScenePivot.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using PlykitIntegration::PKShapeType;
using PlykitIntegration::ShapeTypeOptions;
using VornEngine::Quaternion;

// Absorbs float rounding from ray hits and from trigonometry on the camera angles.
constexpr float kTolerance = 1e-3f;

void ExpectNearShapePoint(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A quaternion and its negative stand for the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between the two, so a tolerance of 0.001 lets through
// differences of up to about 5 degrees.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
  EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, kTolerance);
}

// Gives the tool the fixture's own handles and a way to place the camera, so that a test controls
// everything the placement depends on.
class ShapeTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    // Physics state is global; colliders left by another test could catch the placement rays.
    // Teardown resets it again for the tests that follow.
    VornEngine::Physics::ResetForTests();
    pivot = window->IOCContainer().Resolve<QvHandles::IScenePivot>();
    ASSERT_NE(pivot, nullptr);
    // The tool looks at these three objects to see whether a handle is shown, so they have to be
    // the ones ShowHandle moves and activates.
    tool->PositionHandleGo = move->SceneObject();
    tool->RotationHandleGo = rotate->SceneObject();
    tool->ScaleHandleGo = scale->SceneObject();
  }
  void TearDown() override {
    VornEngine::Physics::ResetForTests();
    PlykitToolTest::TearDown();
  }

  // A flat terrain at height 2 spanning -50..50 along x and z.
  static SceneObject* FlatTerrain() {
    auto* data = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
    data->SetHeightmapResolution(5);
    data->SetSize({100, 4, 100});
    // Heights are fractions of the size's y, so 0.5 * 4 gives the height of 2. A resolution of 5
    // needs 5 * 5 = 25 samples.
    data->SetHeights(0, 0, 5, std::vector<float>(25, 0.5f));
    SceneObject* object = SceneObject::Create("Terrain");
    // A terrain extends from its corner, so starting at -50 with a size of 100 centres it on the
    // origin.
    object->Transform()->SetPosition({-50, 0, -50});
    object->AddComponent<VornEngine::TerrainCollider>()->SetTerrainData(data);
    return object;
  }

  void View(const Vector3& position, const Vector3& euler) {
    window->Camera()->Transform()->SetPosition(position);
    window->Camera()->Transform()->SetRotation(Quaternion::Euler(euler));
  }

  void ShowHandle(QvHandles::BaseHandle* handle, const Vector3& position, const Quaternion& rotation) {
    handle->Transform()->SetPosition(position);
    handle->Transform()->SetRotation(rotation);
    // Being active is what makes a handle count as shown; its position alone would not affect the
    // placement.
    handle->SceneObject()->SetActive(true);
  }

  QvHandles::IScenePivot* pivot = nullptr;
};

// ---- Placement ----

struct PlacementCase {
  std::string name;
  bool terrain;
  // Which handle is shown: 0 none, 1 move, 2 rotate, 3 scale, 4 all three.
  int handle;
  // When false, the tool gets a null window and so has no camera to place the shape by.
  bool withWindow;
  Vector3 cameraPosition;
  Vector3 cameraEuler;
  Vector3 secondaryPivot;
  Vector3 expectedPosition;
  std::optional<Vector3> expectedEuler;  // identity when unset
};

// Sine and cosine of the 30 degree camera pitch, from which the expected points in the table are
// worked out.
constexpr float kSin30 = 0.5f;
constexpr float kCos30 = 0.8660254f;

TEST_F(ShapeTest, EveryPlacementBranchPutsTheShapeWhereTheViewAsks) {
  const Vector3 handlePosition{4, 5, 6};
  const Vector3 handleEuler{0, 45, 0};
  // In the tilted case the camera is 5 - 1 = 4 above the plane, so the ray is 4 / 0.5 = 8 long and
  // runs 8 * 0.866 = 6.93 forward, to z = -3.07. In the level case only the pivot's depth matters:
  // the ray along z meets the plane at 5. Looking up, 10 units ahead of the camera is y = 5 + 5 =
  // 10 and z = -10 + 8.66 = -1.34.
  const std::vector<PlacementCase> cases = {
      // Straight down onto the terrain through a cube in the way: the terrain decides, even over a shown handle.
      {"terrain", true, 4, true, {3, 20, 4}, {90, 0, 0}, {}, {3, 2, 4}, std::nullopt},
      {"move handle", false, 1, true, {0, 5, -10}, {30, 0, 0}, {}, handlePosition, handleEuler},
      {"rotate handle", false, 2, true, {0, 5, -10}, {30, 0, 0}, {}, handlePosition, handleEuler},
      {"scale handle", false, 3, true, {0, 5, -10}, {30, 0, 0}, {}, handlePosition, handleEuler},
      // 30 degrees down onto the horizontal plane through the secondary pivot at height 1.
      {"tilted", false, 0, true, {0, 5, -10}, {30, 0, 0}, {7, 1, 7}, {0, 1, -10 + 4 / kSin30 * kCos30}, std::nullopt},
      // Level: a vertical plane through the pivot, facing the camera.
      {"level", false, 0, true, {0, 0, -10}, {0, 0, 0}, {2, 3, 5}, {0, 0, 5}, std::nullopt},
      // Looking up with the plane below: 10 units ahead of the camera.
      {"upward", false, 0, true, {0, 5, -10}, {-30, 0, 0}, {0, 1, 0}, {0, 5 + 10 * kSin30, -10 + 10 * kCos30},
       std::nullopt},
      {"no window, terrain", true, 0, false, {}, {}, {}, {0, 2, 0}, std::nullopt},
      {"no window", false, 1, false, {}, {}, {}, {0, 0, 0}, std::nullopt},
  };
  for (const PlacementCase& c : cases) {
    // Adds the case's name to any failure inside the loop, since the line numbers are the same for
    // all cases.
    SCOPED_TRACE(c.name);
    std::vector<SceneObject*> made;
    if (c.terrain) {
      made.push_back(FlatTerrain());
      // Sits at height 8, between the camera at 20 and the terrain at 2, so a ray that stopped at
      // the first collider would give the wrong height.
      made.push_back(Cube({3, 8, 4}, "In the way")->SceneObject());
    }
    if (c.handle == 1 || c.handle == 4) ShowHandle(move, handlePosition, Quaternion::Euler(handleEuler));
    if (c.handle == 2 || c.handle == 4) ShowHandle(rotate, handlePosition, Quaternion::Euler(handleEuler));
    if (c.handle == 3 || c.handle == 4) ShowHandle(scale, handlePosition, Quaternion::Euler(handleEuler));
    View(c.cameraPosition, c.cameraEuler);
    pivot->SetSecondaryPivot(c.secondaryPivot);

    // Values that no case expects, so an output the tool leaves unwritten fails the check. The
    // rotation below is chosen likewise.
    Vector3 position{99, 99, 99};
    Quaternion rotation = Quaternion::Euler(10, 20, 30);
    tool->GetPositionAndRotation(c.withWindow ? window : nullptr, position, rotation, false);
    ExpectNearShapePoint(position, c.expectedPosition);
    ExpectSameRotation(rotation, c.expectedEuler ? Quaternion::Euler(*c.expectedEuler) : Quaternion::identity);
    // Removed at once, because no frame passes between cases and a terrain left behind would
    // decide the next placement. The handles are hidden for the same reason.
    for (SceneObject* object : made) VornEngine::Object::DestroyImmediate(object);
    for (QvHandles::BaseHandle* handle : std::vector<QvHandles::BaseHandle*>{move, rotate, scale})
      handle->SceneObject()->SetActive(false);
  }
}

TEST_F(ShapeTest, ATerrainTurnsTheShapeOnlyWhenAsked) {
  auto* data = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  data->SetHeightmapResolution(2);
  data->SetSize({10, 10, 10});
  data->SetHeights(0, 0, 2, {0, 1, 0, 1});  // rising along x by 45 degrees
  SceneObject* terrain = SceneObject::Create("Terrain");
  // Centres the slope, so x = 0 lies halfway up it: 0.5 * 10 gives the expected height of 5.
  terrain->Transform()->SetPosition({-5, 0, -5});
  terrain->AddComponent<VornEngine::TerrainCollider>()->SetTerrainData(data);
  View({0, 20, 0}, {90, 0, 0});

  Vector3 position;
  Quaternion rotation;
  tool->GetPositionAndRotation(window, position, rotation, true);
  ExpectNearShapePoint(position, {0, 5, 0});
  // The ground rises towards +x, so its normal leans towards -x, at about (-0.707, 0.707, 0) for
  // 45 degrees. The shape's up axis has to follow that normal.
  ExpectNearShapePoint(rotation * Vector3::up, Vector3(-1, 1, 0).Normalized());
  // The same view and terrain with only the flag changed, so the flag alone accounts for the
  // upright result.
  tool->GetPositionAndRotation(window, position, rotation, false);
  ExpectSameRotation(rotation, Quaternion::identity);
}

// ---- Creation ----

TEST_F(ShapeTest, ANewShapeShowsPaletteMaterialZeroOnlyWhenThePaletteHasOne) {
  // The palette service found or made the scene's palette when the tool started; start it empty.
  MaterialPalette* palette = QvCommon::IOC::Resolve<IMaterialPaletteManager>()->Palette();
  ASSERT_NE(palette, nullptr);
  palette->Materials.clear();
  QvCommon::ExposeToEditor* plain = tool->CreateNewShape(PKShapeType::Cube);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(),
            PlykitIntegration::PKBuiltinMaterials::DefaultMaterial());

  // Three separate materials, so that a shape taking the last one added would not match the first.
  for (int i = 0; i < 3; ++i)
    palette->Materials.emplace_back(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
  QvCommon::ExposeToEditor* painted = tool->CreateNewShape(PKShapeType::Cube);
  EXPECT_EQ(painted->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(),
            palette->Materials[0].Get());
  // The second creation path has to pick the same palette entry as CreateNewShape.
  SceneObject* primitive = tool->CreatePrimitive(PKShapeType::Cylinder, ShapeTypeOptions{});
  ASSERT_NE(primitive, nullptr);
  EXPECT_EQ(primitive->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(), palette->Materials[0].Get());
}

TEST_F(ShapeTest, TheTwoCreationPathsKeepTheirDifferences) {
  // A turn of 45 degrees tells the paths apart: CreateNewShape takes the handle's rotation, while
  // CreatePrimitive takes its position only.
  const Quaternion handleRotation = Quaternion::Euler(0, 45, 0);
  ShowHandle(move, {4, 5, 6}, handleRotation);
  // No real count is negative, so finding -1 after the first creation proves that CreateNewShape
  // did not count the vertices.
  QvCommon::Stats::vertexCount = -1;

  QvCommon::ExposeToEditor* shape = tool->CreateNewShape(PKShapeType::Cube);
  ASSERT_NE(shape, nullptr);
  SceneObject* object = shape->SceneObject();
  ASSERT_NE(object->GetComponent<PKMesh>(), nullptr);
  ExpectNearShapePoint(object->Transform()->Position(), {4, 5, 6});
  ExpectSameRotation(object->Transform()->Rotation(), handleRotation);
  EXPECT_EQ(object->GetComponent<VornEngine::MeshRenderer>()->ShadowCastingMode(), VornEngine::ShadowCastingMode::On);
  EXPECT_EQ(QvCommon::Stats::vertexCount, -1);
  EXPECT_FALSE(Undo()->CanUndo());

  ShapeTypeOptions options;
  options.Cube_Size_Width = 2;
  // CreatePrimitive is called within a group the caller opens and closes, so its records come
  // together as one step.
  Undo()->BeginRecord();
  SceneObject* primitive = tool->CreatePrimitive(PKShapeType::Cube, options);
  Undo()->EndRecord();
  ASSERT_NE(primitive, nullptr);
  ExpectNearShapePoint(primitive->Transform()->Position(), {4, 5, 6});
  ExpectSameRotation(primitive->Transform()->Rotation(), Quaternion::identity);
  EXPECT_EQ(primitive->GetComponent<VornEngine::MeshRenderer>()->ShadowCastingMode(),
            VornEngine::ShadowCastingMode::TwoSided);
  // The requested width of 2 has to show along x, which proves that the options reach the shape
  // generator.
  EXPECT_NEAR(primitive->GetComponent<PKMesh>()->Mesh()->Bounds().Size().x, 2, kTolerance);
  const int counted = QvCommon::Stats::vertexCount;
  EXPECT_GT(counted, 0);

  // The caller's group undoes the creation and counts again.
  Undo()->Undo();
  // Undo marks the object as destroyed without deleting it. The pointer therefore stays usable
  // here, and Redo can bring the same object back.
  EXPECT_TRUE(primitive->GetComponent<QvCommon::ExposeToEditor>()->MarkAsDestroyed());
  EXPECT_LT(QvCommon::Stats::vertexCount, counted);
  Undo()->Redo();
  EXPECT_FALSE(primitive->GetComponent<QvCommon::ExposeToEditor>()->MarkAsDestroyed());
  EXPECT_EQ(QvCommon::Stats::vertexCount, counted);
}

TEST_F(ShapeTest, APrimitiveIsWeldedIntoOneSurface) {
  // A sphere left unwelded by its generator has separate vertices along its seams.
  ShapeTypeOptions options;
  options.Sphere_WeldVertices = false;
  // Made by the generator directly, without the tool, as the unwelded mesh to compare with.
  SceneObject* plain = PlykitIntegration::PKShapeGenerator::CreateShape(PKShapeType::Sphere, options);
  const Plykit::PolyMesh& unwelded = plain->AddComponent<PKMesh>()->PlykitMesh()->Mesh();
  SceneObject* primitive = tool->CreatePrimitive(PKShapeType::Sphere, options);
  ASSERT_NE(primitive, nullptr);
  const Plykit::PolyMesh& welded = primitive->GetComponent<PKMesh>()->PlykitMesh()->Mesh();
  // Welding joins vertices that lie in the same place but drops no faces, so the face counts match
  // while the shared vertices become fewer.
  EXPECT_EQ(welded.FaceCount(), unwelded.FaceCount());
  EXPECT_LT(welded.SharedVertices().size(), unwelded.SharedVertices().size());
}

TEST_F(ShapeTest, UndoingARecordedShapeRemovesItAndRestoresTheSelectionInOneStep) {
  PKMesh* before = Cube({}, "Before");
  editor->Selection()->SetActiveObject(before->SceneObject());
  // Clears the history left by the setup, so that an empty history after one undo proves the
  // creation and the selection change were a single step.
  Undo()->Purge();

  QvCommon::ExposeToEditor* shape = tool->CreateNewShapeAndRecord(PKShapeType::Cube);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(editor->Selection()->ActiveObject(), shape->SceneObject());

  Undo()->Undo();
  EXPECT_TRUE(shape->MarkAsDestroyed());
  // The earlier selection has to return with the same undo that removes the shape, not with a
  // second one.
  EXPECT_EQ(editor->Selection()->ActiveObject(), before->SceneObject());
  EXPECT_FALSE(Undo()->CanUndo());
  Undo()->Redo();
  EXPECT_FALSE(shape->MarkAsDestroyed());
  EXPECT_EQ(editor->Selection()->ActiveObject(), shape->SceneObject());
}

TEST_F(ShapeTest, AShapeIsNotSelectedWhereSelectingIsOff) {
  window->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>()->SetCanSelect(false);
  QvCommon::ExposeToEditor* shape = tool->CreateNewShapeAndRecord(PKShapeType::Sphere);
  ASSERT_NE(shape, nullptr);
  // Nothing was selected before, so null shows that the new shape was not selected.
  EXPECT_EQ(editor->Selection()->ActiveObject(), nullptr);
  // The creation is still recorded when the selection is left alone, so it can be undone as usual.
  Undo()->Undo();
  EXPECT_TRUE(shape->MarkAsDestroyed());
}

TEST_F(ShapeTest, TheDialogOnlyKindsMakeNothing) {
  // Each of the three creation calls gets a kind that has no shape to build, and has to answer
  // with null.
  EXPECT_EQ(tool->CreateNewShape(PKShapeType::UvMove), nullptr);
  EXPECT_EQ(tool->CreateNewShapeAndRecord(PKShapeType::Translate), nullptr);
  EXPECT_EQ(tool->CreatePrimitive(PKShapeType::UvScale, ShapeTypeOptions{}), nullptr);
  // Covers the recording path too: a creation that yields nothing must not leave an empty step
  // behind.
  EXPECT_FALSE(Undo()->CanUndo());
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests

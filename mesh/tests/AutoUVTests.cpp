/*
 * Checks the conversion between hand-placed and automatic UVs, the 2D bounds it uses, and the
 * editor commands built on them. The first two tests call the helpers on plain point lists. The
 * others build small meshes through the MeshTest fixture, run a PKAutoUVEditor command on a face
 * selection and then read the faces' flags, groups, records and UVs back from the live mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "mesh/PKAutoUVConversion.h"
#include "mesh/PKAutoUVEditor.h"
#include "mesh/PKBounds2D.h"
#include "mesh/PKMath.h"
#include "mesh/tests/MeshTest.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

// Gives each test a new editor component on its own object; the base SetUp has to run before that
// object is created.
class AutoUVTest : public Testing::MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    editor = VornEngine::SceneObject::Create("Tool")->AddComponent<PKAutoUVEditor>();
  }

  static std::shared_ptr<MeshSelection> FacesOf(PKMesh& mesh, std::vector<int> faces) {
    auto selection = std::make_shared<MeshSelection>();
    selection->SetFaces(mesh, faces);
    return selection;
  }

  // The face's UVs turned about their centre and moved, then made manual.
  static void MoveAndTurnByHand(Plykit::PolyMesh& mesh, const Plykit::Face& face, Vector2 move, float degrees) {
    std::vector<Vector2> uvs = mesh.Textures();
    // Taken before the loop, so that each vertex turns about the same point. The manual flag is
    // left to the test.
    const Vector2 centre = PKBounds2D::Center(uvs, face.DistinctIndexes());
    for (int v : face.DistinctIndexes()) uvs[v] = PKMath::RotateAroundPoint(uvs[v], centre, degrees) + move;
    mesh.SetTextures(uvs);
  }

  PKAutoUVEditor* editor = nullptr;
};

TEST(PKAutoUVConversionTest, CalculateDeltaMeasuresMoveTurnAndScale) {
  const std::vector<Vector2> square = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const auto self = PKAutoUVConversion::CalculateDelta(square, nullptr, square, nullptr);
  EXPECT_EQ(self.translation, Vector2(0, 0));
  EXPECT_FLOAT_EQ(self.rotation, 0);
  EXPECT_EQ(self.scale, Vector2(1, 1));
  std::vector<Vector2> clockwise, counter;
  for (const Vector2& p : square) {
    clockwise.push_back(PKMath::RotateAroundPoint(p, {0.5f, 0.5f}, 90));
    counter.push_back(PKMath::RotateAroundPoint(p, {0.5f, 0.5f}, -90));
  }
  EXPECT_NEAR(PKAutoUVConversion::CalculateDelta(square, nullptr, clockwise, nullptr).rotation, 90, 1e-3);
  // A turn of -90 degrees is reported as 270, not as a negative angle.
  EXPECT_NEAR(PKAutoUVConversion::CalculateDelta(square, nullptr, counter, nullptr).rotation, 270, 1e-3);
  std::vector<Vector2> bigger;
  for (const Vector2& p : square) bigger.push_back(p * 2 + Vector2(3, 0));
  const auto grown = PKAutoUVConversion::CalculateDelta(square, nullptr, bigger, nullptr);
  EXPECT_EQ(grown.scale, Vector2(2, 2));
  // The translation runs between centres, not corners: the scaled square spans (3, 0) to (5, 2)
  // with its centre at (4, 1), which is (3.5, 0.5) away from (0.5, 0.5).
  EXPECT_EQ(grown.translation, Vector2(3.5f, 0.5f));
  EXPECT_EQ(grown.ToString(), "(3.50, 0.50), 0, (2.00, 2.00)");
}

TEST(PKBounds2DTest, BoundsCornersAndTests) {
  const PKBounds2D bounds(std::vector<Vector2>{{0, 0}, {2, 1}});
  EXPECT_EQ(bounds.center, Vector2(1, 0.5f));
  EXPECT_EQ(bounds.extents(), Vector2(1, 0.5f));
  // The expected order is upper left, upper right, lower left, lower right, with y pointing up.
  EXPECT_EQ(bounds.corners(), (std::vector<Vector2>{{0, 1}, {2, 1}, {0, 0}, {2, 0}}));
  EXPECT_TRUE(bounds.ContainsPoint({2, 1}));
  EXPECT_FALSE(bounds.ContainsPoint({2.1f, 1}));
  // This box spans 1.5 to 3.5 in x and overlaps the first, which ends at 2; the next one spans 2
  // to 4 and merely shares that edge.
  EXPECT_TRUE(bounds.Intersects(PKBounds2D({2.5f, 0.5f}, {2, 1})));
  EXPECT_FALSE(bounds.Intersects(PKBounds2D({3, 0.5f}, {2, 1})));  // touching is no overlap
  EXPECT_EQ(PKBounds2D().size(), Vector2(0, 0));
  EXPECT_EQ(bounds.ToString(), "[cen: (1.00, 0.50) size: (2.00, 1.00)]");
}

TEST_F(AutoUVTest, AManualFaceTurnsAutomaticWithoutMovingItsUVs) {
  PKMesh* cube = MakeCube();
  Plykit::PolyMesh& mesh = cube->PlykitMesh()->Mesh();
  Plykit::Face& face = *mesh.Faces()[0];
  // A group other than -1, so that the check below proves the switch to automatic resets it.
  face.SetTextureGroup(4);
  // Both a turn and a shift, so the settings found for the face must reproduce the two together.
  MoveAndTurnByHand(mesh, face, {0.5f, 0}, 90);
  face.SetManualUV(true);
  const std::vector<Vector2> before = mesh.Textures();
  const Plykit::AutoUnwrapRecord otherRecord = mesh.Faces()[1]->Uv();

  editor->SetAutoUV(FacesOf(*cube, {0, 1}), true);
  EXPECT_FALSE(face.ManualUV());
  EXPECT_EQ(face.TextureGroup(), -1);
  for (int v : face.DistinctIndexes()) {
    // The UVs are projected again from the computed settings, so they are compared with a
    // tolerance.
    EXPECT_NEAR(mesh.Textures()[v].x, before[v].x, 1e-4) << v;
    EXPECT_NEAR(mesh.Textures()[v].y, before[v].y, 1e-4) << v;
  }
  EXPECT_EQ(mesh.Faces()[1]->Uv(), otherRecord);  // it was automatic already

  face.SetTextureGroup(2);
  const std::vector<Vector2> automatic = mesh.Textures();
  editor->SetAutoUV(FacesOf(*cube, {0}), false);
  EXPECT_TRUE(face.ManualUV());
  EXPECT_EQ(face.TextureGroup(), -1);
  // Turning manual keeps the UVs as they are, hence the exact comparison here.
  EXPECT_EQ(mesh.Textures(), automatic);
  // With false the question is whether some selected face is manual: face 0 is, face 1 alone is
  // not. A null selection gives false.
  EXPECT_TRUE(editor->HasAutoUV(FacesOf(*cube, {0, 1}), false));
  EXPECT_FALSE(editor->HasAutoUV(FacesOf(*cube, {1}), false));
  EXPECT_FALSE(editor->HasAutoUV(nullptr, true));
}

// A projection without extent would need an infinite scale: the face keeps its UVs and stays manual.
TEST_F(AutoUVTest, AFaceWithoutExtentStaysManual) {
  // The corners coincide in pairs, which leaves a segment of length 1 along x with no area.
  PKMesh* sliver = MakeEditable(Quads({{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}}), "Sliver");
  Plykit::PolyMesh& mesh = sliver->PlykitMesh()->Mesh();
  mesh.SetTextures({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh.Faces()[0]->SetManualUV(true);
  editor->SetAutoUV(FacesOf(*sliver, {0}), true);
  EXPECT_TRUE(mesh.Faces()[0]->ManualUV());
  EXPECT_EQ(mesh.Textures(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  // Asking for the settings directly must still give finite numbers, even though the editor
  // refuses the switch.
  const auto settings = PKAutoUVConversion::GetAutoUnwrapSettings(mesh, *mesh.Faces()[0]);
  EXPECT_TRUE(std::isfinite(settings->scale().x) && std::isfinite(settings->scale().y));
  EXPECT_TRUE(std::isfinite(settings->offset().x) && std::isfinite(settings->rotation()));
}

TEST_F(AutoUVTest, GroupsCountUpByTwoAndSelectingAGroupTakesItWhole) {
  PKMesh* cube = MakeCube();
  Plykit::PolyMesh& mesh = cube->PlykitMesh()->Mesh();
  // With every face at -1 the first new group is 1, that is -1 plus 2.
  for (const auto& face : mesh.Faces()) face->SetTextureGroup(-1);
  editor->GroupFaces(FacesOf(*cube, {0}));
  EXPECT_EQ(mesh.Faces()[0]->TextureGroup(), 1);
  // A group set by hand raises the highest number in use to 3, so the next groups are 5 and then
  // 7.
  mesh.Faces()[5]->SetTextureGroup(3);
  editor->GroupFaces(FacesOf(*cube, {1, 2}));
  EXPECT_EQ(mesh.Faces()[1]->TextureGroup(), 5);
  editor->GroupFaces(FacesOf(*cube, {3}));
  EXPECT_EQ(mesh.Faces()[3]->TextureGroup(), 7);

  // Face 2 brings in face 1, which shares its group 5, while the ungrouped face 4 is absent from
  // the result. Selected alone, face 4 comes back by itself.
  auto group = editor->SelectFaceGroup(FacesOf(*cube, {4, 2}));
  EXPECT_EQ(**group->SelectedFaces.Find(cube->SceneObject()), (std::vector<int>{1, 2}));
  auto ungrouped = editor->SelectFaceGroup(FacesOf(*cube, {4}));
  EXPECT_EQ(**ungrouped->SelectedFaces.Find(cube->SceneObject()), std::vector<int>{4});
  EXPECT_EQ(editor->SelectFaceGroup(nullptr), nullptr);
  editor->UngroupFaces(FacesOf(*cube, {1}));
  EXPECT_EQ(mesh.Faces()[1]->TextureGroup(), -1);
}

TEST_F(AutoUVTest, SettingsComeFromTheLastMeshAndApplyToEveryFace) {
  PKMesh* first = MakeCube("First");
  PKMesh* second = MakeCube("Second");
  Plykit::AutoUnwrapRecord turned = Plykit::AutoUnwrapRecord::Tile();
  // The first mesh's face is left as made, so reading 45 back shows that the settings came from
  // the second mesh.
  turned.rotation = 45;
  second->PlykitMesh()->Mesh().Faces()[2]->SetUv(turned);
  auto selection = FacesOf(*first, {0});
  selection->SetFaces(*second, std::vector<int>{2});
  EXPECT_FLOAT_EQ(editor->GetSettings(selection)->rotation(), 45);
  EXPECT_EQ(editor->GetSettings(nullptr)->fill(), PKAutoUnwrapSettings::Fill::Tile);

  PKAutoUnwrapSettings flipped;
  flipped.SetFlipU(true);
  editor->ApplySettings(flipped, selection);
  EXPECT_TRUE(first->PlykitMesh()->Mesh().Faces()[0]->Uv().flipU);
  EXPECT_TRUE(second->PlykitMesh()->Mesh().Faces()[2]->Uv().flipU);
  // Resetting removes both the flip just applied and the earlier 45 degree turn, leaving the plain
  // tile record.
  editor->ResetUV(selection);
  EXPECT_EQ(second->PlykitMesh()->Mesh().Faces()[2]->Uv(), Plykit::AutoUnwrapRecord::Tile());
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration

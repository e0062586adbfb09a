/*
 * Checks smoothing groups from three sides: the tinted preview and normal lines that
 * PKSmoothGroupData builds, the assigning and growing of groups in PKSmoothing, and the winding
 * helpers of PKSurfaceTopology. Tests wrap face indexes in a MeshSelection through FacesOf and
 * hand it to PKSmoothing together with the mesh. Preview opacity and normals scale are static, so
 * the first test reads their zero values before it builds any preview.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mesh/PKSmoothGroupData.h"
#include "mesh/PKSmoothing.h"
#include "mesh/PKSurfaceTopology.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/WingedEdge.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Color32;
using SmoothingTest = Testing::MeshTest;

// Callers dereference the returned pointer in the call itself. The temporary lives to the end of
// that full expression, so the selection outlasts the call that uses it.
std::shared_ptr<MeshSelection> FacesOf(PKMesh& mesh, std::vector<int> faces) {
  auto selection = std::make_shared<MeshSelection>();
  selection->SetFaces(mesh, faces);
  return selection;
}

TEST_F(SmoothingTest, ThePreviewTintsGroupedFacesWithTheWrappingTable) {
  EXPECT_EQ(PKSmoothGroupData::PreviewOpacity(), 0);
  EXPECT_EQ(PKSmoothGroupData::NormalsScale(), 0);
  EXPECT_EQ(PKSmoothGroupData::GetColor(1), Color32(0x3c, 0xb4, 0x4b, 0xff));
  // Colours repeat after 22 groups: 23 - 22 = 1 shares the colour of group 1, and 22 wraps round
  // to the start of the table.
  EXPECT_EQ(PKSmoothGroupData::GetColor(23), PKSmoothGroupData::GetColor(1));
  EXPECT_EQ(PKSmoothGroupData::GetColor(22), Color32(0xe6, 0x19, 0x4b, 0xff));

  PKMesh* cube = MakeCube();
  PKSmoothing::SetGroup(*cube, *FacesOf(*cube, {0, 1}), 1);
  PKSmoothing::SetGroup(*cube, *FacesOf(*cube, {2}), 23);
  PKSmoothGroupData data(cube);
  // Faces 0 to 5 now hold groups 1, 1, 23, 0, 0, 0, and the list gives each group once, in the
  // order first met.
  EXPECT_EQ(data.Groups(), (std::vector<int>{1, 23, 0}));
  // Groups 1 and 23 look alike but keep separate entries, and group 0 has none.
  EXPECT_EQ(data.groupColors.size(), 2u);
  EXPECT_EQ(data.PreviewMesh()->Triangles().size(), 18u);  // three quads; group 0 left out
  EXPECT_EQ(data.PreviewMesh()->Colors()[0], VornEngine::Color(PKSmoothGroupData::GetColor(1)));
  // The cube has four vertices a face, so face 5 starts at 5 * 4 = 20.
  EXPECT_EQ(data.PreviewMesh()->Colors()[20].a, 0);  // face 5 is ungrouped
  EXPECT_EQ(data.PreviewObject()->Transform()->Parent(), cube->Transform());
  // A normal is a line with two ends, hence two vertices for each of the cube's 24.
  EXPECT_EQ(data.NormalsMesh()->VertexCount(), 2 * 24);
  EXPECT_EQ(data.PreviewMesh()->Name(), "Cube_SmoothingPreview");
  EXPECT_EQ(PKSmoothGroupData::NormalsScale(), 1);
  PKSmoothGroupData::SetPreviewOpacity(0.5f);
  EXPECT_EQ(PKSmoothGroupData::PreviewOpacity(), 0.5f);

  // These references are taken before Clear, which drops the data's own. They turn false once the
  // object is destroyed: the normals object at once, the preview object not until the next tick.
  VornEngine::Ref<VornEngine::SceneObject> preview = data.PreviewObject();
  VornEngine::Ref<VornEngine::SceneObject> normals = data.NormalsObject();
  data.Clear();
  EXPECT_FALSE(normals);
  EXPECT_EQ(data.PreviewMesh(), nullptr);
  EXPECT_TRUE(preview);
  Tick();
  EXPECT_FALSE(preview);
}

TEST_F(SmoothingTest, NormalLinesStopAt32767Vertices) {
  PKMesh* plane = MakeEditable(Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, 1, 1, 99, 99), "Plane");
  // Without more vertices than the limit, the capped count below would prove nothing.
  ASSERT_GT(plane->Mesh()->VertexCount(), 32767);
  PKSmoothGroupData data(plane);
  // Two ends a line make 65534 vertices, which 16-bit indexes can still address.
  EXPECT_EQ(data.NormalsMesh()->VertexCount(), 2 * 32767);
  data.Clear();
}

TEST_F(SmoothingTest, ExpandingAndAutomaticGroups) {
  PKMesh* cube = MakeCube();
  PKSmoothing::SetGroup(*cube, *FacesOf(*cube, {0, 1}), 3);
  auto grown = PKSmoothing::ExpandSelection(*FacesOf(*cube, {4}));
  // Face 4 is ungrouped, and group 0 grows like any other: the selection takes in the four faces
  // without a group.
  EXPECT_EQ(**grown->SelectedFaces.Find(cube->SceneObject()), (std::vector<int>{2, 3, 4, 5}));
  grown = PKSmoothing::ExpandSelection(*FacesOf(*cube, {1}));
  EXPECT_EQ(**grown->SelectedFaces.Find(cube->SceneObject()), (std::vector<int>{0, 1}));

  PKSmoothing::ClearGroup(*cube, *FacesOf(*cube, {0}));
  EXPECT_EQ(cube->Faces()[0].SmoothingGroup, 0);
  // Neighbouring cube faces meet at 90 degrees, within the 100 passed here, so no face is left in
  // group 0.
  PKSmoothing::ApplySmoothingGroup(*cube, *FacesOf(*cube, {0, 1, 2, 3, 4, 5}), 100);
  for (const PKFace& face : cube->Faces()) EXPECT_GT(face.SmoothingGroup, 0);
}

TEST_F(SmoothingTest, CommonEdgesFollowTheFacesWinding) {
  Plykit::PolyMesh pair = TwoQuads();
  Plykit::WingedEdgeList wings = Plykit::GetWingedEdges(pair, pair.Faces());
  for (Plykit::WingedEdge* wing : wings) {
    // Perimeter edges run with the winding, so the common form comes back as stored.
    EXPECT_EQ(PKSurfaceTopology::GetCommonEdgeInWindingOrder(*wing).a, wing->edge.common.a);
    // With no face across the edge the answer is false. This differs from the empty result further
    // down, where a neighbour exists and already winds the right way.
    if (!wing->opposite) {
      EXPECT_EQ(PKSurfaceTopology::ConformOppositeNormal(wing), std::optional<bool>(false));
    }
  }
  Plykit::WingedEdge* shared = nullptr;
  // Both faces have a wing on the shared edge and either will do; the loop keeps the last it
  // meets.
  for (Plykit::WingedEdge* wing : wings)
    if (wing->opposite) shared = wing;
  ASSERT_NE(shared, nullptr);
  const std::vector<int> before = pair.Faces()[0]->Indexes();
  EXPECT_EQ(PKSurfaceTopology::ConformOppositeNormal(shared), std::nullopt);
  EXPECT_EQ(pair.Faces()[0]->Indexes(), before);
  // Works on a copy, so the edge in the list keeps its direction. Reversing the local edge must
  // swap the ends of the common edge too, so the stored b comes back as a.
  Plykit::WingedEdge reversed = *shared;
  reversed.edge.local = shared->edge.local.Reversed();
  EXPECT_EQ(PKSurfaceTopology::GetCommonEdgeInWindingOrder(reversed).a, shared->edge.common.b);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration

/*
 * Checks how dragging a handle moves, turns or scales texture coordinates, on small meshes whose
 * right answers can be worked out by hand. A test makes a mesh, selects its faces and drives a
 * tool through BeginDrag, Drag and, in some tests, EndDrag, then reads the coordinates back. Drag
 * receives the handle's present state rather than a step, so results are compared with the
 * coordinates from before BeginDrag. Some tests first make the faces manual so that their
 * coordinates stay put, while others follow how the tool itself switches that flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mesh/PKAutoUVConversion.h"
#include "mesh/PKTextureMoveTool.h"
#include "mesh/PKTextureRotateTool.h"
#include "mesh/PKTextureScaleTool.h"
#include "mesh/tests/MeshTest.h"
#include "mesh_editors/base/MeshSelection.h"
#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration::Testing {
namespace {

using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

class PKTextureToolTest : public MeshTest {
 protected:
  static Plykit::PolyMesh& Poly(PKMesh* mesh) { return mesh->PlykitMesh()->Mesh(); }
  // Returns a copy, so a vector taken before a drag still holds the start values after the tool
  // has rewritten the mesh.
  static std::vector<Vector2> UVs(PKMesh* mesh) { return Poly(mesh).Textures(); }
  // Every face manual with its current coordinates.
  static void MakeManual(PKMesh* mesh) {
    PKAutoUVConversion::SetAutoUV(Poly(mesh), Poly(mesh).Faces(), false);
  }
  // Selects every face by index, from 0 to FaceCount() - 1. Calling it again for another mesh adds
  // that mesh, which is how one drag covers two objects.
  static void Select(MeshSelection& selection, PKMesh* mesh) {
    std::vector<int> all(Poly(mesh).FaceCount());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    selection.SetFaces(*mesh, all);
  }
  static void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  }
};

TEST_F(PKTextureToolTest, MoveSlidesByThePivotTravelOverEachObjectsScale) {
  PKMesh* plain = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), "Plain");
  PKMesh* doubled = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), "Doubled");
  doubled->Transform()->SetLocalScale({2, 2, 2});
  MakeManual(plain);
  MakeManual(doubled);
  const std::vector<Vector2> plainStart = UVs(plain), doubledStart = UVs(doubled);
  const auto transform = PKAutoUVConversion::GetUVTransform(Poly(plain), *Poly(plain).Faces()[0]);
  // A 1 x 1 quad projects at a U scale of size 1. The sign is left open, so the expected shifts
  // below divide by the signed value.
  ASSERT_NEAR(std::abs(transform.scale.x), 1, 1e-4);
  // The tangent's w is the handedness, 1 or -1. It decides which way U runs across the face, so it
  // is a factor in the expected U shift but not in the V shift.
  const float w = Poly(plain).Tangents()[0].w;

  MeshSelection selection;
  Select(selection, plain);
  Select(selection, doubled);
  PKTextureMoveTool tool;
  tool.BeginDrag(selection, {0, 0, 0}, Quaternion::identity);
  tool.Drag({1, 0, 0}, Quaternion::identity, Vector3::one);

  for (size_t k = 0; k < plainStart.size(); ++k) {
    ExpectNear(UVs(plain)[k], plainStart[k] + Vector2(-w / transform.scale.x, 0), "unscaled");
    // A local scale of 2 halves the shift: the same handle travel of 1 moves U by 0.5 here and by
    // 1 on the unscaled quad.
    ExpectNear(UVs(doubled)[k], doubledStart[k] + Vector2(-0.5f * w / transform.scale.x, 0), "scaled by 2");
  }
  // Every step is measured from the start, not from the last step.
  tool.Drag({0, 2, 0}, Quaternion::identity, Vector3::one);
  // U is back at its start value, because the travel (0, 2, 0) replaces the earlier (1, 0, 0)
  // instead of adding to it.
  ExpectNear(UVs(plain)[0], plainStart[0] + Vector2(0, -2 / transform.scale.y), "second step");
}

TEST_F(PKTextureToolTest, RotateTurnsClockwiseAboutTheFaceCentreMirroredWithTheTangent) {
  // The same quad twice, the second with its texture mirrored in U: its tangent's handedness flips.
  PKMesh* mesh = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                     {{3, 0, 0}, {3, 1, 0}, {4, 1, 0}, {4, 0, 0}}}));
  MakeManual(mesh);
  std::vector<Vector2> uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  Poly(mesh).SetTextures(uvs);
  Poly(mesh).Refresh();
  const float w0 = Poly(mesh).Tangents()[0].w, w1 = Poly(mesh).Tangents()[4].w;
  // The two faces must differ in handedness, or the opposite turns expected below would not be
  // exercised.
  ASSERT_EQ(w0, -w1);

  MeshSelection selection;
  Select(selection, mesh);
  PKTextureRotateTool tool;
  tool.BeginDrag(selection, {0, 0, 0}, Quaternion::Euler(0, 0, 30));
  // The turn is the difference from the starting rotation, 120 - 30 = 90 degrees, not the handle's
  // absolute angle.
  tool.Drag({0, 0, 0}, Quaternion::Euler(0, 0, 120), Vector3::one);

  const Vector2 c(0.5f, 0.5f);
  // Clockwise by 90 degrees about the centre takes (0, 0) to (0, 1); counter-clockwise to (1, 0).
  const auto turned = [&](Vector2 p, float w) {
    const Vector2 d = p - c;
    return w > 0 ? c + Vector2(d.y, -d.x) : c + Vector2(-d.y, d.x);
  };
  for (int k = 0; k < 8; ++k) ExpectNear(UVs(mesh)[k], turned(uvs[k], k < 4 ? w0 : w1), "turned");
}

TEST_F(PKTextureToolTest, ScaleDividesAboutTheCentreOfTheFaceThatUsedAVertexFirst) {
  // Two triangles-as-quads sharing the vertices 1 and 2: each shared vertex moves once, about face 0's centre.
  Plykit::PolyMesh poly;
  Plykit::FaceList faces = {Plykit::Face::CreateDefault({0, 1, 2, 0, 2, 3}),
                            Plykit::Face::CreateDefault({1, 4, 5, 1, 5, 2})};
  poly.Rebuild({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}}, faces);
  poly.Refresh();
  PKMesh* mesh = MakeEditable(std::move(poly));
  MakeManual(mesh);
  const std::vector<Vector2> uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}};
  Poly(mesh).SetTextures(uvs);

  MeshSelection selection;
  Select(selection, mesh);
  PKTextureScaleTool tool;
  tool.BeginDrag(selection, {0, 0, 0}, Quaternion::identity);
  // The two faces list twelve corners, but each vertex appears here once, in the order of its
  // first use. A repeated entry would scale a shared vertex twice.
  ASSERT_EQ(tool.Indexes[0], (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Face 0's centre over its triangle list counts the diagonal's corners twice.
  const Vector2 c0 = (uvs[0] * 2 + uvs[1] + uvs[2] * 2 + uvs[3]) / 6.0f;
  // With these coordinates c0 is (0.5, 0.5) and c1 is (1.5, 0.5). Shared vertex 1 starts at U 1
  // and must land on 0.5 + 0.5 / 2 = 0.75; scaled about c1 it would land on 1.25.
  const Vector2 c1 = (uvs[1] * 2 + uvs[4] + uvs[5] * 2 + uvs[2]) / 6.0f;
  tool.Drag({0, 0, 0}, Quaternion::identity, {2, 1, 1});

  for (int k = 0; k < 6; ++k) {
    const Vector2 c = k == 4 || k == 5 ? c1 : c0;
    ExpectNear(UVs(mesh)[k], {c.x + (uvs[k].x - c.x) / 2, uvs[k].y}, "halved in U");
  }
}

TEST_F(PKTextureToolTest, AutomaticFacesComeBackAutomaticWithTheDraggedPlacement) {
  PKMesh* mesh = MakeEditable(TwoQuads());
  // One automatic and one manual face, so that EndDrag has to restore each face's own mode rather
  // than set one mode for all.
  Poly(mesh).Faces()[1]->SetManualUV(true);
  MeshSelection selection;
  Select(selection, mesh);
  const std::vector<Vector2> start = UVs(mesh);
  PKTextureMoveTool tool;
  tool.BeginDrag(selection, {0, 0, 0}, Quaternion::identity);
  for (const auto& face : Poly(mesh).Faces()) EXPECT_TRUE(face->ManualUV()) << "manual during the drag";
  tool.Drag({0.25f, 0.5f, 0}, Quaternion::identity, Vector3::one);
  const std::vector<Vector2> dragged = UVs(mesh);
  ASSERT_NE(dragged, start);
  tool.EndDrag(false);

  EXPECT_FALSE(Poly(mesh).Faces()[0]->ManualUV());
  EXPECT_TRUE(Poly(mesh).Faces()[1]->ManualUV());
  // Ending the drag also drops the tool's per-drag data.
  EXPECT_FALSE(tool.Meshes.has_value());
  // A refresh of the automatic face reproduces the dragged coordinates.
  Poly(mesh).RefreshUV(Poly(mesh).Faces());
  for (size_t k = 0; k < dragged.size(); ++k) ExpectNear(UVs(mesh)[k], dragged[k], "refreshed");
}

TEST_F(PKTextureToolTest, IdleDragsDoNothingAndAnUnendedDragLeavesTheFacesManual) {
  PKMesh* mesh = MakeEditable(TwoQuads());
  const std::vector<Vector2> start = UVs(mesh);
  PKTextureMoveTool move;
  PKTextureScaleTool scale;
  // No BeginDrag has run, so there are no start coordinates to work from and both calls must leave
  // the mesh alone.
  move.Drag({5, 5, 0}, Quaternion::identity, Vector3::one);
  scale.Drag({0, 0, 0}, Quaternion::identity, {3, 3, 3});
  EXPECT_EQ(UVs(mesh), start);

  MeshSelection selection;
  Select(selection, mesh);
  move.BeginDrag(selection, {0, 0, 0}, Quaternion::identity);
  move.Drag({1, 0, 0}, Quaternion::identity, Vector3::one);
  for (const auto& face : Poly(mesh).Faces()) EXPECT_TRUE(face->ManualUV());
  EXPECT_NE(UVs(mesh), start);
}

TEST_F(PKTextureToolTest, DegenerateFacesAndZeroScalesStayFinite) {
  // The second face has no extent: its projection gives a zero UV-transform scale.
  PKMesh* mesh = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                     {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}}));
  MakeManual(mesh);
  std::vector<Vector2> uvs = UVs(mesh);
  for (int k = 4; k < 8; ++k) uvs[k] = {0.5f, 0.5f};
  Poly(mesh).SetTextures(uvs);
  MeshSelection selection;
  Select(selection, mesh);

  PKTextureMoveTool move;
  move.BeginDrag(selection, {0, 0, 0}, Quaternion::identity);
  move.Drag({1, 1, 0}, Quaternion::identity, Vector3::one);
  // Compared exactly, not nearly: dividing the travel by a zero scale would give infinite or NaN
  // coordinates, so the face has to be passed over.
  for (int k = 4; k < 8; ++k) EXPECT_EQ(UVs(mesh)[k], uvs[k]) << "degenerate face keeps its start UVs";
  EXPECT_NE(UVs(mesh)[0], uvs[0]);
  move.EndDrag(false);

  PKTextureScaleTool scale;
  // Puts the start coordinates back, so the scale checks do not depend on what the move left
  // behind.
  Poly(mesh).SetTextures(uvs);
  scale.BeginDrag(selection, {0, 0, 0}, Quaternion::identity);
  // The axes are judged one by one: U has a factor of 0 and keeps its value, while V is still
  // divided by 2.
  scale.Drag({0, 0, 0}, Quaternion::identity, {0, 2, 1});
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(UVs(mesh)[k].x, uvs[k].x) << "a zero axis stays";
    EXPECT_TRUE(std::isfinite(UVs(mesh)[k].y));
  }
  scale.Drag({0, 0, 0}, Quaternion::identity, {NAN, INFINITY, 1});
  // V is back at its start too, although the previous call had scaled it, since each Drag works
  // from the start coordinates.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(UVs(mesh)[k], uvs[k]) << "non-finite scales leave both axes";
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration::Testing

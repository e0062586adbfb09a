/*
 * Checks how faces get their UVs: the planar projection, the record that scales, turns and places
 * it, and the tools that fit, sew and split UVs. Most tests follow one path: build a small mesh,
 * store an AutoUnwrapRecord on its faces, refresh the UVs and read Textures back. A record has no
 * effect on the UVs until that refresh. Some comparisons allow a tolerance, while others are exact
 * down to the sign of zero, to hold the projection's arithmetic in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/UvProjection.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Matrix4x4;
using VornEngine::Vector2;
using VornEngine::Vector3;

// A 2 x 1 rectangle facing -Z; its planar projection is (x, y).
PolyMesh Rectangle() {
  // The corners run lower left, upper left, upper right, lower right, and the expected UV lists
  // below follow this order.
  return Testing::QuadBuilder().Quad({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}, {0, 0, -1}).Build();
}

// The size check ends only this helper, not the calling test, but it keeps the loop from reading
// past the end of the textures.
void ExpectUvs(const PolyMesh& mesh, const std::vector<Vector2>& expected, const char* label) {
  ASSERT_EQ(mesh.Textures().size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(mesh.Textures()[k].x, expected[k].x, 1e-5f) << label << " vertex " << k;
    EXPECT_NEAR(mesh.Textures()[k].y, expected[k].y, 1e-5f) << label << " vertex " << k;
  }
}

TEST(PlanarProjectTests, FrameOfTheDocumentedAxes) {
  std::vector<Vector3> p{{1, 2, 3}};
  EXPECT_EQ(PlanarProject(p, {0}, {0, 0, -1})[0], Vector2(1, 2));
  // A zero normal gives no direction to project along; it falls back to the same frame as facing
  // -Z instead of producing NaN.
  EXPECT_EQ(PlanarProject(p, {0}, Vector3::zero)[0], Vector2(1, 2));
  // Facing up: a = +Z, u = n x a = +X, v = u x n = +Z.
  EXPECT_EQ(PlanarProject(p, {0}, {0, 1, 0})[0], Vector2(1, 3));
  // Facing +X: u = n x +Y = +Z, v = u x n = +Y.
  EXPECT_EQ(PlanarProject(p, {0}, {1, 0, 0})[0], Vector2(3, 2));
}

TEST(AutoUvTests, TileEqualsThePlanarProjectionExactly) {
  PolyMesh mesh = Testing::Cube();
  mesh.Refresh(RefreshMask::UV);
  for (const auto& face : mesh.Faces()) {
    // Entry k of the result belongs to the face's k-th distinct index, not to vertex k of the
    // mesh, hence the lookup through DistinctIndexes below.
    auto planar = PlanarProject(mesh.Positions(), face->DistinctIndexes(), FaceNormal(mesh, *face));
    for (size_t k = 0; k < planar.size(); ++k) {
      EXPECT_EQ(mesh.Textures()[face->DistinctIndexes()[k]].x, planar[k].x);
      EXPECT_EQ(mesh.Textures()[face->DistinctIndexes()[k]].y, planar[k].y);
    }
  }
}

// The rectangle projects to a box of 2 x 1. Fit divides both axes by the longer side, so (2, 1)
// becomes (1, 0.5), while stretch divides each axis by its own side and gives (1, 1). A flip
// negates the coordinate about zero, not about the middle of the box.
TEST(AutoUvTests, EachOfTheNineValues) {
  struct Case {
    const char* label;
    void (*edit)(AutoUnwrapRecord&);
    std::vector<Vector2> uvs;  // corners (0,0) (0,1) (2,1) (2,0)
  };
  // Scale and rotation work about the box centre (1, 0.5): scaling u by 2 takes 0 to 1 - 2 = -1.
  // Rotation is clockwise, so 90 degrees takes (0, 0) to (0.5, 1.5). The offset is subtracted. An
  // anchor moves the matching point of the box onto that point of the unit square: lower right
  // takes (2, 0) to (1, 0), and upper left is already in place at (0, 1).
  std::vector<Case> cases{
      {"tile", [](AutoUnwrapRecord&) {}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}},
      {"fit", [](AutoUnwrapRecord& r) { r.fill = Fill::Fit; }, {{0, 0}, {0, 0.5f}, {1, 0.5f}, {1, 0}}},
      {"stretch", [](AutoUnwrapRecord& r) { r.fill = Fill::Stretch; }, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"flipU", [](AutoUnwrapRecord& r) { r.flipU = true; }, {{0, 0}, {0, 1}, {-2, 1}, {-2, 0}}},
      {"flipV", [](AutoUnwrapRecord& r) { r.flipV = true; }, {{0, 0}, {0, -1}, {2, -1}, {2, 0}}},
      {"swapUV", [](AutoUnwrapRecord& r) { r.swapUV = true; }, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}},
      {"scale", [](AutoUnwrapRecord& r) { r.scale = {2, 1}; }, {{-1, 0}, {-1, 1}, {3, 1}, {3, 0}}},
      {"rotation", [](AutoUnwrapRecord& r) { r.rotation = 90; }, {{0.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, -0.5f}, {0.5f, -0.5f}}},
      {"offset", [](AutoUnwrapRecord& r) { r.offset = {0.25f, 0.5f}; }, {{-0.25f, -0.5f}, {-0.25f, 0.5f}, {1.75f, 0.5f}, {1.75f, -0.5f}}},
      {"anchor middle", [](AutoUnwrapRecord& r) { r.anchor = Anchor::MiddleCenter; }, {{-0.5f, 0}, {-0.5f, 1}, {1.5f, 1}, {1.5f, 0}}},
      {"anchor lower right", [](AutoUnwrapRecord& r) { r.anchor = Anchor::LowerRight; }, {{-1, 0}, {-1, 1}, {1, 1}, {1, 0}}},
      {"anchor upper left", [](AutoUnwrapRecord& r) { r.anchor = Anchor::UpperLeft; }, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}},
      {"world space", [](AutoUnwrapRecord& r) { r.useWorldSpace = true; }, {{3, 0}, {3, 1}, {5, 1}, {5, 0}}},
  };
  for (const Case& c : cases) {
    PolyMesh mesh = Rectangle();
    // Set for each case, though only the world-space one may show the shift of 3; the others prove
    // that a face is projected in local space by default.
    mesh.SetLocalToWorld(Matrix4x4::Translate({3, 0, 0}));
    AutoUnwrapRecord record = AutoUnwrapRecord::Tile();
    c.edit(record);
    mesh.Faces()[0]->SetUv(record);
    mesh.Refresh(RefreshMask::UV);
    ExpectUvs(mesh, c.uvs, c.label);
  }
}

TEST(AutoUvTests, ZeroAndNonFiniteRecordsGiveFiniteUvs) {
  PolyMesh mesh = Rectangle();
  mesh.Faces()[0]->SetUv(AutoUnwrapRecord::Zero());
  mesh.Refresh(RefreshMask::UV);
  for (const Vector2& uv : mesh.Textures()) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
  AutoUnwrapRecord broken = AutoUnwrapRecord::Tile();
  // Infinite and NaN scales and a NaN rotation each have to fall back separately, as the expected
  // result is the plain tile projection.
  broken.scale = {INFINITY, NAN};
  broken.rotation = NAN;
  mesh.Faces()[0]->SetUv(broken);
  mesh.Refresh(RefreshMask::UV);
  ExpectUvs(mesh, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, "non-finite counts as default");
  EXPECT_TRUE(std::isinf(mesh.Faces()[0]->Uv().scale.x));  // the record stays as stored
}

TEST(AutoUvTests, TextureGroupsProjectAsOnePieceAndManualFacesStay) {
  PolyMesh mesh = Testing::TwoQuads();
  AutoUnwrapRecord fit = AutoUnwrapRecord::Tile();
  fit.fill = Fill::Fit;
  for (const auto& face : mesh.Faces()) face->SetUv(fit);
  mesh.Refresh(RefreshMask::UV);
  EXPECT_EQ(mesh.Textures()[6], Vector2(1, 1));  // each alone fills the square
  for (const auto& face : mesh.Faces()) face->SetTextureGroup(1);
  mesh.Refresh(RefreshMask::UV);
  // The pair projects as one box of 2 x 1, so fit halves everything: vertex 6 at (2, 1) lands on
  // (1, 0.5) and vertex 4 at (1, 0) on (0.5, 0).
  EXPECT_EQ(mesh.Textures()[6], Vector2(1, 0.5f));
  EXPECT_EQ(mesh.Textures()[4], Vector2(0.5f, 0));
  // Refreshing one face of the group brings the group; a manual face is never touched.
  mesh.SetTextures(std::vector<Vector2>(8, Vector2(9, 9)));
  mesh.RefreshUV({mesh.Faces()[0]});
  EXPECT_EQ(mesh.Textures()[6], Vector2(1, 0.5f));
  mesh.Faces()[1]->SetTextureGroup(-1);
  mesh.Faces()[1]->SetManualUV(true);
  // No projection here yields (9, 9), so a value still there after the refresh was not written.
  mesh.SetTextures(std::vector<Vector2>(8, Vector2(9, 9)));
  mesh.Refresh(RefreshMask::UV);
  EXPECT_EQ(mesh.Textures()[6], Vector2(9, 9));
  // The other face has left the group, so this one fits the square alone; with both still in it
  // the value would be (0, 0.5).
  EXPECT_EQ(mesh.Textures()[1], Vector2(0, 1));
  mesh.ResetUV({mesh.Faces()[1]});
  EXPECT_FALSE(mesh.Faces()[1]->ManualUV());
  // Resetting replaces the record as well as the manual flag: the tile projection gives (2, 1),
  // where the earlier fit record would give (1, 1).
  EXPECT_EQ(mesh.Textures()[6], Vector2(2, 1));
}

// The measurement callers make when turning a manual face automatic: the transform from src to dst points.
struct Delta {
  Vector2 translation;
  // Clockwise degrees, the sense in which a record's rotation turns.
  float rotation;
  Vector2 scale;
};

Delta CalculateDelta(const std::vector<Vector2>& src, const std::vector<Vector2>& dst, const std::vector<int>& idx) {
  // The angle is read from the first edge alone, which has to run along an axis of src. There an
  // uneven scale such as (0.5, 2) changes only its length; a slanted edge would also change
  // direction and spoil the angle.
  Vector2 a = dst[idx[1]] - dst[idx[0]];
  Vector2 b = src[idx[1]] - src[idx[0]];
  float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  float angle = 0;
  // An edge of almost no length has no direction, and dividing by it would give NaN, so the angle
  // stays 0.
  if (lengths >= 1e-15f) {
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp.
    angle = std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // acos gives only 0 to 180 degrees, and the sign of the cross product tells the side. A
    // counter-clockwise quarter turn measures 90 and becomes 270, the same turn counted clockwise.
    if (a.x * b.y - a.y * b.x < 0) angle = 360 - angle;
  }
  auto box = [&](const std::vector<Vector2>& points) {
    Vector2 lo = points[idx[0]], hi = lo;
    for (int i : idx) {
      lo = Vector2::Min(lo, points[i]);
      hi = Vector2::Max(hi, points[i]);
    }
    return std::pair<Vector2, Vector2>(lo, hi);
  };
  auto [dLo, dHi] = box(dst);
  Vector2 c = (dLo + dHi) * 0.5f;
  std::vector<Vector2> turned = dst;
  // Turns dst back upright about its centre before the box is measured, as the box around a
  // slanted rectangle is larger than the rectangle and would give too large a scale.
  float r = -angle * 3.14159265f / 180.0f;
  for (int i : idx) {
    Vector2 d = dst[i] - c;
    turned[i] = c + Vector2(d.x * std::cos(r) + d.y * std::sin(r), d.y * std::cos(r) - d.x * std::sin(r));
  }
  auto [tLo, tHi] = box(turned);
  auto [sLo, sHi] = box(src);
  // Divides by the box of src, which therefore needs an extent on both axes.
  return {c - (sLo + sHi) * 0.5f, angle, (tHi - tLo) / (sHi - sLo)};
}

// The face normals a refresh hands over serve only faces projected alone over the mesh's own positions: a cube
// turned in the world, one face in world space and two in a texture group, projects as it does without them.
TEST(AutoUvTests, GivenFaceNormalsChangeNoProjection) {
  PolyMesh mesh = Testing::Cube();
  // The uneven scale and the rotation give world normals that differ from the local ones, so using
  // a given local normal for the world-space face would change its projection.
  mesh.SetLocalToWorld(Matrix4x4::TRS({1, 2, 3}, VornEngine::Quaternion::Euler(30, 40, 50), {1, 2, 1}));
  AutoUnwrapRecord world = AutoUnwrapRecord::Tile();
  world.useWorldSpace = true;
  mesh.Faces()[0]->SetUv(world);
  mesh.Faces()[1]->SetTextureGroup(1);
  mesh.Faces()[2]->SetTextureGroup(1);
  mesh.Faces()[3]->SetUv(AutoUnwrapRecord::Zero());
  std::vector<const Face*> faces;
  std::vector<Vector3> normals;
  for (const auto& face : mesh.Faces()) {
    faces.push_back(face.get());
    normals.push_back(FaceNormal(mesh, *face));
  }
  const auto alone = ProjectAutomaticFaces(mesh, faces);
  const auto given = ProjectAutomaticFaces(mesh, faces, &normals);
  ASSERT_EQ(given.size(), alone.size());
  for (size_t k = 0; k < alone.size(); ++k) {
    EXPECT_EQ(given[k].first, alone[k].first) << k;
    // Compares bytes, because == calls 0 and -0 equal and would hide a changed sign.
    EXPECT_EQ(std::memcmp(&given[k].second, &alone[k].second, sizeof(Vector2)), 0) << k;
  }
}

// Each record's projection over a cube as it stands (axis-aligned faces, whose frames hold signed zeros) and
// turned off the axes, summed bit by bit into one print per record: the prints were taken before the projection
// was made cheaper, so a faster placement that rounds or signs one coordinate otherwise shows here.
TEST(AutoUvTests, EveryRecordKeepsItsProjectionBitForBit) {
  struct Case {
    const char* label;
    void (*edit)(AutoUnwrapRecord&);
    std::uint64_t print;
  };
  // Equal prints carry meaning. Non-finite matches tile, so a NaN in the offset drops its finite 1
  // as well. The two zero-scale rows match because turning a piece shrunk to a point changes
  // nothing.
  const Case cases[] = {
      {"zero", [](AutoUnwrapRecord& r) { r = AutoUnwrapRecord::Zero(); }, 4443890571529935397ull},
      {"tile", [](AutoUnwrapRecord&) {}, 2251564635986469122ull},
      {"fit", [](AutoUnwrapRecord& r) { r.fill = Fill::Fit; }, 14981209216792402233ull},
      {"stretch", [](AutoUnwrapRecord& r) { r.fill = Fill::Stretch; }, 10895307559817517014ull},
      {"flips and swap", [](AutoUnwrapRecord& r) { r.flipU = r.flipV = r.swapUV = true; }, 10618989240418171322ull},
      {"scale", [](AutoUnwrapRecord& r) { r.scale = {2, -0.5f}; }, 8031571437736400585ull},
      {"scale zero, turned", [](AutoUnwrapRecord& r) { r = AutoUnwrapRecord::Zero(); r.rotation = 30; }, 4443890571529935397ull},
      {"negative zero turn", [](AutoUnwrapRecord& r) { r.scale = {0.5f, 1}; r.rotation = -0.0f; }, 7883690500601328394ull},
      {"turned and moved", [](AutoUnwrapRecord& r) { r.rotation = 200; r.offset = {0.25f, -3}; }, 145718924659257370ull},
      {"anchor middle", [](AutoUnwrapRecord& r) { r.anchor = Anchor::MiddleCenter; r.scale = {2, 1}; }, 12611181794460803382ull},
      {"anchor lower right", [](AutoUnwrapRecord& r) { r.anchor = Anchor::LowerRight; r.scale = {3, 3}; }, 14981815375996896443ull},
      {"non-finite", [](AutoUnwrapRecord& r) { r.scale = {INFINITY, NAN}; r.rotation = NAN; r.offset = {NAN, 1}; }, 2251564635986469122ull},
      {"world space", [](AutoUnwrapRecord& r) { r.useWorldSpace = true; r.rotation = 45; }, 7814526711369708984ull},
  };
  for (const Case& c : cases) {
    // Started once per record, outside the loop over both cubes, so one print covers the straight
    // and the turned cube in that order.
    std::uint64_t print = 14695981039346656037ull;
    for (bool turned : {false, true}) {
      PolyMesh mesh = Testing::Cube();
      if (turned) {
        std::vector<Vector3> positions = mesh.Positions();
        for (Vector3& p : positions) p = VornEngine::Quaternion::Euler(20, 35, 10) * (p * 1.7f) + Vector3{0.3f, -2, 5};
        mesh.SetPositions(positions);
      }
      mesh.SetLocalToWorld(Matrix4x4::TRS({1, 2, 3}, VornEngine::Quaternion::Euler(30, 40, 50), {1, 2, 1}));
      AutoUnwrapRecord record = AutoUnwrapRecord::Tile();
      c.edit(record);
      for (const auto& face : mesh.Faces()) face->SetUv(record);
      // Puts two faces in a group so that the prints also cover faces projected together.
      mesh.Faces()[4]->SetTextureGroup(2);
      mesh.Faces()[5]->SetTextureGroup(2);
      mesh.Refresh(RefreshMask::UV);
      const auto* bytes = reinterpret_cast<const unsigned char*>(mesh.Textures().data());
      for (size_t k = 0; k < mesh.Textures().size() * sizeof(Vector2); ++k)
        print = (print ^ bytes[k]) * 1099511628211ull;
    }
    EXPECT_EQ(print, c.print) << c.label;
  }
}

TEST(AutoUvTests, ManualToAutomaticRoundTripAtAnyAngle) {
  // The angles reach both branches of CalculateDelta: 90 and 30 degrees counter-clockwise come out
  // as 270 and 330 clockwise, while 200 comes out directly as 160.
  for (float degrees : {90.0f, 30.0f, 200.0f}) {
    PolyMesh mesh = Rectangle();
    mesh.Refresh(RefreshMask::UV);
    std::vector<Vector2> planar = mesh.Textures();
    // A manual face whose UVs are its projection scaled (0.5, 2), turned counter-clockwise and moved.
    float r = degrees * 3.14159265f / 180.0f;
    std::vector<Vector2> old;
    for (const Vector2& p : planar) {
      // Measures from the rectangle's centre (1, 0.5), so scaling and turning leave the centre
      // where it is and the final shift puts it at (0.3, -0.2).
      Vector2 s{(p.x - 1) * 0.5f, (p.y - 0.5f) * 2};
      old.push_back(Vector2(s.x * std::cos(r) - s.y * std::sin(r), s.x * std::sin(r) + s.y * std::cos(r)) +
                    Vector2(0.3f, -0.2f));
    }
    const auto& face = mesh.Faces()[0];
    Delta d = CalculateDelta(planar, old, face->Indexes());
    AutoUnwrapRecord record = AutoUnwrapRecord::Tile();
    // Negated because a projection subtracts its offset. The centre moves from (1, 0.5) to (0.3,
    // -0.2), a translation of (-0.7, -0.7), so the offset is (0.7, 0.7).
    record.offset = -d.translation;
    record.rotation = d.rotation;
    record.scale = d.scale;
    face->SetUv(record);
    mesh.RefreshUV({face});
    for (size_t k = 0; k < old.size(); ++k) {
      EXPECT_NEAR(mesh.Textures()[k].x, old[k].x, 1e-4f) << degrees << " vertex " << k;
      EXPECT_NEAR(mesh.Textures()[k].y, old[k].y, 1e-4f) << degrees << " vertex " << k;
    }
  }
}

TEST(UvUtilityTests, FitUvsScalesOnlyWhenLarger) {
  std::vector<Vector2> small{{1, 1}, {1.5f, 1.25f}};
  FitUVs(small);
  // The box is moved to the origin but not enlarged, as its longer side of 0.5 already fits.
  EXPECT_EQ(small[1], Vector2(0.5f, 0.25f));
  std::vector<Vector2> large{{-2, 0}, {2, 1}};
  FitUVs(large);
  // The box is 4 wide, so after the move to the origin (4, 1) is divided by 4 on both axes, which
  // keeps its proportions.
  EXPECT_EQ(large[1], Vector2(1, 0.25f));
}

TEST(UvUtilityTests, SewJoinsNearbyUvsSplitLeavesGroups) {
  PolyMesh mesh = Testing::TwoQuads();
  std::vector<Vector2> uvs(mesh.VertexCount());
  uvs[2] = {0.5f, 0.5f};
  uvs[5] = {0.5f, 0.52f};
  uvs[3] = {0.9f, 0.9f};
  mesh.SetTextures(uvs);
  // Vertex 2 is listed twice but must count once: the mean of 0.5 and 0.52 is 0.51, while counting
  // it twice would give about 0.507. Vertex 3 lies farther than 0.05 from both and stays alone.
  SewUVs(mesh, {2, 5, 3, 2}, 0.05f);
  EXPECT_EQ(mesh.Textures()[2], Vector2(0.5f, 0.51f));
  EXPECT_EQ(mesh.Textures()[5], mesh.Textures()[2]);
  EXPECT_EQ(mesh.Textures()[3], Vector2(0.9f, 0.9f));
  EXPECT_GE(mesh.SharedTextureLookup()[2], 0);
  EXPECT_EQ(mesh.SharedTextureLookup()[5], mesh.SharedTextureLookup()[2]);
  EXPECT_EQ(mesh.SharedTextureLookup()[3], -1);
  SplitUVs(mesh, {5});
  EXPECT_EQ(mesh.SharedTextureLookup()[5], -1);
  // Splitting removes only the named vertex; its former partner keeps its group even when left
  // alone in it.
  EXPECT_GE(mesh.SharedTextureLookup()[2], 0);
  // The two quads have 8 vertices, so index 99 is refused with an exception instead of being
  // skipped.
  EXPECT_THROW(SewUVs(mesh, {99}, 1), VornEngine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Plykit

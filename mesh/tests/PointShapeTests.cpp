/*
 * Checks the shapes that are edited through points, from the curve arithmetic up to the editing
 * components. Bezier points are tested first on their own, then PKSpline samples them into ring
 * centres and rotations and sweeps a tube along them, and last the polygon and bezier components
 * turn their points into a mesh. Face and vertex counts are worked out from the number of
 * segments, columns and rows. One test compares hashes of whole arrays, so it notices a change in
 * a single bit. In the component tests the shape and its overlay each keep a list of points, and
 * the two have to stay in step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "mesh/BezierPoint.h"
#include "mesh/PKBezierShape.h"
#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKComplexShapeSelection.h"
#include "mesh/PKPolyShape.h"
#include "mesh/PKSpline.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/Physics.h"
#include "platform/plykit/ShapeObjects.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Quaternion;
using VornEngine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

BezierPoint Point(Vector3 position, Vector3 in, Vector3 out) { return {position, in, out, Quaternion::identity}; }

// The two points a new bezier shape starts with.
std::vector<BezierPoint> DefaultPath() {
  return {Point({0, 0, 0}, {0, 0, -2}, {0, 0, 2}), Point({3, 0, 0}, {3, 0, 2}, {3, 0, -2})};
}

TEST(BezierPointTest, CurvesStartAndEndAtTheirPointsAndOnlyTheCubicClamps) {
  const BezierPoint a = Point({0, 0, 0}, {-1, 0, 0}, {1, 2, 0});
  const BezierPoint b = Point({4, 0, 0}, {3, 2, 0}, {5, 0, 0});
  ExpectNear(BezierPoint::CubicPosition(a, b, 0), a.position);
  ExpectNear(BezierPoint::CubicPosition(a, b, 1), b.position);
  // At the middle the weights are 1, 3, 3 and 1 over 8: x is (0 + 3 * 1 + 3 * 3 + 4) / 8 = 2 and y
  // is (3 * 2 + 3 * 2) / 8 = 1.5.
  ExpectNear(BezierPoint::CubicPosition(a, b, 0.5f), {2, 1.5f, 0});
  ExpectNear(BezierPoint::CubicPosition(a, b, -3), a.position);
  ExpectNear(BezierPoint::CubicPosition(a, b, 7), b.position);
  // The quadratic form has a single handle, the first point's out handle: 0.5 * (1, 2, 0) + 0.25 *
  // (4, 0, 0) = (1.5, 1, 0). The second point's in handle plays no part.
  ExpectNear(BezierPoint::QuadraticPosition(a, b, 0.5f), {1.5f, 1, 0});
  // (1 - 2)^2 a + 2 (1 - 2) 2 out + 4 b: the quadratic runs past its end.
  ExpectNear(BezierPoint::QuadraticPosition(a, b, 2), {12, -8, 0});
}

TEST(BezierPointTest, TangentModesMakeTheOtherHandleFollow) {
  struct Case {
    BezierTangentMode mode;
    Vector3 expectedIn;
  };
  // The out handle is set to (3, 0, 0) from a point at the origin whose in handle is (0, 1, 0).
  for (const Case& c : {Case{BezierTangentMode::Free, {0, 1, 0}}, Case{BezierTangentMode::Mirrored, {-3, 0, 0}},
                        Case{BezierTangentMode::Aligned, {0, 3, 0}}}) {
    BezierPoint point = Point({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    point.SetTangentOut({3, 0, 0}, c.mode);
    ExpectNear(point.tangentOut, {3, 0, 0});
    ExpectNear(point.tangentIn, c.expectedIn);
  }
  BezierPoint point = Point({1, 1, 1}, {1, 1, 1}, {2, 1, 1});
  point.SetTangentOut({1, 1, 3}, BezierTangentMode::Aligned);
  // An in handle on the point has no direction to keep.
  ExpectNear(point.tangentIn, {1, 1, 1});
  // Handles are absolute positions, so mirroring works on the offset from the point: (0, 1, 1)
  // lies 1 to the left of (1, 1, 1) and puts the out handle 1 to the right.
  point.SetTangentIn({0, 1, 1}, BezierTangentMode::Mirrored);
  ExpectNear(point.tangentOut, {2, 1, 1});
  // Moving the point carries both handles along by the same step, here 1 in y.
  point.SetPosition({1, 2, 1});
  ExpectNear(point.tangentIn, {0, 2, 1});
  ExpectNear(point.tangentOut, {2, 2, 1});
}

TEST(BezierPointTest, TheLookDirectionFollowsThePathAtItsEndsAndBetween) {
  const std::vector<BezierPoint> points = {Point({0, 0, 0}, {0, 0, 0}, {1, 0, 0}),
                                           Point({2, 0, 0}, {1, 0, 0}, {3, 0, 0}),
                                           Point({4, 0, 0}, {3, 0, 0}, {5, 0, 0})};
  // An index of -1 means there is no neighbour on that side. With only one neighbour the direction
  // runs from it through this point, so here it is -x, and +x at the far end.
  ExpectNear(BezierPoint::GetLookDirection(points, 0, -1, 1), {-1, 0, 0});
  // Each neighbour is judged along this point's out handle, here leading +x.
  ExpectNear(BezierPoint::GetLookDirection(points, 2, 1, -1), {1, 0, 0});
  ExpectNear(BezierPoint::GetLookDirection(points, 1, 0, 2), {1, 0, 0});
  const std::vector<BezierPoint> bent = {Point({0, 0, 0}, {0, 0, 0}, {0, 0, 0}),
                                         Point({1, 0, 0}, {1, 0, 0}, {1, 0, 0}),
                                         Point({1, 1, 0}, {1, 1, 0}, {1, 1, 0})};
  // At the corner the step to the previous point is (-1, 0, 0) and the step to the next is (0, 1,
  // 0). The expected direction is their sum at unit length.
  ExpectNear(BezierPoint::GetLookDirection(bent, 1, 0, 2), Vector3{-1, 1, 0}.Normalized());
}

class SplineTest : public Arbelt::PlykitIntegration::Testing::MeshTest {};

TEST_F(SplineTest, TheDefaultOpenPathGivesSeventeenRingsOfEightQuads) {
  std::vector<Vector3> points;
  std::vector<Quaternion> rotations;
  PKSpline::GetControlPoints(DefaultPath(), 16, false, points, rotations);
  // One segment split into 16 columns has 16 steps, and an open path needs one more point to close
  // the last step: 17.
  ASSERT_EQ(points.size(), 17u);
  // The lists are filled anew, not appended to.
  PKSpline::GetControlPoints(DefaultPath(), 16, false, points, rotations);
  ASSERT_EQ(points.size(), 17u);
  EXPECT_EQ(rotations.size(), 17u);
  ExpectNear(points.front(), {0, 0, 0});
  ExpectNear(points.back(), {3, 0, 0});

  Plykit::PolyMeshComponent* tube = PKSpline::Extrude(DefaultPath(), 0.5f, 16, 8, false, true);
  ASSERT_NE(tube, nullptr);
  // Vertices are not shared between quads: each of the 16 segments has 8 quads with 4 vertices of
  // their own, which makes 32.
  EXPECT_EQ(tube->Mesh().VertexCount(), 16 * 32);
  ASSERT_EQ(tube->Mesh().FaceCount(), 16 * 8);
  for (const auto& face : tube->Mesh().Faces()) {
    const std::vector<int>& i = face->Indexes();
    ASSERT_EQ(i.size(), 6u);
    // Half of a segment's 32 vertices lie on each of its two rings, so the matching corner on the
    // next ring is 16 further on. With a and b as the first two indexes, the quad's triangles are
    // a, b, a + 16 and a + 16, b, a + 17.
    EXPECT_EQ(i[2], i[0] + 16);
    EXPECT_EQ(i[3], i[2]);
    EXPECT_EQ(i[4], i[1]);
    EXPECT_EQ(i[5], i[2] + 1);
    EXPECT_EQ(face->SmoothingGroup(), 2);
  }
}

TEST_F(SplineTest, RowsBelowThreeGiveTrianglesRingsAndFlatTubesNoGroup) {
  // Two rows cannot enclose a tube, so the count is raised to 3, which gives 4 * 3 quads and 4 * 3
  // * 4 vertices.
  Plykit::PolyMeshComponent* tube = PKSpline::Extrude(DefaultPath(), 0.5f, 4, 2, false, false);
  EXPECT_EQ(tube->Mesh().FaceCount(), 4 * 3);
  EXPECT_EQ(tube->Mesh().VertexCount(), 4 * 12);
  for (const auto& face : tube->Mesh().Faces()) EXPECT_EQ(face->SmoothingGroup(), 0);
  // A closed path adds the segment back to the start.
  EXPECT_EQ(PKSpline::Extrude(DefaultPath(), 0.5f, 4, 3, true, false)->Mesh().FaceCount(), 8 * 3);
}

TEST_F(SplineTest, AVerticalTubeStaysRoundAndOnlyAPathWithoutDirectionLiesFlat) {
  const std::vector<BezierPoint> upright = {Point({0, 0, 0}, {0, -1, 0}, {0, 1, 0}),
                                            Point({0, 3, 0}, {0, 2, 0}, {0, 4, 0})};
  Plykit::PolyMeshComponent* tube = PKSpline::Extrude(upright, 0.5f, 4, 8, false, true);
  ASSERT_EQ(tube->Mesh().FaceCount(), 4 * 8);
  // Every ring lies across the path: each vertex half a unit from the upright axis.
  for (const Vector3& p : tube->Mesh().Positions()) EXPECT_NEAR(std::hypot(p.x, p.z), 0.5f, 1e-4f);

  const std::vector<Vector3> same = {{1, 1, 1}, {1, 1, 1}};
  const Quaternion flat = PKSpline::GetRingRotation(same, 0, false);
  // Two equal points give no direction to look along, and a w of 1 is the identity rotation.
  EXPECT_FLOAT_EQ(flat.w, 1);
  const std::vector<Vector3> up = {{0, 0, 0}, {0, 1, 0}};
  // The last point of an open path has no next one, so its direction comes from the point before:
  // forward is turned onto +y.
  ExpectNear(PKSpline::GetRingRotation(up, 1, false) * Vector3{0, 0, 1}, {0, 1, 0});
}

TEST_F(SplineTest, OneOrNoColumnsSampleEachSegmentOnceWithItsStartRotation) {
  std::vector<BezierPoint> path = DefaultPath();
  // The two points get different rotations, so a sample that took the wrong one would show.
  path[1].rotation = Quaternion::Euler(0, 0, 90);
  for (int columns : {1, 0, -4}) {
    std::vector<Vector3> points;
    std::vector<Quaternion> rotations;
    PKSpline::GetControlPoints(path, columns, true, points, rotations);
    // Two segments of the closed path, one sample each. Zero and negative column counts behave as
    // 1 and must not empty the lists.
    ASSERT_EQ(points.size(), 2u) << columns;
    ExpectNear(points[0], path[0].position);
    ExpectNear(points[1], path[1].position);
    for (size_t i = 0; i < 2; ++i) {
      ASSERT_TRUE(std::isfinite(rotations[i].w)) << columns;
      // Compares what the rotations do to an axis instead of their components, because a
      // quaternion and its negative stand for the same turn.
      ExpectNear(rotations[i] * Vector3{1, 0, 0}, path[i].rotation * Vector3{1, 0, 0});
    }
    EXPECT_EQ(PKSpline::Extrude(path, 0.5f, columns, 3, true, false)->Mesh().FaceCount(), 2 * 3) << columns;
  }
}

TEST_F(SplineTest, TooShortAPathLeavesTheTargetAsItWas) {
  PKMesh* cube = MakeCube();
  const std::vector<BezierPoint> lone = {DefaultPath()[0]};
  // One point makes no segment, so the given target comes back untouched with the cube's six
  // faces. Without a target there is nothing to return, and the result is null.
  EXPECT_EQ(PKSpline::Extrude(lone, 0.5f, 16, 8, false, true, cube->PlykitMesh()), cube->PlykitMesh());
  EXPECT_EQ(cube->PlykitMesh()->Mesh().FaceCount(), 6);
  EXPECT_EQ(PKSpline::Extrude({}, 0.5f, 16, 8, false, true), nullptr);
  // A long enough path replaces the target's whole content: the cube's faces are gone and only 2 *
  // 3 quads remain.
  PKSpline::Extrude(DefaultPath(), 0.5f, 2, 3, false, true, cube->PlykitMesh());
  EXPECT_EQ(cube->PlykitMesh()->Mesh().FaceCount(), 2 * 3);
}

// FNV-1a over the bytes of every array a sweep leaves, in the mesh and in its engine mesh.
class Fingerprint {
 public:
  // Reads the values as raw bytes, so element types must have no padding, and 0 and -0 count as
  // different. Returns the object itself so that calls can be chained.
  template <typename T>
  Fingerprint& Add(const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    // The byte goes in before the multiplication, which is what makes this the 1a variant. The
    // product is meant to overflow, and for unsigned numbers it simply wraps.
    for (size_t i = 0; i < values.size() * sizeof(T); ++i) m_hash = (m_hash ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  std::uint64_t Value() const { return m_hash; }

 private:
  // The value before any byte is added. The hashes stored in the test depend on it, and on the
  // multiplier as well.
  std::uint64_t m_hash = 14695981039346656037ull;
};

// Feeds a tube's arrays into one hash, first those of the editable mesh and then those of the
// engine mesh made from it. The order of the calls is part of the result: swapping or adding one
// changes every print and makes the stored numbers useless.
std::uint64_t SweepFingerprint(const Plykit::PolyMeshComponent& tube) {
  const Plykit::PolyMesh& mesh = tube.Mesh();
  Fingerprint print;
  print.Add(mesh.Positions()).Add(mesh.Normals()).Add(mesh.Textures()).Add(mesh.Tangents());
  print.Add(mesh.SharedLookup());
  for (const auto& face : mesh.Faces()) print.Add(face->Indexes()).Add(std::vector<int>{face->SmoothingGroup()});
  const VornEngine::Mesh& drawn = *tube.EngineMesh();
  std::vector<VornEngine::Vector2> uvs;
  drawn.GetUVs(0, uvs);
  print.Add(drawn.Vertices()).Add(drawn.Normals()).Add(drawn.Tangents()).Add(uvs).Add(drawn.Triangles());
  return print.Value();
}

// A winding, rolling path, swept anew into an object as a drag does: the arrays stay those the sweep has always
// given, bit for bit (the prints were taken before the rebuild was made cheaper), whatever the object's faces were
// before, and a face held elsewhere (as an undo record holds it) is left as it was.
TEST_F(SplineTest, RebuildingATubeGivesTheSameArraysBitForBit) {
  std::vector<BezierPoint> path;
  for (int i = 0; i < 12; ++i) {
    const float t = static_cast<float>(i);
    const Vector3 p{t, std::sin(t * 0.5f) * 2, std::cos(t * 0.3f) * 2};
    // Each point rolls 3 degrees further than the one before, up to 33 at the last, so the path
    // bends and twists at once.
    path.push_back({p, p - Vector3{0.33f, 0, 0}, p + Vector3{0.33f, 0, 0}, Quaternion::Euler(0, 0, t * 3)});
  }
  struct Case {
    bool closeLoop;
    bool smooth;
    std::uint64_t print;
  };
  // An open smooth tube and a closed flat one, so both flags are covered in both states.
  for (const Case& c : {Case{false, true, 10692707589203794413ull}, Case{true, false, 8044691730892024413ull}}) {
    const std::uint64_t made = SweepFingerprint(*PKSpline::Extrude(path, 0.5f, 6, 8, c.closeLoop, c.smooth));
    EXPECT_EQ(made, c.print) << c.closeLoop;

    // Differs from the wanted tube in columns, rows and both flags, so nothing of the old layout
    // can be reused by luck.
    Plykit::PolyMeshComponent* tube = PKSpline::Extrude(path, 0.5f, 7, 5, !c.closeLoop, !c.smooth);
    // Gives the old faces values that differ from a fresh face's, so that any left over after the
    // rebuild can be seen.
    for (const auto& face : tube->Mesh().Faces()) {
      face->SetManualUV(true);
      face->SetSubmeshIndex(1);
      face->SetUv(Plykit::AutoUnwrapRecord::Tile());
    }
    // This second owner keeps the face alive through the rebuild. The sweep may not write into a
    // face that is held like this: it has to leave the mesh, as IndexOf shows with -1, with its
    // indexes and flags unchanged.
    const std::shared_ptr<Plykit::Face> held = tube->Mesh().Faces()[3];
    const std::vector<int> heldIndexes = held->Indexes();
    PKSpline::Extrude(path, 0.5f, 6, 8, c.closeLoop, c.smooth, tube);
    EXPECT_EQ(SweepFingerprint(*tube), made) << c.closeLoop;
    EXPECT_EQ(held->Indexes(), heldIndexes);
    EXPECT_TRUE(held->ManualUV());
    EXPECT_EQ(tube->Mesh().IndexOf(*held), -1);
    for (const auto& face : tube->Mesh().Faces()) {
      EXPECT_FALSE(face->ManualUV());
      EXPECT_EQ(face->SubmeshIndex(), 0);
      // Sets up the next sweep: the indexes will match already and only this field is off, so a
      // rebuild that compared indexes alone would wrongly keep the faces.
      face->SetSubmeshIndex(1);
    }
    // The same rings again, onto faces of the same indexes but other fields.
    PKSpline::Extrude(path, 0.5f, 6, 8, c.closeLoop, c.smooth, tube);
    EXPECT_EQ(SweepFingerprint(*tube), made) << c.closeLoop;
    // Checked separately because SweepFingerprint does not read the faces' submesh index.
    EXPECT_EQ(tube->Mesh().Faces()[0]->SubmeshIndex(), 0);
  }
}

class PointShapeTest : public Arbelt::PlykitIntegration::Testing::MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    SetScreen(1280, 720, 96);
    camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 10, 0});
    // Turned 90 degrees about x, the camera looks straight down on the plane y = 0 from a height
    // of 10, so points on that plane project to spots that can be tapped.
    camera->Transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  }

  PKPolyShape* EditedPolygon() {
    auto* shape = VornEngine::SceneObject::Create("Polygon")->AddComponent<PKPolyShape>();
    shape->SetIsEditing(true);
    return shape;
  }
  // Taps at the place where a world point appears on the screen. As the tests show, the result is
  // true when the tap selects an existing point and false when it adds one or does nothing.
  bool Tap(PKComplexShape& shape, Vector3 world) {
    return shape.Click(*camera, camera->WorldToScreenPoint(world), VornEngine::Physics::DefaultRaycastLayers);
  }
  static const std::vector<VornEngine::Color> PointColours(PKComplexShapeSelection& selection) {
    return selection.Transform()->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh()->Colors();
  }

  VornEngine::Camera* camera = nullptr;
};

TEST_F(PointShapeTest, EditingANewPolygonStartsWithAPointAtItsOrigin) {
  auto* shape = VornEngine::SceneObject::Create("Polygon")->AddComponent<PKPolyShape>();
  ASSERT_NE(shape->Target(), nullptr);
  EXPECT_EQ(shape->TargetMesh(), shape->Target()->PlykitMesh());
  int selected = 0;
  int unselected = 0;
  // Adds 1 for a call with clear set and 100 for one without, so a total of 1 proves both that
  // there was one call and which kind it was.
  shape->Target()->Selected.Subscribe([&](bool clear) { selected += clear ? 1 : 100; });
  shape->Target()->Unselected.Subscribe([&] { ++unselected; });

  shape->SetIsEditing(true);
  // Switching editing on again while it is on must not raise the event twice or add a second
  // starting point.
  shape->SetIsEditing(true);
  EXPECT_EQ(selected, 1);
  ASSERT_NE(dynamic_cast<PKPolyShapeSelection*>(shape->Selection()), nullptr);
  EXPECT_EQ(shape->Positions(), std::vector<Vector3>{Vector3::zero});
  EXPECT_EQ(shape->Selection()->Positions(), std::vector<Vector3>{Vector3::zero});
  EXPECT_EQ(shape->Selection()->Transform()->SceneObject()->Name(), "polyshapeVertices");
  EXPECT_EQ(shape->SelectedIndex(), -1);
  // No point is selected yet, and the index of -1 makes reading the selected position throw rather
  // than return some default.
  EXPECT_THROW(shape->SelectedPosition(), VornEngine::ArgumentOutOfRangeException);

  shape->SetIsEditing(false);
  EXPECT_EQ(unselected, 1);
  // The overlay is switched off but not destroyed, so Selection() can still be used after editing
  // ends.
  EXPECT_FALSE(shape->Selection()->Enabled());
  EXPECT_FALSE(shape->Selection()->Transform()->SceneObject()->ActiveSelf());
}

TEST_F(PointShapeTest, TapsPlacePointsOnTheGroundAndSelectOnlyOnceThereAreThree) {
  PKPolyShape* shape = EditedPolygon();
  // The polygon already holds its first point at the origin, so this tap makes the second.
  EXPECT_FALSE(Tap(*shape, {2, 0, 0}));
  ASSERT_EQ(shape->VertexCount(), 2);
  ExpectNear(shape->Positions()[1], {2, 0, 0});
  // Within 20 pixels of a point while there are two: nothing at all.
  EXPECT_FALSE(Tap(*shape, {2.02f, 0, 0}));
  EXPECT_EQ(shape->VertexCount(), 2);
  EXPECT_EQ(shape->SelectedIndex(), -1);

  EXPECT_FALSE(Tap(*shape, {0, 0, 2}));
  // Three points are enough for an area, so the mesh has faces from here on.
  EXPECT_GT(shape->TargetMesh()->Mesh().FaceCount(), 0);
  // The same tap that did nothing with two points now selects point 1 and adds none.
  EXPECT_TRUE(Tap(*shape, {2.02f, 0, 0}));
  EXPECT_EQ(shape->SelectedIndex(), 1);
  EXPECT_EQ(shape->VertexCount(), 3);

  // Past stage 0 taps away from the points place nothing.
  shape->SetStage(1);
  EXPECT_FALSE(Tap(*shape, {-2, 0, -2}));
  EXPECT_EQ(shape->VertexCount(), 3);
  // A ray that never meets the ground places nothing either.
  shape->SetStage(0);
  // Now looking straight up from y = 10, so the ray leads away from the ground.
  camera->Transform()->SetRotation(Quaternion::Euler(-90, 0, 0));
  EXPECT_FALSE(shape->Click(*camera, {100, 100, 0}, VornEngine::Physics::DefaultRaycastLayers));
  EXPECT_EQ(shape->VertexCount(), 3);
}

TEST_F(PointShapeTest, MovingTheSelectedPointRebuildsAndStatesRestoreTheMesh) {
  PKPolyShape* shape = EditedPolygon();
  Tap(*shape, {2, 0, 0});
  Tap(*shape, {0, 0, 2});
  // Taken before the edits below; going back to it must undo them in the points and in the mesh
  // alike.
  const auto before = shape->GetState(true);
  ASSERT_EQ(before->State.size(), 1u);
  const std::vector<Vector3> positionsBefore = shape->TargetMesh()->Mesh().Positions();

  shape->SetSelectedIndex(1);
  // With live refresh off the overlay follows the point at once, but the mesh keeps its old
  // positions.
  shape->SetLiveRefresh(false);
  shape->SetSelectedPosition({4, 0, 0});
  EXPECT_EQ(shape->TargetMesh()->Mesh().Positions(), positionsBefore);
  ExpectNear(shape->Selection()->Positions()[1], {4, 0, 0});
  shape->SetLiveRefresh(true);
  shape->SetSelectedPosition({5, 0, 0});
  ExpectNear(shape->Positions()[1], {5, 0, 0});
  EXPECT_NE(shape->TargetMesh()->Mesh().Positions(), positionsBefore);

  int changed = 0;
  shape->Target()->Changed.Subscribe([&](bool positionsOnly, bool force) {
    EXPECT_FALSE(positionsOnly);
    EXPECT_TRUE(force);
    ++changed;
  });
  // Restoring announces one change, flagged as more than positions and as forced, and the mesh is
  // back to the very same positions.
  shape->SetState(*before);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(shape->TargetMesh()->Mesh().Positions(), positionsBefore);
}

TEST_F(PointShapeTest, TheOverlayKeepsItsSelectionOnTheSamePointAcrossInsertAndRemove) {
  PKPolyShape* shape = EditedPolygon();
  PKComplexShapeSelection& selection = *shape->Selection();
  // The overlay already shows the origin, so the points are now at x = 0, 1, 2, 3. Index 2 is
  // selected and index 1 hovered.
  for (float x : {1.0f, 2.0f, 3.0f}) selection.Add({x, 0, 0});
  selection.Select(2);
  selection.Hover(1);
  // The order is now 0, 9, 1, 2, 3. The selected point with x = 2 moves to index 3 and the hovered
  // one to index 2; removing index 0 then takes both back by one.
  selection.Insert(1, {9, 0, 0});
  EXPECT_EQ(selection.SelectedIndex(), 3);
  selection.RemoveAt(0);
  EXPECT_EQ(selection.SelectedIndex(), 2);
  ExpectNear(selection.Positions()[2], {2, 0, 0});
  // Removing the selected point selects the one moving into its place.
  selection.RemoveAt(2);
  EXPECT_EQ(selection.SelectedIndex(), 2);
  ExpectNear(selection.Positions()[2], {3, 0, 0});

  // With geometry shaders a point is drawn from a single vertex, otherwise from a quad of four, so
  // vertex v belongs to point v / perPoint.
  const int perPoint = PKBuiltinMaterials::geometryShadersSupported() ? 1 : 4;
  const std::vector<VornEngine::Color> colours = PointColours(selection);
  ASSERT_EQ(colours.size(), selection.Positions().size() * perPoint);
  const VornEngine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
  const VornEngine::Color hover{1, 1, 0, 0.75f};
  const VornEngine::Color grey{0.33f, 0.33f, 0.33f, 1};
  for (int v = 0; v < static_cast<int>(colours.size()); ++v) {
    const int point = v / perPoint;
    // Three points are left, with x = 9, 1 and 3: the last is selected, the middle one still
    // hovered and the first plain. The selected colour is tested first.
    EXPECT_EQ(colours[static_cast<size_t>(v)], point == 2 ? yellow : point == 1 ? hover : grey) << v;
  }
  // Leave ends the hover and Unselect the selection, after which every vertex has the plain
  // colour.
  selection.Leave();
  selection.Unselect();
  for (const VornEngine::Color& colour : PointColours(selection)) EXPECT_EQ(colour, grey);

  // A loop joins the last point back to the first.
  VornEngine::Mesh* lines =
      shape->SceneObject()->Transform()->GetChild(1)->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  // Each line takes two indexes: three points in a loop give 6, and 4 once the loop is open.
  EXPECT_EQ(lines->GetIndices(0).size(), 2 * selection.Positions().size());
  selection.SetLoop(false);
  selection.Refersh();
  EXPECT_EQ(lines->GetIndices(0).size(), 2 * (selection.Positions().size() - 1));
}

TEST_F(PointShapeTest, ABezierShapeStartsWithTwoPointsAndBuildsItsTube) {
  auto* shape = VornEngine::SceneObject::Create("Tube")->AddComponent<PKBezierShape>();
  ASSERT_EQ(shape->BezierPoints().size(), 2u);
  ExpectNear(shape->BezierPoints()[1].tangentIn, {3, 0, 2});
  EXPECT_FLOAT_EQ(shape->Radius(), 0.5f);
  shape->SetIsEditing(true);
  ASSERT_NE(dynamic_cast<PKBezierShapeSelection*>(shape->Selection()), nullptr);
  shape->Refresh();
  // The starting path is open: one segment of 16 columns and 8 rows. A closed one would have twice
  // as many faces.
  EXPECT_EQ(shape->TargetMesh()->Mesh().FaceCount(), 16 * 8);
  shape->SetColumns(2);
  shape->SetRows(3);
  // The new columns and rows are checked after this Refresh, which replaces the 128 faces with 6.
  shape->Refresh();
  EXPECT_EQ(shape->TargetMesh()->Mesh().FaceCount(), 2 * 3);
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration

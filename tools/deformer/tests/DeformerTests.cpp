/*
 * Each test builds a box deformer through the fixture, or a bare segment or mesh where that is
 * enough, changes one thing and reads the copies back through Segments(). A curve over n control
 * points has n - 3 curve segments, because the first and last points only shape the ends, so the
 * point counts chosen here fix how many copies must appear. Copies are checked by count, by the
 * curve segments they span and by their vertices. The events are shared by all deformers, so tests
 * that count them subscribe only after the setup, whose own builds would otherwise be counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Transform.h"
#include "tools/deformer/CatmullRomSpline.h"
#include "tools/deformer/Segment.h"
#include "tools/deformer/SplineRenderer.h"
#include "tools/deformer/tests/DeformerTest.h"

namespace Arbelt::MeshDeformer3::Tests {
namespace {

using Spline3::CatmullRomSpline;

// Turns recorded copies into their positions in Segments(), keeping the order and any repeats. A
// copy that the deformer no longer lists adds no entry, so the result comes out shorter and a
// comparison with the expected list fails.
std::vector<int> CopyIndexes(const Deformer& deformer, const std::vector<Segment*>& order) {
  const std::vector<Segment*> segments = deformer.Segments();
  std::vector<int> indexes;
  for (const Segment* segment : order) {
    for (std::size_t c = 0; c < segments.size(); ++c) {
      if (segments[c] == segment) indexes.push_back(static_cast<int>(c));
    }
  }
  return indexes;
}

TEST_F(DeformerTest, ANewDeformerLaysItsCurveThroughTheMeshAndShowsOneUnbentCopyOnEveryAxis) {
  for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
    const std::string context = "axis " + std::to_string(static_cast<int>(axis));
    Deformer* deformer = MakeDeformer(axis);
    Vector3 from;
    Vector3 to;
    MeshExtensions::GetBounds(deformer->Mesh(), axis, from, to);
    // The two inner points are the mesh's ends and the outer two mirror each end across the other.
    // With from at z = -1 and to at z = 1, the first is 2 * -1 - 1 = -3 and the last 2 * 1 + 1 =
    // 3. Even spacing on one line is what keeps the copy unbent.
    ExpectNear(deformer->LocalControlPoints(), {2 * from - to, from, to, 2 * to - from}, context);
    ASSERT_EQ(deformer->Segments().size(), 1u) << context;
    const Segment* copy = deformer->Segments()[0];
    EXPECT_EQ(copy->SceneObject()->Name(), "Segment");
    EXPECT_TRUE(VornEngine::HasFlag(copy->SceneObject()->HideFlags(), VornEngine::HideFlags::NotSaved));
    ExpectNear(copy->Mesh()->Vertices(), deformer->Mesh()->Vertices(), context);
    EXPECT_NE(copy->Mesh(), deformer->Mesh()) << "the copy is a mesh of its own";
    // The copy stands in for the source, so the source may neither draw nor take hits while copies
    // exist.
    EXPECT_FALSE(deformer->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->Enabled()) << context;
    EXPECT_FALSE(deformer->SceneObject()->GetComponent<VornEngine::MeshCollider>()->Enabled()) << context;
    // The picker reaches the points through the deformer, never through the inner curve.
    EXPECT_TRUE(deformer->IsSelectable());
    EXPECT_FALSE(deformer->SceneObject()->GetComponent<CatmullRomSpline>()->IsSelectable());
    EXPECT_FALSE(deformer->IsLooping());
  }
  // The default box runs from z = -1 to 1.
  ExpectNear(MakeDeformer()->LocalControlPoints(), {{0, 0, -3}, {0, 0, -1}, {0, 0, 1}, {0, 0, 3}});
}

TEST_F(DeformerTest, CopiesSpanPointsPerSegmentPlusOneCurveSegments) {
  struct Case {
    int pointsPerSegment;
    std::vector<std::vector<int>> curveIndices;
  };
  // Six points give three curve segments. A copy takes pointsPerSegment + 1 of them and a
  // remainder too short for a whole copy is left bare: with 1, the copy spans 0 and 1 and segment
  // 2 gets none; with 3, a copy would need four, so there are no copies at all.
  const Case cases[] = {{0, {{0}, {1}, {2}}}, {1, {{0, 1}}}, {2, {{0, 1, 2}}}, {3, {}}};
  Deformer* deformer = MakeDeformer();
  for (const Case& c : cases) {
    deformer->SetPointsPerSegment(c.pointsPerSegment);
    SetPoints(*deformer, StraightPoints(6));
    std::vector<std::vector<int>> curveIndices;
    for (const Segment* segment : deformer->Segments()) curveIndices.push_back(segment->CurveIndices());
    EXPECT_EQ(curveIndices, c.curveIndices) << "points per segment " << c.pointsPerSegment;
  }
  // A negative count is raised to 0, which keeps at least one curve segment to a copy.
  deformer->SetPointsPerSegment(-2);
  EXPECT_EQ(deformer->PointsPerSegment(), 0);
}

TEST_F(DeformerTest, ACopyOfTwoCurveSegmentsHasTwentySixSlicePlanesOnEach) {
  Deformer* deformer = MakeDeformer();
  deformer->SetPointsPerSegment(1);
  SetPoints(*deformer, StraightPoints(5));
  ASSERT_EQ(deformer->Segments().size(), 1u);
  const std::vector<Slice>& slices = deformer->Segments()[0]->Slices();
  // Each curve segment is cut into 25 intervals and so has 26 planes, both ends included: 2 * 26 =
  // 52. The plane at the join is stored twice, as T = 1 of segment 0 and as T = 0 of segment 1, so
  // a slice index maps to its segment by dividing by 26.
  ASSERT_EQ(slices.size(), 52u);
  EXPECT_EQ(slices[25].SegmentIndex, 0);
  EXPECT_FLOAT_EQ(slices[25].T, 1);
  EXPECT_EQ(slices[26].SegmentIndex, 1);
  EXPECT_FLOAT_EQ(slices[26].T, 0);
  EXPECT_EQ(deformer->Segments()[0]->ColliderSlices().size(), 52u);
}

TEST_F(DeformerTest, AVertexHalfwayBetweenSlicesGoesToTheLowerOne) {
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetVertices({{0, 0, 0.25f}, {0, 0, 0.5f}, {0.1f, 0, 0.75f}, {0, 0, 1}});
  // Two curve segments of one interval each: centres 0, 0.5 | 0.5, 1.
  const std::vector<Slice> slices = Segment::CreateSlices(*mesh, {0, 0, 0}, {0, 0, 1}, {4, 5}, 1);
  // Two curve segments with 1 + 1 planes each. Each of the four vertices must land in exactly one
  // slice, or bending would move it twice or not at all.
  ASSERT_EQ(slices.size(), 4u);
  EXPECT_EQ(slices[0].Indices, std::vector<int>{0});
  // Every vertex but the last ties and goes to the lowest slice: 0.25 to (0, 0) over (0, 1); 0.5 to (0, 1) over
  // (1, 0), which shares its centre; 0.75 (off the axis) to (0, 1) over (1, 0) and (1, 1).
  EXPECT_EQ(slices[1].Indices, (std::vector<int>{1, 2}));
  // A slice that wins no vertices still keeps its place in the list.
  EXPECT_TRUE(slices[2].Indices.empty());
  EXPECT_EQ(slices[3].Indices, (std::vector<int>{3}));
  // SegmentIndex holds the entry of the list passed in (5), not the position within the copy (1).
  EXPECT_EQ(slices[2].SegmentIndex, 5);
}

TEST_F(DeformerTest, WrapNeedsACurveSegmentAndMakesOnlyEmptySlicesWithoutAMesh) {
  auto* segment = VornEngine::SceneObject::Create("Segment")->AddComponent<Segment>();
  // The exception is caught by hand because its parameter name and message are checked too. The
  // empty index list has to be reported even though the holder is null as well.
  try {
    segment->Wrap(nullptr, nullptr, Axis::Z, {}, 10);
    FAIL() << "no exception";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "curveIndices");
    EXPECT_NE(std::string(e.what()).find("at least one curveIndex required"), std::string::npos);
  }
  auto* holder = segment->SceneObject()->AddComponent<VornEngine::MeshFilter>();
  segment->Wrap(holder, nullptr, Axis::Z, {0, 1}, 10);
  // The slice count does not depend on the mesh: two curve segments with 10 + 1 planes each give
  // 22. The -1 marks a slice that belongs to no curve segment.
  EXPECT_EQ(segment->Slices().size(), 22u);
  EXPECT_EQ(segment->Slices()[0].SegmentIndex, -1);
  EXPECT_EQ(segment->Mesh(), nullptr);
}

TEST_F(DeformerTest, AMovedPointReBendsTheCopiesItShapesInOrder) {
  struct Case {
    int points;
    int pointsPerSegment;
    int moved;
    std::vector<int> rebent;
  };
  // With n = pointsPerSegment + 1, the lists follow a = (moved - 2) / n and b = (moved - 1) / n.
  // Copies a, a - 1 and a - 2 are bent first, then those from b upwards, and indexes outside the
  // copies are skipped. Point 4 gives a = 2 and b = 3, hence 2, 1, 0 and then 3, 4, 5. In the last
  // row a and b are both 0, so copy 0 is bent twice.
  const Case cases[] = {
      {9, 0, 4, {2, 1, 0, 3, 4, 5}},
      {9, 0, 8, {5, 4}},  // a = 6 and b = 7 are past the six copies
      {9, 1, 1, {0, 0, 1, 2}},  // (1 - 2) / 2 truncates to 0
  };
  for (const Case& c : cases) {
    Deformer* deformer = MakeDeformer(Axis::Z, 6);
    deformer->SetPointsPerSegment(c.pointsPerSegment);
    SetPoints(*deformer, StraightPoints(c.points));
    std::vector<Segment*> order;
    // Subscribing after SetPoints keeps the full build out of the record. The connection is
    // declared after the list it writes to, so it is destroyed first.
    VornEngine::ScopedConnection connection =
        Segment::Deformed().Subscribe([&](Deformer*, Segment* segment) { order.push_back(segment); });
    deformer->SetLocalControlPoint(c.moved, deformer->GetLocalControlPoint(c.moved) + Vector3{0.5f, 0, 0});
    EXPECT_EQ(CopyIndexes(*deformer, order), c.rebent) << "point " << c.moved;
  }
}

TEST_F(DeformerTest, SeamPairsMeetAtOnePositionWithEqualNormalsAfterBending) {
  Deformer* deformer = MakeDeformer(Axis::Z, 9);
  SetPoints(*deformer, StraightPoints(6));
  // Point 2 is where copies 0 and 1 join. Moving it sideways and back along z bends both, so the
  // join is tested on a real curve and not on a straight run.
  deformer->SetLocalControlPoint(2, {1, 0.5f, -1});
  const std::vector<Segment*> copies = deformer->Segments();
  ASSERT_EQ(copies.size(), 3u);
  // Without any contacts the inner loop would check nothing and the test would pass.
  ASSERT_FALSE(deformer->Contacts().empty());
  for (std::size_t c = 1; c < copies.size(); ++c) {
    const std::vector<Vector3> before = copies[c - 1]->Mesh()->Vertices();
    const std::vector<Vector3> after = copies[c]->Mesh()->Vertices();
    const std::vector<Vector3> beforeNormals = copies[c - 1]->Mesh()->Normals();
    const std::vector<Vector3> afterNormals = copies[c]->Mesh()->Normals();
    for (const Contact& contact : deformer->Contacts()) {
      const auto i = static_cast<std::size_t>(contact.Index1);
      const auto j = static_cast<std::size_t>(contact.Index2);
      const std::string where = "join " + std::to_string(c) + " pair " + std::to_string(i) + "-" + std::to_string(j);
      // Index1 lies on the start ring and Index2 on the end ring of the same source mesh, so the
      // end vertex j of one copy meets the start vertex i of the next.
      ExpectNear(before[j], after[i], where);
      ExpectNear(beforeNormals[j], afterNormals[i], where + " normal");
    }
  }
}

TEST_F(DeformerTest, SeamPairsComeInVertexOrderWithEveryMatchOfTheDoubledColumn) {
  // 3 rings of 5 columns (the last on the first): start ring 0..4, end ring 10..14.
  VornEngine::Mesh* cylinder = Tube(false, 3, 4);
  const std::vector<Contact> contacts = MeshExtensions::FindContacts(*cylinder, Axis::Z, 0.999f);
  // Columns 0 and 4 share position and normal, so each of them pairs with both 10 and 14, while
  // columns 1 to 3 have one partner each: 2 * 2 + 3 = 7 pairs. The comparison is also one of
  // order, by Index1 and then Index2.
  const std::vector<Contact> expected{{0, 10}, {0, 14}, {1, 11}, {2, 12}, {3, 13}, {4, 10}, {4, 14}};
  EXPECT_EQ(contacts, expected);
  // A flat box pairs only vertices of the same side: the corners are doubled with other normals.
  EXPECT_EQ(MeshExtensions::FindContacts(*Tube(true, 3), Axis::Z, 0.999f).size(), 8u);
  EXPECT_FLOAT_EQ(MeshExtensions::GetSize(cylinder, Axis::Z), 2);
  // A missing mesh counts as size 1, not 0.
  EXPECT_FLOAT_EQ(MeshExtensions::GetSize(nullptr, Axis::X), 1);
}

TEST_F(DeformerTest, ShowingTheSourceDestroysTheCopiesAndHidingItRebuildsThem) {
  Deformer* deformer = MakeDeformer();
  int changes = 0;
  VornEngine::ScopedConnection connection =
      Deformer::OriginalMeshVisibilityChanged().Subscribe([&](Deformer*) { ++changes; });
  auto* renderer = deformer->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  deformer->SetIsOriginalMeshVisible(true);
  // No frame runs after the switch, so the copies must be gone within the call itself and not at
  // the end of the frame.
  EXPECT_TRUE(deformer->Segments().empty());
  EXPECT_EQ(deformer->SceneObject()->GetComponentsInChildren<Segment>(true).size(), 0u);
  EXPECT_TRUE(renderer->Enabled());
  // Setting the value it already has raises no event, so the count stays at 1.
  deformer->SetIsOriginalMeshVisible(true);
  EXPECT_EQ(changes, 1);
  deformer->SetIsOriginalMeshVisible(false);
  EXPECT_EQ(deformer->Segments().size(), 1u);
  EXPECT_FALSE(renderer->Enabled());
  EXPECT_EQ(changes, 2);
}

TEST_F(DeformerTest, AStateRoundTripRestoresPointsSettingsAndAxisAndRebuilds) {
  Deformer* deformer = MakeDeformer();
  const std::unique_ptr<Spline3::BaseSplineState> saved = deformer->GetState();
  SetPoints(*deformer, StraightPoints(7));
  deformer->SetAxis(Axis::X);
  // Seven points give four copies, so the state to be undone differs in points, settings, copies
  // and axis.
  ASSERT_EQ(deformer->Segments().size(), 4u);
  int refreshed = 0;
  VornEngine::ScopedConnection connection = Deformer::Refreshed().Subscribe([&](Deformer*) { ++refreshed; });
  deformer->SetState(*saved);
  ExpectNear(deformer->LocalControlPoints(), {{0, 0, -3}, {0, 0, -1}, {0, 0, 1}, {0, 0, 3}});
  EXPECT_EQ(deformer->Settings().size(), 4u);
  EXPECT_EQ(deformer->Axis(), Axis::Z);
  // Points, settings and axis are restored together and followed by a single rebuild, not one for
  // each value.
  EXPECT_EQ(refreshed, 1);
  ASSERT_EQ(deformer->Segments().size(), 1u);
  ExpectNear(deformer->Segments()[0]->Mesh()->Vertices(), deformer->Mesh()->Vertices());
  // Restoring must leave the inner curve closed to the picker, as it was after the first build.
  EXPECT_FALSE(deformer->SceneObject()->GetComponent<CatmullRomSpline>()->IsSelectable());
}

TEST_F(DeformerTest, APlainCurveStateThrowsATypeErrorAndChangesNothing) {
  Deformer* deformer = MakeDeformer();
  SetPoints(*deformer, StraightPoints(5));
  const std::vector<Segment*> copies = deformer->Segments();
  // The plain state differs from the deformer in point count and position, so a restore that
  // applied part of it before throwing would show up below. The type has to be checked before
  // anything is written.
  const Spline3::BaseSplineState plain({{1, 1, 1}}, {}, true, true);
  EXPECT_THROW(deformer->SetState(plain), VornEngine::InvalidCastException);
  ExpectNear(deformer->LocalControlPoints(), StraightPoints(5));
  // Comparing pointers shows that the very same copies are still there, not equal ones built anew.
  EXPECT_EQ(deformer->Segments(), copies);
}

TEST_F(DeformerTest, WithoutAMeshNothingIsBuiltAndTheSourceStaysVisible) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Empty");
  object->AddComponent<VornEngine::MeshFilter>();
  auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
  auto* deformer = object->AddComponent<Deformer>();
  Tick();
  // The first call takes the expected warning out of the log, and the second then proves that it
  // was given only once.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "no mesh to bend"));
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Warning), 0);
  EXPECT_TRUE(deformer->Segments().empty());
  EXPECT_TRUE(deformer->Contacts().empty());
  EXPECT_TRUE(renderer->Enabled());
}

TEST_F(DeformerTest, DestroyingTheDeformerRemovesItsCurveAndCopiesAndShowsTheSource) {
  Deformer* deformer = MakeDeformer();
  // The object is fetched first because the deformer must not be used once it is destroyed.
  // Destroy takes effect in the frame that Tick runs.
  VornEngine::SceneObject* object = deformer->SceneObject();
  int destroyed = 0;
  VornEngine::ScopedConnection connection = Deformer::Destroyed().Subscribe([&](Deformer*) { ++destroyed; });
  VornEngine::Object::Destroy(deformer);
  Tick();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(object->GetComponent<Spline3::BaseSpline>(), nullptr);
  EXPECT_EQ(object->GetComponent<Spline3::SplineRenderer>(), nullptr);
  EXPECT_EQ(object->Transform()->ChildCount(), 0) << "neither copies nor curve drawing are left";
  EXPECT_TRUE(object->GetComponent<VornEngine::MeshRenderer>()->Enabled());
  EXPECT_TRUE(object->GetComponent<VornEngine::MeshCollider>()->Enabled());
}

}  // namespace
}  // namespace Arbelt::MeshDeformer3::Tests

/*
 * Checks that moving an object's pivot, or baking its scale into its vertices, leaves the shape
 * where it was in world space. The harder tests start from one box under a turned and scaled
 * parent, record its world positions, run the operation and compare the positions again. They also
 * read the engine mesh without committing it themselves, so the operations have to write it as
 * well as the editable mesh. The fixture registers the types before each test and resets the log
 * sink after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/Log.h"
#include "platform/plykit/ObjectSpace.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/EngineTest.h"

namespace Plykit {
namespace {

using VornEngine::Quaternion;
using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A failed size check returns from this helper before the loop could read past the end of b; the
// calling test still goes on.
void ExpectNear(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) ExpectNear(a[k], b[k]);
}

class ObjectSpaceTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPlykitTypes();
  }
  void TearDown() override {
    Log::SetSink({});
    EngineTest::TearDown();
  }

  // A box off its pivot (FirstCorner) under a turned and scaled parent, itself turned and scaled.
  PolyMeshComponent* PlacedBox() {
    Transform* parent = SceneObject::Create("Parent")->Transform();
    parent->SetPosition({1, 2, 3});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    PolyMeshComponent* box = CreateShape(0, PivotLocation::FirstCorner);
    Transform* transform = box->Transform();
    // Parenting comes before the local values are set, so those values are measured from the
    // turned parent.
    transform->SetParent(parent, false);
    transform->SetLocalPosition({0.5f, 0, 0});
    transform->SetLocalRotation(Quaternion::Euler(30, 0, 10));
    transform->SetLocalScale({1, 3, 0.5f});
    return box;
  }
};

TEST_F(ObjectSpaceTests, CenterPivotKeepsWorldPositionsAndChildrenStayWithTheWrapper) {
  PolyMeshComponent* box = PlacedBox();
  Transform* transform = box->Transform();
  Transform* first = SceneObject::Create("First")->Transform();
  Transform* second = SceneObject::Create("Second")->Transform();
  first->SetParent(transform, false);
  second->SetParent(transform, false);
  first->SetLocalPosition({1, 1, 1});
  Vector3 firstWorld = first->Position();
  Quaternion firstRotation = first->Rotation();
  std::vector<Vector3> world = VertexPositionsInWorldSpace(*box);
  // The box runs from 0 to 1 on each axis of its own space, so its centre is (0.5, 0.5, 0.5). It
  // is taken to world space now, because the transform changes below.
  Vector3 expectedPivot = transform->TransformPoint({0.5f, 0.5f, 0.5f});

  // Children move with their transform, so they are taken off before the pivot moves and put back
  // from the recorded placements.
  std::vector<ChildPlacement> children = DetachChildren(*box->SceneObject());
  EXPECT_EQ(transform->ChildCount(), 0);
  CenterPivot(*box);
  ReattachChildren(*box->SceneObject(), children);

  ExpectNear(transform->Position(), expectedPivot);
  ExpectNear(VertexPositionsInWorldSpace(*box), world);
  ExpectNear(box->EngineMesh()->Bounds().center, {0, 0, 0});  // committed
  ASSERT_EQ(transform->ChildCount(), 2);
  EXPECT_EQ(transform->GetChild(0), first);
  EXPECT_EQ(transform->GetChild(1), second);
  ExpectNear(first->Position(), firstWorld);
  // A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(first->Rotation(), firstRotation)), 1, 1e-5f);
}

TEST_F(ObjectSpaceTests, CenterPivotOnVerticesUsesTheirDistinctMean) {
  PolyMeshComponent* box = PlacedBox();
  Transform* transform = box->Transform();
  std::vector<Vector3> world = VertexPositionsInWorldSpace(*box);
  // Vertices 0 and 1 of the -Z face, 0 repeated: the repeat must not pull the mean.
  std::vector<int> vertices = {0, 0, 1, 2};
  // Averaging in world space gives the same point as transforming the local mean, since a
  // transform keeps means.
  Vector3 expected = (world[0] + world[1] + world[2]) / 3.0f;
  CenterPivot(*box, vertices);
  ExpectNear(transform->Position(), expected);
  ExpectNear(VertexPositionsInWorldSpace(*box), world);
  EXPECT_EQ(box->EngineMesh()->Vertices(), box->Mesh().Positions());

  // The box has 24 vertices, so 24 is the first index out of range.
  EXPECT_THROW(CenterPivot(*box, {0, 24}), VornEngine::ArgumentOutOfRangeException);

  // A mesh of fewer than 3 vertices stays where it is.
  PolyMesh pair;
  pair.SetPositions({{1, 0, 0}, {3, 0, 0}});
  PolyMeshComponent* tiny = CreateMeshObject(std::move(pair), "Pair");
  // Were the pivot moved, it would land on the mean, (2, 0, 0).
  CenterPivot(*tiny, {0, 1});
  EXPECT_EQ(tiny->Transform()->Position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(tiny->Mesh().Positions()[0], (Vector3{1, 0, 0}));
}

TEST_F(ObjectSpaceTests, ZeroScaleLeavesTheObjectAloneWithAWarning) {
  PolyMeshComponent* box = CreateShape(0, PivotLocation::FirstCorner);
  // A scale of zero on y flattens the box, and no inverse exists to bring world positions back to
  // local ones.
  box->Transform()->SetLocalScale({1, 0, 1});
  std::vector<Vector3> positions = box->Mesh().Positions();
  CenterPivot(*box);
  ExpectLog(VornEngine::LogType::Warning, "zero scale");
  EXPECT_EQ(box->Transform()->Position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(box->Mesh().Positions(), positions);
}

TEST_F(ObjectSpaceTests, FreezeScaleBakesTheLocalScaleOnly) {
  PolyMeshComponent* box = PlacedBox();
  std::vector<Vector3> world = VertexPositionsInWorldSpace(*box);
  Quaternion rotation = box->Transform()->LocalRotation();
  FreezeScale(*box);
  // The parent's scale of 2 stays on the parent: only (1, 3, 0.5) goes into the vertices.
  EXPECT_EQ(box->Transform()->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(box->Transform()->LocalRotation(), rotation);
  ExpectNear(VertexPositionsInWorldSpace(*box), world);
  ExpectNear(box->Mesh().Positions()[2], {1, 3, 0});  // upper-right of the -Z face, scaled (1, 3, 0.5)
  EXPECT_EQ(box->EngineMesh()->Vertices(), box->Mesh().Positions());
}

}  // namespace
}  // namespace Plykit

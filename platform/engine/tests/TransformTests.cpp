// Transforms: parenting in both modes, sibling order, change flags, conversions and Euler read-back.

#include <gmock/gmock.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;

class TransformTest : public Tavrin::Testing::EngineTest {
 protected:
  Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = SceneObject::Create(name)->Transform();
    if (parent) t->SetParent(parent, false);
    return t;
  }
};

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValuesAsAsked) {
  Transform* parent = Make("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
  parent->SetLocalScale({2, 2, 2});

  Transform* staying = Make("staying");
  staying->SetLocalPosition({1, 2, 3});
  staying->SetParent(parent, true);
  EXPECT_EQ(staying->Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(staying->LossyScale(), (Vector3{1, 1, 1}));

  Transform* local = Make("local");
  local->SetLocalPosition({1, 0, 0});
  local->SetParent(parent, false);
  EXPECT_EQ(local->LocalPosition(), (Vector3{1, 0, 0}));
  // +90 degrees about y turns +x into -z; scale 2 doubles it.
  EXPECT_EQ(local->Position(), (Vector3{10, 0, -2}));
}

TEST_F(TransformTest, ParentInsideOwnSubtreeIsRefused) {
  Transform* a = Make("a");
  Transform* b = Make("b", a);
  EXPECT_THROW(a->SetParent(b, false), ArgumentException);
  EXPECT_THROW(a->SetParent(a, false), ArgumentException);
  EXPECT_EQ(b->Parent(), a);
}

TEST_F(TransformTest, SiblingIndexIsClampedAndMaxMeansLast) {
  Transform* parent = Make("p");
  Transform* a = Make("a", parent);
  Transform* b = Make("b", parent);
  Transform* c = Make("c", parent);
  struct Case {
    int requested;
    int expected;
  };
  for (Case k : {Case{-5, 0}, Case{1, 1}, Case{99, 2}, Case{2147483647, 2}}) {
    a->SetSiblingIndex(k.requested);
    EXPECT_EQ(a->GetSiblingIndex(), k.expected) << k.requested;
  }
  c->SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0), c);
  EXPECT_EQ(parent->Find("b"), b);
  EXPECT_EQ(parent->Find("nope"), nullptr);
  EXPECT_THROW(parent->GetChild(3), ArgumentOutOfRangeException);
}

TEST_F(TransformTest, ChangesMarkTheTransformAndItsDescendants) {
  Transform* root = Make("root");
  Transform* child = Make("child", root);
  Transform* grandchild = Make("grandchild", child);
  Transform* other = Make("other");
  EXPECT_TRUE(grandchild->HasChanged()) << "a new transform starts changed";
  for (Transform* t : {root, child, grandchild, other}) t->SetHasChanged(false);

  root->SetLocalScale({2, 2, 2});
  EXPECT_TRUE(child->HasChanged());
  EXPECT_TRUE(grandchild->HasChanged());
  EXPECT_FALSE(other->HasChanged());

  for (Transform* t : {root, child, grandchild}) t->SetHasChanged(false);
  child->SetParent(other, true);
  EXPECT_TRUE(grandchild->HasChanged());
  EXPECT_FALSE(root->HasChanged());
}

TEST_F(TransformTest, ConversionsRoundTrip) {
  Transform* parent = Make("p");
  parent->SetLocalPosition({1, 2, 3});
  parent->SetLocalRotation(Quaternion::Euler({30, 45, 60}));
  parent->SetLocalScale({1, 2, 3});
  Transform* child = Make("c", parent);
  child->SetLocalPosition({-1, 0.5f, 2});
  child->SetLocalRotation(Quaternion::Euler({10, 0, 20}));

  Vector3 point{0.25f, -4, 7};
  EXPECT_EQ(child->InverseTransformPoint(child->TransformPoint(point)), point);
  EXPECT_EQ(child->InverseTransformVector(child->TransformVector(point)), point);
  EXPECT_EQ(child->InverseTransformDirection(child->TransformDirection(point)), point);
  EXPECT_EQ(child->TransformPoint(point), child->LocalToWorldMatrix().MultiplyPoint3x4(point));
  EXPECT_EQ(child->WorldToLocalMatrix().MultiplyPoint3x4(child->TransformPoint(point)), point);

  child->SetPosition({5, 5, 5});
  EXPECT_EQ(child->Position(), (Vector3{5, 5, 5}));
  Quaternion world = Quaternion::Euler({0, 0, 90});
  child->SetRotation(world);
  EXPECT_TRUE(child->Rotation() == world);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
  Transform* t = Make("t");
  t->SetLocalEulerAngles({-90, 0, 0});
  Vector3 euler = t->LocalEulerAngles();
  EXPECT_NEAR(euler.x, 270.0f, 1e-3f);
  for (float component : {euler.x, euler.y, euler.z}) {
    EXPECT_GE(component, 0.0f);
    EXPECT_LT(component, 360.0f);
  }
}

TEST_F(TransformTest, DirectionsAndLookAt) {
  Transform* t = Make("t");
  t->SetRotation(Quaternion::Euler({0, 90, 0}));
  EXPECT_EQ(t->Forward(), (Vector3{1, 0, 0}));
  EXPECT_EQ(t->Right(), (Vector3{0, 0, -1}));
  EXPECT_EQ(t->Up(), (Vector3{0, 1, 0}));

  t->SetPosition({0, 0, 0});
  t->LookAt({0, 0, -5});
  EXPECT_EQ(t->Forward(), (Vector3{0, 0, -1}));
  t->LookAt({0, 10, 0});  // straight up: parallel to the up vector, still a defined rotation
  EXPECT_EQ(t->Forward(), (Vector3{0, 1, 0}));
}

}  // namespace

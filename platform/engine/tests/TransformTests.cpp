// Transforms: parenting in both modes, sibling order, change flags, conversions and Euler read-back.

#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;

// Every world value of a transform, bit for bit.
std::vector<std::uint32_t> WorldBits(const Transform& t) {
  // The list holds 45 values: 13 from the vectors and the rotation, 32 from the two matrices.
  // Comparing bits is stricter than the vectors' own ==, which accepts small differences. The
  // cache tests also call this just to have the world values read, and then drop the result.
  std::vector<std::uint32_t> bits;
  auto add = [&](std::initializer_list<float> values) {
    for (float v : values) bits.push_back(std::bit_cast<std::uint32_t>(v));
  };
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  const Vector3 scale = t.LossyScale();
  const Vector3 forward = t.Forward();
  add({position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w, scale.x, scale.y, scale.z,
       forward.x, forward.y, forward.z});
  for (const Matrix4x4& m : {t.LocalToWorldMatrix(), t.WorldToLocalMatrix()})
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) add({m(row, column)});
  return bits;
}

class TransformTest : public Tavrin::Testing::EngineTest {
 protected:
  // With false the new object keeps its local values under the parent, so the local setters a test
  // calls afterwards place it relative to that parent.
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
  // To stay in place the local values must be solved again: the offset from the parent is (-9, 2,
  // 3), turned back by 90 degrees (-3, 2, -9), halved (-1.5, 1, -4.5). The local scale becomes
  // 0.5, which times 2 gives the world scale of 1.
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
  // A transform under its own descendant, or under itself, would close a loop with no root to
  // compute world values from. The refusal must also leave the tree as it was, which is why b's
  // parent is read afterwards.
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
  // Three children make 0 to 2 the valid range. Each case starts from the order the last one left:
  // a goes first, then between b and c, then last, and stays last for the largest int, which must
  // not overflow on its way to the clamp.
  for (Case k : {Case{-5, 0}, Case{1, 1}, Case{99, 2}, Case{2147483647, 2}}) {
    a->SetSiblingIndex(k.requested);
    EXPECT_EQ(a->GetSiblingIndex(), k.expected) << k.requested;
  }
  // The order is b, c, a before this call and c, b, a after it.
  c->SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0), c);
  EXPECT_EQ(parent->Find("b"), b);
  // A name that is not found gives null, while an index past the end throws.
  EXPECT_EQ(parent->Find("nope"), nullptr);
  EXPECT_THROW(parent->GetChild(3), ArgumentOutOfRangeException);
}

TEST_F(TransformTest, ChangesMarkTheTransformAndItsDescendants) {
  Transform* root = Make("root");
  Transform* child = Make("child", root);
  Transform* grandchild = Make("grandchild", child);
  Transform* other = Make("other");
  EXPECT_TRUE(grandchild->HasChanged()) << "a new transform starts changed";
  // The flag stays up until it is cleared, and new transforms start with it up, so without this
  // the checks below would pass whatever SetLocalScale did.
  for (Transform* t : {root, child, grandchild, other}) t->SetHasChanged(false);

  root->SetLocalScale({2, 2, 2});
  EXPECT_TRUE(child->HasChanged());
  EXPECT_TRUE(grandchild->HasChanged());
  EXPECT_FALSE(other->HasChanged());

  for (Transform* t : {root, child, grandchild}) t->SetHasChanged(false);
  // Moving under another parent raises the flag below child even though world placement is kept.
  // It spreads downwards only: the old parent stays unmarked.
  child->SetParent(other, true);
  EXPECT_TRUE(grandchild->HasChanged());
  EXPECT_FALSE(root->HasChanged());
}

TEST_F(TransformTest, ConversionsRoundTrip) {
  Transform* parent = Make("p");
  parent->SetLocalPosition({1, 2, 3});
  parent->SetLocalRotation(Quaternion::Euler({30, 45, 60}));
  // Unequal scale above a turned child shears the child's space, which no single position,
  // rotation and scale can describe. The round trips and the matrices must agree even then.
  parent->SetLocalScale({1, 2, 3});
  Transform* child = Make("c", parent);
  child->SetLocalPosition({-1, 0.5f, 2});
  child->SetLocalRotation(Quaternion::Euler({10, 0, 20}));

  Vector3 point{0.25f, -4, 7};
  // Vector3's == allows a difference of just under 1e-5, which absorbs the rounding of going there
  // and back.
  EXPECT_EQ(child->InverseTransformPoint(child->TransformPoint(point)), point);
  EXPECT_EQ(child->InverseTransformVector(child->TransformVector(point)), point);
  EXPECT_EQ(child->InverseTransformDirection(child->TransformDirection(point)), point);
  EXPECT_EQ(child->TransformPoint(point), child->LocalToWorldMatrix().MultiplyPoint3x4(point));
  EXPECT_EQ(child->WorldToLocalMatrix().MultiplyPoint3x4(child->TransformPoint(point)), point);

  // The world setters have to work back through the parent's turn and unequal scale to find local
  // values that give the requested result.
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
  // -90 reads back as -90 + 360 = 270. At this pitch y and z turn about the same line, so their
  // split is not unique and only their range is checked.
  EXPECT_NEAR(euler.x, 270.0f, 1e-3f);
  for (float component : {euler.x, euler.y, euler.z}) {
    EXPECT_GE(component, 0.0f);
    EXPECT_LT(component, 360.0f);
  }
}

TEST_F(TransformTest, DirectionsAndLookAt) {
  Transform* t = Make("t");
  t->SetRotation(Quaternion::Euler({0, 90, 0}));
  // A turn of +90 about y takes +z to +x and +x to -z, and leaves y alone.
  EXPECT_EQ(t->Forward(), (Vector3{1, 0, 0}));
  EXPECT_EQ(t->Right(), (Vector3{0, 0, -1}));
  EXPECT_EQ(t->Up(), (Vector3{0, 1, 0}));

  // From the origin, the point looked at is also the direction, so Forward must be that point
  // normalised.
  t->SetPosition({0, 0, 0});
  t->LookAt({0, 0, -5});
  EXPECT_EQ(t->Forward(), (Vector3{0, 0, -1}));
  t->LookAt({0, 10, 0});  // straight up: parallel to the up vector, still a defined rotation
  EXPECT_EQ(t->Forward(), (Vector3{0, 1, 0}));
}

// World values are kept between reads. A tree whose values were read before a change must answer afterwards exactly
// as a twin that was never read before it.
struct Chain {
  // The three hang in one line, so a change to root has to pass mid to reach leaf.
  Transform* root;
  Transform* mid;
  Transform* leaf;
  Transform* other;  // a second root to move things under
};

class TransformCacheTest : public TransformTest {
 protected:
  Chain MakeChain() {
    // mid and leaf start null because each needs its parent made first. Every call uses the same
    // numbers, so two chains are equal bit for bit until one is changed. The turns and unequal
    // scales make a stale or differently computed value show up in the bits.
    Chain c{Make("root"), nullptr, nullptr, Make("other")};
    c.root->SetLocalPosition({1, 2, 3});
    c.root->SetLocalRotation(Quaternion::Euler({30, 45, 60}));
    c.root->SetLocalScale({1, 2, 3});
    c.mid = Make("mid", c.root);
    c.mid->SetLocalPosition({-1, 0.5f, 2});
    c.mid->SetLocalRotation(Quaternion::Euler({10, 0, 20}));
    c.mid->SetLocalScale({0.5f, 0.5f, 4});
    c.leaf = Make("leaf", c.mid);
    c.leaf->SetLocalPosition({0.3f, -7, 1});
    c.other->SetLocalPosition({-4, 9, 0.25f});
    c.other->SetLocalRotation(Quaternion::Euler({0, 80, 5}));
    c.other->SetLocalScale({3, 0.25f, 1});
    return c;
  }
};

TEST_F(TransformCacheTest, ChangesAboveReachValuesReadBefore) {
  // Each change is a function so that the same steps can be run on both twins. Between them they
  // cover local setters, assignment, world setters and new parents, at the root, the middle and
  // the leaf.
  const std::vector<std::pair<const char*, std::function<void(Chain&)>>> changes = {
      {"root moves", [](Chain& c) { c.root->SetLocalPosition({7, -1, 2}); }},
      {"root turns", [](Chain& c) { c.root->SetLocalRotation(Quaternion::Euler({0, 0, 33})); }},
      {"root scales", [](Chain& c) { c.root->SetLocalScale({2, 2, 0.5f}); }},
      {"root takes another's placement", [](Chain& c) { *c.root = *c.other; }},
      {"mid placed in world", [](Chain& c) { c.mid->SetPositionAndRotation({5, 5, 5}, Quaternion::Euler({1, 2, 3})); }},
      {"mid moves, keeping its world", [](Chain& c) { c.mid->SetParent(c.other, true); }},
      {"mid moves, keeping its locals", [](Chain& c) { c.mid->SetParent(c.other, false); }},
      {"mid becomes a root", [](Chain& c) { c.mid->SetParent(nullptr, false); }},
      {"leaf moves up", [](Chain& c) { c.leaf->SetParent(c.root, false); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Chain read = MakeChain();
    // These reads must come before the change: they give the read chain old values that it could
    // wrongly go on returning.
    const std::vector<std::uint32_t> before = WorldBits(*read.leaf);
    WorldBits(*read.mid);
    // This twin is changed before any WorldBits call on it, so its answers are worked out from the
    // new state and serve as the expected ones.
    Chain unread = MakeChain();
    change(read);
    change(unread);
    // A difference in the last bit is enough here, which matters for the row that keeps mid's
    // world placement.
    EXPECT_NE(WorldBits(*read.leaf), before) << "the change must move the leaf for this to test anything";
    EXPECT_EQ(WorldBits(*read.leaf), WorldBits(*unread.leaf));
    EXPECT_EQ(WorldBits(*read.mid), WorldBits(*unread.mid));
  }
}

// Copies are linked into their new parent directly, not through SetParent.
TEST_F(TransformCacheTest, CopiesUnderAParentAnswerForTheirNewPlace) {
  Chain source = MakeChain();
  // Reading the source first means there are kept world values at the time of the copy. A copy
  // that took them over would answer for the source's place.
  WorldBits(*source.leaf);
  Transform* copy = Object::Instantiate(source.root->SceneObject(), source.other, false)->Transform();
  // Going down two first children from the copied root passes mid and reaches leaf.
  Transform* copyLeaf = copy->GetChild(0)->GetChild(0);

  Chain unread = MakeChain();
  // Passing false here matches the false given to Instantiate: both keep the local values under
  // the new parent, so the two leaves must agree bit for bit.
  unread.root->SetParent(unread.other, false);
  EXPECT_EQ(WorldBits(*copyLeaf), WorldBits(*unread.leaf));
  EXPECT_EQ(WorldBits(*source.leaf), WorldBits(*MakeChain().leaf)) << "the original stays where it was";
}

}  // namespace

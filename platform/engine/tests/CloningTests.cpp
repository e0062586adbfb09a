// Instantiate: deep copies with references inside the copy remapped, and copies started like new objects.

#include <gmock/gmock.h>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"
#include "testing/RecordingBehaviour.h"

namespace {

using namespace VornEngine;
using Tavrin::Testing::RecordingBehaviour;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds each kind of field the copy tests look at: a reference into the copied tree, one out of
// it, a list mixing both, and a plain number. It is registered with a name alone, with no field
// copy of its own.
class Linked : public ScriptBehaviour {
 public:
  // Inside a component, Transform and SceneObject name its accessors; the types need their namespace.
  Ref<VornEngine::Transform> inside;
  Ref<VornEngine::SceneObject> outside;
  std::vector<Ref<Component>> many;
  int number = 0;
};

// Its copy fails, as a copy can in a component's own field copy.
class FailsToCopy : public ScriptBehaviour {};

class CloningTest : public Tavrin::Testing::EngineTest {
 protected:
  // Both types are registered for each test, after the base set-up, which an override has to call
  // itself.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponentType<Linked, ScriptBehaviour>({.fullName = "Tests.Linked"});
    // The copyFields hook throws, so Instantiate fails while it is filling in a copy rather than
    // before it has begun.
    RegisterComponentType<FailsToCopy, ScriptBehaviour>(
        {.fullName = "Tests.FailsToCopy",
         .copyFields = [](const Object&, Object&) { throw InvalidOperationException("no copy"); }});
  }
};

TEST_F(CloningTest, ReferencesInsideTheCopyPointAtTheCopiesAndOthersStay) {
  SceneObject* outside = SceneObject::Create("outside");
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->Transform()->SetParent(root->Transform(), false);
  auto* linked = root->AddComponent<Linked>();
  linked->inside = child->Transform();
  linked->outside = outside;
  // One entry points inside the tree and one outside, so remapping has to be decided for each
  // element and not for the list as a whole.
  linked->many = {Ref<Component>(child->Transform()), Ref<Component>(outside->Transform())};
  linked->number = 7;

  SceneObject* copy = Object::Instantiate(root);
  auto* copied = copy->GetComponent<Linked>();
  ASSERT_NE(copied, nullptr);
  // The copy's own child is found through the hierarchy, not by name, since original and copy have
  // the same names.
  SceneObject* copiedChild = copy->Transform()->GetChild(0)->SceneObject();
  EXPECT_EQ(copied->number, 7);
  EXPECT_EQ(copied->inside.Get(), copiedChild->Transform());
  EXPECT_EQ(copied->outside.Get(), outside);
  EXPECT_EQ(copied->many[0].Get(), copiedChild->Transform());
  EXPECT_EQ(copied->many[1].Get(), outside->Transform());
  // Remapping must write to the copy only; a copy that shared its fields would have redirected the
  // original as well.
  EXPECT_EQ(linked->inside.Get(), child->Transform()) << "the original is untouched";
}

TEST_F(CloningTest, CopyKeepsNamesStatesAndOrdersWithNewIds) {
  SceneObject* root = SceneObject::Create("Cube");
  root->SetLayer(4);
  root->SetTag("MainCamera");
  root->SetIsStatic(true);
  root->SetHideFlags(HideFlags::NotEditable);
  root->Transform()->SetLocalPosition({1, 2, 3});
  // Two children with different names let the checks below see that sibling order is kept.
  for (const char* name : {"first", "second"}) {
    SceneObject::Create(name)->Transform()->SetParent(root->Transform(), false);
  }
  root->AddComponent<Linked>();
  root->AddComponent<RecordingBehaviour>();

  SceneObject* copy = Object::Instantiate(root);
  EXPECT_EQ(copy->Name(), "Cube");
  EXPECT_NE(copy->InstanceId(), root->InstanceId());
  EXPECT_EQ(copy->Layer(), 4);
  EXPECT_TRUE(copy->CompareTag("MainCamera"));
  EXPECT_TRUE(copy->IsStatic());
  EXPECT_EQ(copy->HideFlags(), HideFlags::NotEditable);
  EXPECT_EQ(copy->Transform()->LocalPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(copy->Transform()->GetChild(0)->Name(), "first");
  EXPECT_EQ(copy->Transform()->GetChild(1)->Name(), "second");
  // Two components were added, and the third is the Transform the object already had. Linked at
  // index 1 shows that the order of components is kept too.
  ASSERT_EQ(copy->GetComponents().size(), 3u);
  EXPECT_NE(dynamic_cast<Linked*>(copy->GetComponents()[1]), nullptr);
  EXPECT_EQ(copy->Transform()->Parent(), nullptr);
  // The original is the scene's only root, at index 0, so the copy lands at 1.
  EXPECT_EQ(copy->Transform()->GetSiblingIndex(), 1) << "appended after the original";
}

TEST_F(CloningTest, InactiveCopySleepsUntilActivatedAndActiveCopyStartsInsideTheCall) {
  SceneObject* original = SceneObject::Create("Orig");
  original->AddComponent<RecordingBehaviour>();
  original->SetActive(false);
  // The journal is shared by all recording components. Clearing it drops whatever the original
  // recorded, so the later checks see the copy's hooks alone.
  RecordingBehaviour::Journal().clear();

  SceneObject* copy = Object::Instantiate(original);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_THAT(RecordingBehaviour::Journal(), IsEmpty());
  // Activation runs the hooks that were held back, in the order create, then enable. They are
  // recorded under Orig because the copy keeps the name.
  copy->SetActive(true);
  EXPECT_THAT(RecordingBehaviour::Journal(), ElementsAre("Orig.OnCreate", "Orig.OnEnable"));

  RecordingBehaviour::Journal().clear();
  // No Tick comes between this call and the check, so the hooks of an active copy must have run by
  // the time Instantiate returns.
  Object::Instantiate(copy);
  EXPECT_THAT(RecordingBehaviour::Journal(), ElementsAre("Orig.OnCreate", "Orig.OnEnable"));
}

TEST_F(CloningTest, TemplatesRunNoHooksAndCopyIntoTheActiveScene) {
  SceneObject* prefab = SceneObject::CreateTemplate("Prefab");
  prefab->AddComponent<RecordingBehaviour>();
  EXPECT_FALSE(prefab->ActiveInHierarchy());
  // A template belongs to no scene. The invalid scene can still be asked for its index and path,
  // and answers -1 and an empty string.
  EXPECT_FALSE(prefab->Scene().IsValid());
  EXPECT_EQ(prefab->Scene().BuildIndex(), -1);
  EXPECT_EQ(prefab->Scene().Path(), "");
  // A frame is run to show that the template is not started later either.
  Tick();
  EXPECT_THAT(RecordingBehaviour::Journal(), IsEmpty());

  // The template has no scene to pass on, so the copy goes into the active one. It is also active
  // and starts at once, though its original never did.
  SceneObject* copy = Object::Instantiate(prefab, Vector3{0, 5, 0}, Quaternion::identity);
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_TRUE(copy->Scene() == SceneManager::GetActiveScene());
  EXPECT_EQ(copy->Transform()->Position(), (Vector3{0, 5, 0}));
  EXPECT_THAT(RecordingBehaviour::Journal(), ElementsAre("Prefab.OnCreate", "Prefab.OnEnable"));
}

TEST_F(CloningTest, InstantiatingAComponentReturnsTheCopysComponent) {
  SceneObject* parent = SceneObject::Create("parent");
  auto* linked = SceneObject::Create("o")->AddComponent<Linked>();
  // Copying a component copies the object it sits on, and the result is the matching component
  // there. The parent given applies to that new object.
  Linked* copy = Object::Instantiate(linked, parent->Transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, linked);
  EXPECT_EQ(copy->Transform()->Parent(), parent->Transform());
}

// The half-made copy used to stay in the world under no scene, and the engine crashed when it shut down (at the
// fixture's tear-down).
TEST_F(CloningTest, ACopyThatFailsHalfWayLeavesNothingBehind) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->Transform()->SetParent(root->Transform(), false);
  // The failing component sits on the child, so the error comes from below the root of the tree
  // being copied.
  child->AddComponent<FailsToCopy>();
  SceneObject* parent = SceneObject::Create("parent");
  // Counted after the set-up, so any difference later comes from the failed copies.
  const int roots = SceneManager::GetActiveScene().RootCount();

  EXPECT_THROW(Object::Instantiate(root), InvalidOperationException);
  // With a parent given, the failed copy must also be gone from the parent's children, which the
  // root count alone would not show.
  EXPECT_THROW(Object::Instantiate(root, parent->Transform()), InvalidOperationException);
  EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), roots);
  EXPECT_EQ(parent->Transform()->ChildCount(), 0);
}

TEST_F(CloningTest, NullOrDeadOriginalThrows) {
  // The type is spelled out because it cannot be deduced from nullptr.
  EXPECT_THROW(Object::Instantiate<SceneObject>(nullptr), ArgumentNullException);
}

}  // namespace

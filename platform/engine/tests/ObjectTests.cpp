// Handles, ids, components on objects, lookups, messages, hide flags, tags and layers.

#include <gmock/gmock.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Find.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tags.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"
#include "testing/RecordingBehaviour.h"

namespace {

using namespace VornEngine;
using Tavrin::Testing::RecordingBehaviour;
using ::testing::ElementsAre;

class Marker : public ScriptBehaviour {
 public:
  int value = 0;
};
// Lets the lookups show that a search for Marker also finds components of a derived type.
class DerivedMarker : public Marker {};
// Nothing in the class itself limits it to one per object. That rule is the singleInstance fact
// given in SetUp, just as NeedsCompanion gets its Companion from requiredComponents there.
class Single : public ScriptBehaviour {};
class Companion : public ScriptBehaviour {};
class NeedsCompanion : public ScriptBehaviour {};
// SetUp must not register this type: AddComponentByTypeFollowsTheTypeFacts needs it to be unknown
// so that adding it throws.
class Unregistered : public ScriptBehaviour {};
class Messaged : public ScriptBehaviour {
 public:
  // An ordinary method that overrides nothing; a message reaches it only through the handler that
  // SetUp registers under the name "Ping".
  void Ping() { ++pings; }
  int pings = 0;
};

class ObjectTest : public Tavrin::Testing::EngineTest {
 protected:
  // Runs before each test, so the same facts may be registered again and again. That works because
  // equal facts are accepted; TypeFactsAreRegisteredOnceAndConflictsThrow covers this and the
  // exception for facts that differ.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponentType<Marker, ScriptBehaviour>({.fullName = "Tests.Marker"});
    RegisterComponentType<DerivedMarker, Marker>({.fullName = "Tests.DerivedMarker"});
    RegisterComponentType<Single, ScriptBehaviour>({.fullName = "Tests.Single", .singleInstance = true});
    RegisterComponentType<Companion, ScriptBehaviour>({.fullName = "Tests.Companion"});
    RegisterComponentType<NeedsCompanion, ScriptBehaviour>(
        {.fullName = "Tests.NeedsCompanion", .requiredComponents = {typeid(Companion)}});
    RegisterComponentType<Messaged, ScriptBehaviour>(
        {.fullName = "Tests.Messaged", .messages = {{"Ping", MessageHandler(&Messaged::Ping)}}});
  }
};

TEST_F(ObjectTest, RefsReadNullAfterEitherDestructionAndThrowOnAccess) {
  Ref<SceneObject> deferred = SceneObject::Create("a");
  Ref<SceneObject> immediate = SceneObject::Create("b");
  // Taken while the object is alive, because going through the Ref after the destruction would
  // throw.
  Ref<Component> component = immediate->Transform();
  Object::Destroy(deferred.Get());
  Object::DestroyImmediate(immediate.Get());
  // Destroy only queues the object, and this tick carries it out. The object destroyed immediately
  // is gone before the tick.
  Tick();
  for (const Ref<SceneObject>* ref : {&deferred, &immediate}) {
    EXPECT_FALSE(*ref);
    EXPECT_TRUE(*ref == nullptr);
    EXPECT_EQ(ref->Get(), nullptr);
    // Get hands out null for a dead object, but access through the arrow throws, so a stale handle
    // cannot lead to a read of freed memory.
    EXPECT_THROW((void)(*ref)->Name(), MissingReferenceException);
  }
  EXPECT_FALSE(component) << "the components of a destroyed object die with it";
}

TEST_F(ObjectTest, RefsCompareByIdentityAndHashByIdEvenAfterDeath) {
  SceneObject* a = SceneObject::Create("same");
  SceneObject* b = SceneObject::Create("same");
  Ref<SceneObject> ra = a, ra2 = a, rb = b;
  EXPECT_TRUE(ra == ra2);
  // Both objects are named "same"; identity decides, not the name.
  EXPECT_FALSE(ra == rb);
  Ref<Object> asBase = ra;
  // Converting to a Ref of the base type still leads to the same object.
  EXPECT_EQ(asBase.Get(), static_cast<Object*>(a));

  std::unordered_set<Ref<SceneObject>> set{ra, rb};
  Object::DestroyImmediate(a);
  // The Ref keeps its id after the object dies, so its hash does not change and the entry stays in
  // the bucket where it was stored. Hashing the pointer that Get returns would lose it, as that
  // becomes null.
  EXPECT_EQ(set.count(ra2), 1u) << "a set keyed by Ref still finds a dead entry";
  EXPECT_EQ(set.count(rb), 1u);
  EXPECT_EQ(std::hash<Ref<SceneObject>>()(ra), std::hash<int>()(ra.InstanceId()));
  EXPECT_TRUE(ra == Ref<SceneObject>()) << "a dead Ref equals an empty one, as it equals nullptr";
}

TEST_F(ObjectTest, IdsAreNegativeUniqueAndCountDown) {
  SceneObject* first = SceneObject::Create();
  SceneObject* second = SceneObject::Create();
  EXPECT_LT(first->InstanceId(), 0);
  // Compared with less-than and not with an exact step, because other engine objects take ids as
  // well; the transform has one of its own, as the next check shows.
  EXPECT_LT(second->InstanceId(), first->InstanceId());
  EXPECT_NE(first->Transform()->InstanceId(), first->InstanceId());
  int dead = first->InstanceId();
  Object::DestroyImmediate(first);
  // Refs to the dead object still report its id and hash by it, so giving the id to a new object
  // would mix up the two.
  EXPECT_NE(SceneObject::Create()->InstanceId(), dead);
}

TEST_F(ObjectTest, AddComponentByTypeFollowsTheTypeFacts) {
  SceneObject* object = SceneObject::Create("o");
  EXPECT_NE(object->AddComponent(typeid(Marker)), nullptr);
  EXPECT_EQ(object->AddComponent<Transform>(), object->Transform()) << "a transform type gives the object's own";

  EXPECT_NE(object->AddComponent<Single>(), nullptr);
  // A second instance is refused with null and a warning, not with an exception, so callers have
  // to check the result.
  EXPECT_EQ(object->AddComponent<Single>(), nullptr);
  ExpectLog(LogType::Warning, "only one");

  auto* needs = object->AddComponent<NeedsCompanion>();
  ASSERT_NE(needs, nullptr);
  auto components = object->GetComponents();
  // Transform, Marker, Single, Companion and NeedsCompanion. Asking for a Transform and the
  // refused second Single added nothing, which is why the companion is at index 3.
  ASSERT_EQ(components.size(), 5u);
  EXPECT_EQ(components[0], object->Transform());
  EXPECT_NE(dynamic_cast<Companion*>(components[3]), nullptr) << "the companion is added first";
  EXPECT_EQ(components[4], needs);

  EXPECT_THROW(object->AddComponent<Unregistered>(), InvalidOperationException);
}

TEST_F(ObjectTest, GetComponentMatchesDerivedTypesInAttachOrder) {
  SceneObject* object = SceneObject::Create("o");
  auto* derived = object->AddComponent<DerivedMarker>();
  auto* plain = object->AddComponent<Marker>();
  // The derived component was attached first and wins, even though another one matches the type
  // exactly.
  EXPECT_EQ(object->GetComponent<Marker>(), derived);
  EXPECT_EQ(object->GetComponent(typeid(Marker)), derived);
  EXPECT_THAT(object->GetComponents<Marker>(), ElementsAre(derived, plain));
  EXPECT_EQ(object->GetComponent<Single>(), nullptr);
}

TEST_F(ObjectTest, ChildLookupsArePreOrderAndSkipInactiveUnlessAsked) {
  //   root
  //   ├── a (inactive)
  //   │   └── a1
  //   └── b
  SceneObject* root = SceneObject::Create("root");
  SceneObject* a = SceneObject::Create("a");
  SceneObject* a1 = SceneObject::Create("a1");
  SceneObject* b = SceneObject::Create("b");
  a->Transform()->SetParent(root->Transform(), false);
  a1->Transform()->SetParent(a->Transform(), false);
  b->Transform()->SetParent(root->Transform(), false);
  Marker* ma1 = a1->AddComponent<Marker>();
  Marker* mb = b->AddComponent<Marker>();
  // Only a is switched off, but a1 below it counts as inactive too, although its own flag was not
  // touched.
  a->SetActive(false);

  EXPECT_EQ(root->GetComponentInChildren<Marker>(), mb);
  // Pre-order visits root, a, a1 and then b, so the deeper a1 comes before b, which sits closer to
  // the root.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma1);
  EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(ma1, mb));

  // Added only now, so that the lookups above have nothing but the markers of descendants to find.
  Marker* mroot = root->AddComponent<Marker>();
  EXPECT_EQ(b->GetComponentInParent<Marker>(), mb);
  // The search upwards starts at the object itself; the second flag leaves that object out, so the
  // marker on root is found instead of b's own.
  EXPECT_EQ(b->GetComponentInParent<Marker>(false, true), mroot);
  EXPECT_EQ(a1->GetComponentInParent<Marker>(), mroot) << "inactive objects are passed over";
  EXPECT_EQ(a1->GetComponentInParent<Marker>(true), ma1);
}

TEST_F(ObjectTest, FindLooksInCreationOrder) {
  Marker* first = SceneObject::Create("1")->AddComponent<Marker>();
  SceneObject* hidden = SceneObject::Create("2");
  Marker* second = hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  Marker* third = SceneObject::Create("3")->AddComponent<Marker>();
  // A template stays out of the ordinary lookups even when inactive objects are asked for. Only
  // FindAllIncludingTemplates counts it, which makes four.
  SceneObject::CreateTemplate("t")->AddComponent<Marker>();

  EXPECT_EQ(FindFirst<Marker>(), first);
  EXPECT_THAT(FindAll<Marker>(), ElementsAre(first, third));
  EXPECT_THAT(FindAll<Marker>(true), ElementsAre(first, second, third));
  EXPECT_EQ(FindAllIncludingTemplates<Marker>().size(), 4u);
  EXPECT_EQ(SceneObject::Find("3"), third->SceneObject());
  EXPECT_EQ(SceneObject::Find("2"), nullptr) << "Find looks only at active objects";
}

TEST_F(ObjectTest, ADelayedDestroyWaitsForItsGameTimeAndADestroyByHandDropsIt) {
  Ref<SceneObject> delayed = SceneObject::Create("delayed");
  Ref<SceneObject> byHand = SceneObject::Create("by hand");
  Object::Destroy(delayed.Get(), 0.1f);
  Object::Destroy(byHand.Get(), 0.1f);
  Tick(0.05f);
  ASSERT_TRUE(delayed);
  // Waiting for a delay is not yet being queued; the flag turns true only once the destruction is
  // due.
  EXPECT_FALSE(delayed->IsDestroyQueued());
  // The delayed destroy of this object is still pending at this point. When its time comes, the
  // object is long gone, and the leftover request must do nothing.
  Object::DestroyImmediate(byHand.Get());
  Tick(0.04f);
  EXPECT_TRUE(delayed) << "0.09 s of the 0.1 have passed";
  // Brings the total to 0.05 + 0.04 + 0.02 = 0.11 s, past the delay of both objects.
  Tick(0.02f);
  EXPECT_FALSE(delayed);

  Ref<SceneObject> now = SceneObject::Create("now");
  // A delay of 0 acts like no delay: the object is queued at once and goes with the next tick.
  Object::Destroy(now.Get(), 0.0f);
  EXPECT_TRUE(now->IsDestroyQueued());
  Tick();
  EXPECT_FALSE(now);
}

TEST_F(ObjectTest, ADestroyedTemplateLeavesTheListOfTemplates) {
  SceneObject* kept = SceneObject::CreateTemplate("kept");
  SceneObject* gone = SceneObject::CreateTemplate("gone");
  SceneObject* later = SceneObject::CreateTemplate("later");
  // A template made alone and then put under another goes with it.
  SceneObject* part = SceneObject::CreateTemplate("part");
  part->Transform()->SetParent(gone->Transform(), false);
  Object::DestroyImmediate(gone);
  // This one takes the queued way and gone the immediate one, so both paths are checked for
  // removal from the list; the queued one needs the tick below.
  Object::Destroy(later);
  Tick();
  const std::vector<SceneObject*>& templates = Engine::Current().World().TemplateRoots();
  EXPECT_EQ(std::count(templates.begin(), templates.end(), kept), 1);
  // The world destroys what is left in the list when it ends, so a destroyed template must not be there.
  for (const SceneObject* destroyed : {gone, later, part}) {
    // Compares addresses only. The three objects no longer exist, so nothing may be read through
    // these pointers.
    EXPECT_EQ(std::count(templates.begin(), templates.end(), destroyed), 0);
  }
}

TEST_F(ObjectTest, FindOfTypeTakesTheRegistryEntryAndDerivedTypes) {
  SceneObject* hidden = SceneObject::Create("hidden");
  DerivedMarker* derived = hidden->AddComponent<DerivedMarker>();
  hidden->SetActive(false);
  Marker* plain = SceneObject::Create("plain")->AddComponent<Marker>();
  DerivedMarker* later = SceneObject::Create("later")->AddComponent<DerivedMarker>();
  SceneObject::CreateTemplate("t")->AddComponent<Marker>();
  // These lookups take the registry entry instead of a template argument, for callers that know
  // the type only at run time.
  const EngineTypeInfo& marker = EngineTypeTable::Get(typeid(Marker));

  EXPECT_EQ(FindFirstOfType(marker), plain);
  EXPECT_EQ(FindFirstOfType(marker, true), derived) << "a derived type counts, in creation order";
  EXPECT_EQ(FindFirstOfType(EngineTypeTable::Get(typeid(Single))), nullptr);
  EXPECT_THAT(FindAllOfType(marker), ElementsAre(plain, later));
  EXPECT_THAT(FindAllOfType(marker, true), ElementsAre(derived, plain, later)) << "FindAll's order, no templates";
  // Matching goes one way: a search for the derived type does not return the plain Marker.
  EXPECT_THAT(FindAllOfType(EngineTypeTable::Get(typeid(DerivedMarker)), true), ElementsAre(derived, later));
  EXPECT_TRUE(FindAllOfType(EngineTypeTable::Get(typeid(Single))).empty());
}

TEST_F(ObjectTest, DestroyQueuedHoldsFromDestroyUntilTheObjectGoes) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child");
  child->Transform()->SetParent(parent->Transform(), false);
  // The raw pointer must not be used after the tick, so the last check goes through a Ref.
  Ref<SceneObject> kept = parent;
  EXPECT_FALSE(parent->IsDestroyQueued());
  Object::Destroy(parent);
  EXPECT_TRUE(parent->IsDestroyQueued());
  EXPECT_TRUE(parent->IsAlive()) << "still usable until the end of the frame";
  // The flag is not passed down, so code that holds a child cannot tell from it that a parent is
  // about to go.
  EXPECT_FALSE(child->IsDestroyQueued()) << "only the object Destroy was called on";
  Tick();
  EXPECT_FALSE(kept);
}

// Hundreds destroyed at once leave holes in the engine's lists and memory that new objects reuse; lookups still see
// exactly the live ones, oldest first, and handles of the dead still read null.
TEST_F(ObjectTest, LookupsStayInCreationOrderAcrossMassDestructionAndReuse) {
  std::vector<Marker*> kept;
  std::vector<Ref<Marker>> dropped;
  for (int i = 0; i < 300; ++i) {
    Marker* marker = SceneObject::Create("o")->AddComponent<Marker>();
    // Keeps i = 0, 3, 6 and so on, 100 of the 300, so the holes are spread over the whole range
    // instead of forming one block at the end.
    if (i % 3 == 0) {
      kept.push_back(marker);
    } else {
      dropped.emplace_back(marker);
    }
  }
  // Destroy only queues, so each marker can still be reached through its Ref while the loop runs;
  // the objects go in the tick below.
  for (const Ref<Marker>& marker : dropped) Object::Destroy(marker->SceneObject());
  Tick();
  // New objects may take over memory of older, dead ones. They must still come after all the
  // survivors, which is why they are appended to the expected list.
  for (int i = 0; i < 50; ++i) kept.push_back(SceneObject::Create("late")->AddComponent<Marker>());

  EXPECT_EQ(FindAll<Marker>(), kept);
  for (const Ref<Marker>& marker : dropped) EXPECT_FALSE(marker);
  // The 100 survivors fill indexes 0 to 99, so index 100 holds the first of the late objects.
  EXPECT_EQ(SceneObject::Find("late"), kept[100]->SceneObject());
}

TEST_F(ObjectTest, MessagesReachRegisteredHandlersOnly) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->Transform()->SetParent(root->Transform(), false);
  child->SetActive(false);
  auto* onRoot = root->AddComponent<Messaged>();
  auto* onChild = child->AddComponent<Messaged>();
  // A component without handlers must be passed over quietly when a message arrives.
  root->AddComponent<Marker>();

  root->DeliverMessage("Ping");
  // A name that nobody handles is ignored without an exception.
  root->DeliverMessage("NoSuchMessage");
  EXPECT_EQ(onRoot->pings, 1);
  EXPECT_EQ(onChild->pings, 0);
  root->DeliverMessageToSubtree("Ping");
  // Delivery to the subtree includes the object it starts from, so root now has its second ping.
  EXPECT_EQ(onRoot->pings, 2);
  EXPECT_EQ(onChild->pings, 1) << "inactive descendants get subtree messages";
}

TEST_F(ObjectTest, HideFlagValuesMatchWhatDocumentsStore) {
  EXPECT_EQ(static_cast<int>(HideFlags::HiddenInHierarchy), 1);
  EXPECT_EQ(static_cast<int>(HideFlags::NotEditable), 8);
  EXPECT_EQ(static_cast<int>(HideFlags::NotUnloadedWhenUnused), 32);
  // 52 is 4 + 16 + 32, so it contains the bit of NotUnloadedWhenUnused. A check for NotSaved has
  // to compare all its bits, since a mere overlap would also match an object that has only 32 set.
  EXPECT_EQ(static_cast<int>(HideFlags::NotSaved), 52);
  // 61 is 1 + 8 + 52: hidden, not editable and not saved together.
  EXPECT_EQ(static_cast<int>(HideFlags::HiddenAndNotSaved), 61);
  SceneObject* object = SceneObject::Create();
  object->SetHideFlags(HideFlags::HiddenInHierarchy | HideFlags::NotSaved);
  EXPECT_EQ(static_cast<int>(object->HideFlags()), 53);
}

TEST_F(ObjectTest, TagsMustBeRegisteredAndLayersInRange) {
  SceneObject* object = SceneObject::Create();
  EXPECT_EQ(object->Tag(), "Untagged");
  object->SetTag("MainCamera");
  EXPECT_TRUE(object->CompareTag("MainCamera"));
  EXPECT_EQ(SceneObject::FindWithTag("MainCamera"), object);
  EXPECT_THROW(object->SetTag("NoSuchTag"), ArgumentException);
  // A tag becomes usable once it is registered; before that SetTag throws, as the line above shows
  // for an unknown one.
  Tags::Register("HierarchyRoot");
  object->SetTag("HierarchyRoot");

  // Layers run from 0 to 31, one for each bit of a 32-bit mask.
  object->SetLayer(31);
  EXPECT_THROW(object->SetLayer(32), ArgumentOutOfRangeException);
  EXPECT_THROW(object->SetLayer(-1), ArgumentOutOfRangeException);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // An unknown name gives -1 and no exception. SetLayer rejects that value, so an unchecked lookup
  // fails there.
  EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
  EXPECT_EQ(LayerMask::LayerToName(20), "");
  // Default is layer 0 and Water layer 4, so the mask is 1 << 0 | 1 << 4 = 17.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), 1 | 16);
  // Layer 2 is "Ignore Raycast", which the default raycast mask has to leave out.
  EXPECT_FALSE(LayerMask{LayerMask::DefaultRaycastLayers}.Contains(2));
}

TEST_F(ObjectTest, TypeFactsAreRegisteredOnceAndConflictsThrow) {
  // The extra parentheses are needed because the macro would otherwise split its argument at the
  // comma between the template arguments.
  EXPECT_NO_THROW((RegisterComponentType<Marker, ScriptBehaviour>({.fullName = "Tests.Marker"})));
  // Only the priority differs from what SetUp registered, and that alone is a conflict.
  EXPECT_THROW((RegisterComponentType<Marker, ScriptBehaviour>({.fullName = "Tests.Marker", .executionPriority = 4})),
               InvalidOperationException);
  // Transform is not registered by this fixture's SetUp; the entry has to be in the table already.
  EXPECT_EQ(EngineTypeTable::Get(typeid(Transform)).fullName, "VornEngine.Transform");
  EXPECT_TRUE(EngineTypeTable::Get(typeid(Marker)).isScript);
  EXPECT_FALSE(EngineTypeTable::Get(typeid(Transform)).isScript);
}

}  // namespace

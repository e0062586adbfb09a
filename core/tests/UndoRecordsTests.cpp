/*
 * Runs RuntimeUndo through its kinds of record: each test makes a change between or after the
 * recording calls, steps back and forth through the history, and checks the scene. Deletion is
 * soft, which means the object is marked and switched off but kept, so that undo can bring it
 * back; it is destroyed for good when its record leaves the history while the deletion stands.
 * Value records reach their fields through reflection, so the fixture registers the Settings
 * script first. Tests that remove a component Tick before looking for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/RuntimeSelection.h"
#include "core/RuntimeUndo.h"
#include "core/Toast.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::LogType;
using VornEngine::Ref;
using VornEngine::SceneObject;
using VornEngine::Vector3;

// A script with plain settings, for value and component records.
class Settings : public VornEngine::ScriptBehaviour {
 public:
  // The starting value of 1 is what many tests expect to see again after an undo.
  float Speed = 1.0f;
  Vector3 Offset{0, 0, 0};
  // A reference to another object, used to check that recorded references follow a component that
  // is created anew.
  VornEngine::Ref<VornEngine::Object> Link;
};

// Gives each test its own undo service and a registered Settings type, with helpers to make
// markers and look up members.
class UndoRecordsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Member and the value records find Settings through this registration, so it has to come
    // before any of them.
    Reflection::Registry::Module("Tavrin.Tests")
        .Component<Settings, VornEngine::ScriptBehaviour>("Tavrin.Tests", "Settings")
        .Field("Speed", &Settings::Speed)
        .Field("Offset", &Settings::Offset)
        .Field("Link", &Settings::Link);
  }

  // Creates the object and returns its marker, which is what the undo service takes; the object
  // itself is reached through the marker.
  static ExposeToEditor* Exposed(const std::string& name) {
    return SceneObject::Create(name)->AddComponent<ExposeToEditor>();
  }
  // Works only after SetUp has registered Settings, since the type that is found is used directly.
  static const ::Reflection::MemberInfo* Member(const std::string& name) {
    return Reflection::Registry::Find(typeid(Settings))->GetField(name, ::Reflection::MemberFilter::All);
  }
  // Fills the ring so that every group recorded before is pushed out.
  void PushOutEverything() {
    // Each call outside a group takes a place of its own, so Limit calls that change nothing leave
    // no room for older groups.
    for (int i = 0; i < RuntimeUndo::Limit; ++i) undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
  }

  RuntimeUndo undo{nullptr};
};

TEST_F(UndoRecordsTest, SoftDeletedObjectsAreDestroyedOnlyWhenTheirRecordLeavesTheHistory) {
  ExposeToEditor* marker = Exposed("Deleted");
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  Ref<SceneObject> object = marker->SceneObject();
  undo.DestroyObjects({marker});
  EXPECT_TRUE(marker->MarkAsDestroyed());
  EXPECT_FALSE(object->ActiveSelf());

  undo.Undo();
  EXPECT_FALSE(marker->MarkAsDestroyed());
  EXPECT_TRUE(object->ActiveSelf());
  // The deletion has to be in force again before its record leaves; had it stayed undone, the
  // object would survive, as the next test shows.
  undo.Redo();
  EXPECT_TRUE(marker->MarkAsDestroyed());

  PushOutEverything();
  EXPECT_FALSE(object);
}

TEST_F(UndoRecordsTest, ARestoredObjectSurvivesItsDeletionRecordLeaving) {
  ExposeToEditor* marker = Exposed("Restored");
  Ref<SceneObject> object = marker->SceneObject();
  undo.DestroyObjects({marker});
  undo.Undo();
  // The new record cuts the deletion off as a redo step: the object is alive and stays.
  undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
  EXPECT_TRUE(object);
  EXPECT_FALSE(marker->MarkAsDestroyed());
}

TEST_F(UndoRecordsTest, DeletionThatPushesOutTheCreationRecordKeepsTheObjects) {
  ExposeToEditor* marker = Exposed("Created");
  Ref<SceneObject> object = marker->SceneObject();
  undo.RegisterCreatedObjects({marker});
  // Starts at 1 because the creation record already holds one place: 1 + (Limit - 1) fills the
  // ring exactly.
  for (int i = 1; i < RuntimeUndo::Limit; ++i) undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
  // The ring is full: this group pushes the creation record out while the object is already soft-deleted.
  undo.BeginRecord();
  // When the creation record is pushed out, the object is marked as destroyed, yet the deletion in
  // this group still needs it for undo. Destroying each marked object of a leaving record would
  // free it too early.
  undo.DestroyObjects({marker});
  undo.EndRecord();
  EXPECT_TRUE(object);
  undo.Undo();
  EXPECT_FALSE(marker->MarkAsDestroyed());
}

TEST_F(UndoRecordsTest, UndoneCreationIsDestroyedWhenANewActionCutsItOff) {
  ExposeToEditor* marker = Exposed("Created");
  Ref<SceneObject> object = marker->SceneObject();
  undo.RegisterCreatedObjects({marker});
  // Undoing a creation also only marks the object, because a redo could still bring it back.
  undo.Undo();
  EXPECT_TRUE(marker->MarkAsDestroyed());
  // A new record removes the redo step, so nothing can restore the object any more and it is
  // destroyed at once.
  undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });
  EXPECT_FALSE(object);
}

// Deletions of every shape (many objects in one record, one a group, a child with its parent, an object brought
// back and deleted again, so that two deletion records name it), then a purge: each deleted object goes exactly
// once, and an object whose deletion was undone stays.
TEST_F(UndoRecordsTest, PurgeAfterManyDeletionsFreesEveryDeletedObjectOnce) {
  // Adds a RecordingBehaviour, whose journal entries later tell how often each object was
  // destroyed.
  auto exposed = [](const std::string& name) {
    ExposeToEditor* marker = Exposed(name);
    marker->SceneObject()->AddComponent<Tavrin::Testing::RecordingBehaviour>();
    return marker;
  };
  std::vector<Ref<ExposeToEditor>> deleted;
  ExposeToEditorArray together;
  for (int i = 0; i < 150; ++i) together.emplace_back(exposed("together" + std::to_string(i)));
  ExposeToEditor* child = exposed("child");
  // The child would go with its parent and is also named in the record itself, so it could be
  // destroyed twice.
  child->Transform()->SetParent(together[3]->Transform(), false);
  together.emplace_back(child);
  undo.DestroyObjects(together);
  deleted.insert(deleted.end(), together.begin(), together.end());
  for (int i = 0; i < 40; ++i) {
    ExposeToEditor* alone = exposed("alone" + std::to_string(i));
    // One group for each object, in contrast to the single record for 151 objects above.
    undo.BeginRecord();
    undo.DestroyObjects({alone});
    undo.EndRecord();
    deleted.emplace_back(alone);
  }
  ExposeToEditor* again = exposed("again");
  undo.DestroyObjects({again});
  // Registering the object as created between two deletions leaves two deletion records that both
  // name it.
  undo.RegisterCreatedObjects({again});
  undo.DestroyObjects({again});
  deleted.emplace_back(again);
  ExposeToEditor* restored = exposed("restored");
  undo.DestroyObjects({restored});
  // Takes back only the last step, so `restored` is alive when the purge comes.
  undo.Undo();
  // From here the journal holds only what the purge causes.
  Tavrin::Testing::RecordingBehaviour::Journal().clear();

  undo.Purge();
  for (const Ref<ExposeToEditor>& marker : deleted) EXPECT_FALSE(marker);
  std::map<std::string, int> destroyed;
  for (const std::string& entry : Tavrin::Testing::RecordingBehaviour::Journal())
    if (entry.ends_with(".OnDestroy")) ++destroyed[entry];
  // 150 together, 1 child, 40 alone and 1 deleted twice make 192 entries. The sizes match only if
  // each object has a different name, since the map is keyed by the journal text.
  EXPECT_EQ(destroyed.size(), deleted.size());
  for (const auto& [entry, times] : destroyed) EXPECT_EQ(times, 1) << entry;
  EXPECT_TRUE(Ref<ExposeToEditor>(restored));
  EXPECT_FALSE(restored->MarkAsDestroyed());
}

TEST_F(UndoRecordsTest, DisabledServiceLeavesObjectsAlone) {
  ExposeToEditor* marker = Exposed("Kept");
  undo.SetEnabled(false);
  // While disabled, the service neither marks the object nor records a step.
  undo.DestroyObjects({marker});
  EXPECT_FALSE(marker->MarkAsDestroyed());
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(UndoRecordsTest, ValueRecordsThroughUndoRedoUndo) {
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  // The begin and end calls are paired by this target and the member, so both must get the same
  // ones.
  const ::Reflection::Value target(settings);
  // Takes the old value 1 before the change; the end call takes the new value 5.
  undo.BeginRecordValue(target, Member("Speed"));
  settings->Speed = 5.0f;
  undo.EndRecordValue(target, Member("Speed"));
  ASSERT_TRUE(undo.CanUndo());

  undo.Undo();
  EXPECT_EQ(settings->Speed, 1.0f);
  undo.Redo();
  EXPECT_EQ(settings->Speed, 5.0f);
  // The second undo shows that the redo kept the old value and did not overwrite it.
  undo.Undo();
  EXPECT_EQ(settings->Speed, 1.0f);
}

TEST_F(UndoRecordsTest, RecordValueRestoresTheValueFromBeforeTheChangeBothWays) {
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  const ::Reflection::Value target(settings);
  // One call with no end: the record knows only the value from before the change, so undo and redo
  // both write 1 and the 7 is not brought back.
  undo.RecordValue(target, Member("Speed"));
  settings->Speed = 7.0f;
  undo.Undo();
  EXPECT_EQ(settings->Speed, 1.0f);
  // Set by hand again, so that the redo has something to overwrite.
  settings->Speed = 7.0f;
  undo.Redo();
  EXPECT_EQ(settings->Speed, 1.0f);
}

TEST_F(UndoRecordsTest, AValueThatEndsAsItBeganIsNoStepAndKeepsTheRedoSteps) {
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  const ::Reflection::Value target(settings);
  // Prepares one undone step with Speed back at 1; the loop must not lose it.
  undo.BeginRecordValue(target, Member("Speed"));
  settings->Speed = 5.0f;
  undo.EndRecordValue(target, Member("Speed"));
  undo.Undo();
  ASSERT_TRUE(undo.CanRedo());
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "inside a group" : "on its own");
    if (grouped) undo.BeginRecord();
    // Two members of one target are open at the same time and must be kept apart.
    undo.BeginRecordValue(target, Member("Speed"));
    undo.BeginRecordValue(target, Member("Offset"));
    settings->Speed = 9.0f;
    settings->Offset = {2, 0, 0};
    // Both values return to where they began before the end calls, so there is no change to
    // record. Pushing even an empty group would cut off the redo step.
    settings->Speed = 1.0f;
    settings->Offset = {0, 0, 0};
    undo.EndRecordValue(target, Member("Speed"));
    undo.EndRecordValue(target, Member("Offset"));
    if (grouped) undo.EndRecord();
    EXPECT_FALSE(undo.CanUndo()) << "no step";
    EXPECT_TRUE(undo.CanRedo()) << "the redo step is kept";
  }
  // The kept step still works and sets Speed to 5.
  undo.Redo();
  EXPECT_EQ(settings->Speed, 5.0f);
}

TEST_F(UndoRecordsTest, ValueRecordEdgeCases) {
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  const ::Reflection::Value target(settings);

  // Without a matching begin nothing is recorded.
  undo.EndRecordValue(target, Member("Speed"));
  EXPECT_FALSE(undo.CanUndo());

  // A second begin warns and the newer value wins.
  undo.BeginRecordValue(target, Member("Speed"));
  settings->Speed = 2.0f;
  // Replaces the pending value 1 with 2, so the undo below returns to 2.
  undo.BeginRecordValue(target, Member("Speed"));
  ExpectLog(LogType::Warning, "Unfinished record value operation for Speed exist");
  settings->Speed = 3.0f;
  undo.EndRecordValue(target, Member("Speed"));
  undo.Undo();
  EXPECT_EQ(settings->Speed, 2.0f);

  // A vector moved by less than the tolerance is no change: undo passes over that group to the one below.
  settings->Speed = 3.0f;
  // Puts the Speed step back among those that can be undone, so that it lies under the Offset
  // change recorded next.
  undo.Redo();
  undo.BeginRecordValue(target, Member("Offset"));
  // A change of 0.000001 is within the tolerance, so a single undo must reach Speed.
  settings->Offset = {1e-6f, 0, 0};
  undo.EndRecordValue(target, Member("Offset"));
  undo.Undo();
  EXPECT_EQ(settings->Speed, 2.0f);
}

TEST_F(UndoRecordsTest, MembersOtherThanFieldsPropertiesAndMethodsAreRefused) {
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  try {
    // A null member is neither field, property nor method and so takes the refusing path.
    RuntimeUndo::GetValue(::Reflection::Value(settings), nullptr);
    FAIL();
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "m");
    EXPECT_NE(std::string(e.what()).find("member is not FieldInfo and is not PropertyInfo"), std::string::npos);
  }
}

TEST_F(UndoRecordsTest, PendingValuesAreDroppedWithAWarningByPurge) {
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  undo.BeginRecordValue(::Reflection::Value(settings), Member("Speed"));
  // The begin above has no end yet; purging drops its value.
  undo.Purge();
  ExpectLog(LogType::Warning, "Unifished RecordValue operations exists.");
  settings->Speed = 4.0f;
  // The matching begin is gone, so this end records nothing although Speed has changed from 1 to
  // 4.
  undo.EndRecordValue(::Reflection::Value(settings), Member("Speed"));
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(UndoRecordsTest, TransformRecordsThroughUndoRedoUndo) {
  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* object = SceneObject::Create("Moved");
  VornEngine::Transform* transform = object->Transform();
  int undone = 0;
  undo.BeginRecord();
  // Must run before the move: it takes the parent and sibling index to go back to, here the scene
  // root, and a callback that reports the undo.
  undo.BeginRecordTransform(transform, nullptr, transform->GetSiblingIndex(), [&](VornEngine::Transform*) { ++undone; });
  // Keeps the world position, so the recorded change of position comes from the next line alone.
  transform->SetParent(parent->Transform(), true);
  transform->SetPosition({1, 2, 3});
  // Gives the parent and sibling index that a redo has to restore.
  undo.EndRecordTransform(transform, parent->Transform(), 0);
  undo.EndRecord();

  undo.Undo();
  EXPECT_EQ(transform->Parent(), nullptr);
  EXPECT_EQ(transform->Position(), Vector3(0, 0, 0));
  // The callback has run once, for the undo, and not while recording.
  EXPECT_EQ(undone, 1);
  undo.Redo();
  EXPECT_EQ(transform->Parent(), parent->Transform());
  EXPECT_EQ(transform->Position(), Vector3(1, 2, 3));
  undo.Undo();
  EXPECT_EQ(transform->Parent(), nullptr);
  EXPECT_EQ(transform->Position(), Vector3(0, 0, 0));
}

TEST_F(UndoRecordsTest, TransformMovedWithinTheToleranceIsPassedOver) {
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  // Placed under the transform group to show how far one undo goes.
  undo.RecordValue(::Reflection::Value(settings), Member("Speed"));
  settings->Speed = 9.0f;
  VornEngine::Transform* transform = SceneObject::Create("Still")->Transform();
  undo.BeginRecord();
  undo.BeginRecordTransform(transform);
  transform->SetPosition({1e-6f, 0, 0});
  undo.EndRecordTransform(transform);
  undo.EndRecord();
  undo.Undo();
  // The transform group changed nothing, so the same undo went on to the value record.
  EXPECT_EQ(settings->Speed, 1.0f);
}

TEST_F(UndoRecordsTest, AddedComponentThroughUndoRedoUndo) {
  ExposeToEditor* marker = Exposed("Body");
  // Adds the component at once and records the step.
  undo.AddComponent(marker, typeid(Settings));
  Settings* first = marker->SceneObject()->GetComponent<Settings>();
  ASSERT_NE(first, nullptr);
  undo.Undo();
  // Lets the removal take effect before the lookup.
  Tick();
  EXPECT_EQ(marker->SceneObject()->GetComponent<Settings>(), nullptr);
  undo.Redo();
  // Looked up afresh, since the component found before the undo is gone.
  EXPECT_NE(marker->SceneObject()->GetComponent<Settings>(), nullptr);
  undo.Undo();
  Tick();
  EXPECT_EQ(marker->SceneObject()->GetComponent<Settings>(), nullptr);
}

TEST_F(UndoRecordsTest, RemovedComponentComesBackWithItsValuesAndReferencesFollowIt) {
  ExposeToEditor* marker = Exposed("Holder");
  auto* settings = marker->SceneObject()->AddComponent<Settings>();
  settings->Speed = 3.0f;
  // Another record refers to the component: it must follow each new copy.
  auto* watcher = SceneObject::Create("Watcher")->AddComponent<Settings>();
  watcher->Link = settings;
  // Recorded before the deletion, so it lies under it and is undone last. The Link value it holds
  // has to be moved on to each new copy.
  undo.RecordValue(::Reflection::Value(watcher), Member("Link"));

  undo.DestroyComponent(settings);
  Tick();
  EXPECT_EQ(marker->SceneObject()->GetComponent<Settings>(), nullptr);

  undo.Undo();
  // Undo creates a new component and fills it with the saved values, so `settings` must not be
  // used from here on.
  Settings* back = marker->SceneObject()->GetComponent<Settings>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Speed, 3.0f);
  // Changed before the redo to show that values are saved anew at each deletion: the next copy has
  // 6, not 3.
  back->Speed = 6.0f;
  undo.Redo();
  Tick();
  EXPECT_EQ(marker->SceneObject()->GetComponent<Settings>(), nullptr);
  undo.Undo();
  Settings* again = marker->SceneObject()->GetComponent<Settings>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Speed, 6.0f);

  // Undoing the value record writes the reference it holds: the latest copy, not a destroyed one.
  watcher->Link = nullptr;
  undo.Undo();
  EXPECT_EQ(watcher->Link.Get(), again);
}

TEST_F(UndoRecordsTest, RigidBodyTurnsPickingCollidersConvexAndComesKinematic) {
  ExposeToEditor* marker = Exposed("Physical");
  auto* collider = marker->SceneObject()->AddComponent<VornEngine::MeshCollider>();
  // Names the collider as one the marker is picked by; adding the body must turn those convex.
  marker->SetColliders({collider});
  undo.AddComponent(marker, typeid(VornEngine::Rigidbody));
  EXPECT_TRUE(collider->Convex());
  auto* body = marker->SceneObject()->GetComponent<VornEngine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());
}

TEST_F(UndoRecordsTest, ASecondSingleInstanceComponentIsRefusedAndNotRecorded) {
  ExposeToEditor* marker = Exposed("Physical");
  // Added directly and not through the service, so any step found in the history would come from
  // the refused call.
  marker->SceneObject()->AddComponent<VornEngine::Rigidbody>();
  undo.AddComponent(marker, typeid(VornEngine::Rigidbody));
  ExpectLog(LogType::Log, "Can't add Rigidbody because a Rigidbody is already added to the game object!");
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_EQ(marker->SceneObject()->GetComponents<VornEngine::Rigidbody>().size(), 1u);
}

TEST_F(UndoRecordsTest, EveryRecordKindShowsItsToast) {
  auto* toast = SceneObject::Create("Toast")->AddComponent<Toast>();
  SceneObject* strip = SceneObject::Create("Strip");
  strip->AddComponent<VornEngine::UI::RectTransform>();
  toast->text = strip->AddComponent<VornEngine::UI::Text>();
  // The text field is set before this Tick, and the toasts below are read from it.
  Tick();
  // The text shown since the last call; clearing it lets the next routine text through at once.
  auto shown = [&] {
    // Reads the text, then clears it, so an empty result means that the last action showed no
    // toast.
    std::string text = toast->text->GetText();
    Toast::ShowToast("");
    return text;
  };

  RuntimeSelection selection(nullptr);
  ExposeToEditor* created = Exposed("Created");
  ExposeToEditor* deleted = Exposed("Deleted");
  auto* settings = SceneObject::Create("Settings")->AddComponent<Settings>();
  const ::Reflection::Value target(settings);
  VornEngine::Transform* transform = SceneObject::Create("Moved")->Transform();
  ExposeToEditor* holder = Exposed("Holder");

  // An action and the texts expected when it is recorded, undone and redone.
  struct Step {
    std::function<void()> record;
    const char* recorded;
    const char* undone;
    const char* redone;
  };
  // Order matters: the steps share one history and each ends redone. The last one removes the
  // Settings component that the Add Component step has left on `holder`.
  const std::vector<Step> steps{
      {[&] { undo.Select(&selection, {created->SceneObject()}, nullptr); }, "Selection", "Undo Selection", "Selection"},
      {[&] { undo.RegisterCreatedObjects({created}); }, "New Object", "Undo New Object", "New Object"},
      {[&] { undo.DestroyObjects({deleted}); }, "Delete Object", "Undo Delete Object", "Delete Object"},
      {[&] {
         // Value and transform changes are silent when recorded and speak only on undo and redo.
         undo.BeginRecordValue(target, Member("Speed"));
         settings->Speed = 2.0f;
         undo.EndRecordValue(target, Member("Speed"));
       },
       "", "Undo Settings Change", "Settings Change"},
      {[&] {
         undo.BeginRecord();
         undo.BeginRecordTransform(transform);
         transform->SetPosition({1, 0, 0});
         undo.EndRecordTransform(transform);
         undo.EndRecord();
       },
       "", "Undo Transform", "Redo Transform"},
      {[&] { undo.AddComponent(holder, typeid(Settings)); }, "Redo Add Component", "Undo Add Component",
       "Redo Add Component"},
      {[&] { undo.DestroyComponent(holder->SceneObject()->GetComponent<Settings>()); }, "", "", ""},
  };
  for (const Step& step : steps) {
    step.record();
    // The undo text names the failing step, because the recorded text may be empty.
    EXPECT_EQ(shown(), step.recorded) << step.undone;
    undo.Undo();
    EXPECT_EQ(shown(), step.undone);
    undo.Redo();
    EXPECT_EQ(shown(), step.redone) << step.undone;
    // Lets components removed by this step go before the next one looks for them.
    Tick();
  }
}

}  // namespace
}  // namespace Arbelt::QvCommon

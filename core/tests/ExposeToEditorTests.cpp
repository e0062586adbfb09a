/*
 * Checks the marker component that exposes scene objects to the editor: soft deletion, tree
 * queries, typed rotation, bounds, naming and change notices. Most tests build a small tree of
 * markers, change one of them and read the result from the marker and from its scene object. The
 * marker events are static and so shared by all markers, which is why handlers are mostly held in
 * scoped connections that end with the test. The last two tests reach the marker through its
 * notification interface and through reflection instead of its own methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Value.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::HideFlags;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class ExposeToEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  // The object gets its parent before the marker is added, so the marker is already in its final
  // place in the tree when it is created.
  static ExposeToEditor* Exposed(const std::string& name, ExposeToEditor* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    return object->AddComponent<ExposeToEditor>();
  }
};

TEST_F(ExposeToEditorTest, SoftDeleteRaisesAroundTheDeactivationWithTheFlagAlreadyStored) {
  ExposeToEditor* marker = Exposed("Box");
  std::vector<std::string> log;
  // The handlers refer to the local log while the events outlive the test, so the scoped
  // connections must end before the log does. Declared after it, they are destroyed first.
  VornEngine::ScopedConnection changing = ExposeToEditor::MarkAsDestroyedChangingEvent().Subscribe(
      std::function<void(ExposeToEditor*)>([&](ExposeToEditor* m) {
        // Reading the flag inside the "changing" event shows that the new value is stored before
        // the event is raised, even though the object has not yet been switched off or on.
        log.push_back(m->MarkAsDestroyed() ? "changing:set" : "changing:clear");
      }));
  VornEngine::ScopedConnection disabled = ExposeToEditor::DisabledEvent().Subscribe(
      std::function<void(ExposeToEditor*)>([&](ExposeToEditor*) { log.push_back("disabled"); }));
  VornEngine::ScopedConnection enabled = ExposeToEditor::EnabledEvent().Subscribe(
      std::function<void(ExposeToEditor*)>([&](ExposeToEditor*) { log.push_back("enabled"); }));
  VornEngine::ScopedConnection changed = ExposeToEditor::MarkAsDestroyedChangedEvent().Subscribe(
      std::function<void(ExposeToEditor*)>([&](ExposeToEditor*) { log.push_back("changed"); }));

  marker->SetMarkAsDestroyed(true);
  marker->SetMarkAsDestroyed(true);  // the current value: nothing
  marker->SetMarkAsDestroyed(false);
  // Setting true gives changing, disabled, changed. Setting it again adds nothing. Setting false
  // gives changing, enabled, changed. That makes six entries, with the activation always between
  // the two mark events.
  EXPECT_EQ(log, (std::vector<std::string>{"changing:set", "disabled", "changed", "changing:clear", "enabled",
                                           "changed"}));
}

TEST_F(ExposeToEditorTest, DoNotSaveMarksCoverTheExposedSubtreeAndSpareHiddenObjects) {
  ExposeToEditor* parent = Exposed("Parent");
  ExposeToEditor* child = Exposed("Child", parent);
  ExposeToEditor* hidden = Exposed("Hidden", parent);
  // This child carries its own flags before the parent is marked, so the test can tell whether
  // marking and unmarking pass over it.
  hidden->SceneObject()->SetHideFlags(HideFlags::HiddenAndNotSaved);

  parent->SetMarkAsDestroyed(true);
  for (ExposeToEditor* marker : {parent, child}) {
    // The mark goes on the scene object and on the component, which hold separate flags, and it
    // reaches the child although only the parent was marked.
    EXPECT_TRUE(VornEngine::HasFlag(marker->SceneObject()->HideFlags(), HideFlags::NotSaved));
    EXPECT_TRUE(VornEngine::HasFlag(marker->HideFlags(), HideFlags::NotSaved));
  }
  parent->SetMarkAsDestroyed(false);
  EXPECT_EQ(parent->SceneObject()->HideFlags(), HideFlags::None);
  EXPECT_EQ(child->HideFlags(), HideFlags::None);
  // Taking the mark off clears the flag from parent and child but must not strip it from an object
  // that had it beforehand.
  EXPECT_EQ(hidden->SceneObject()->HideFlags(), HideFlags::HiddenAndNotSaved);
}

TEST_F(ExposeToEditorTest, ChildrenAndParentLeaveSoftDeletedOnesOutUnlessAsked) {
  ExposeToEditor* parent = Exposed("Parent");
  ExposeToEditor* kept = Exposed("Kept", parent);
  ExposeToEditor* deleted = Exposed("Deleted", parent);
  // An object without a marker is no child in the exposed tree, so "Plain" appears in neither list
  // below.
  SceneObject::Create("Plain")->Transform()->SetParent(parent->Transform(), false);
  deleted->SetMarkAsDestroyed(true);

  EXPECT_EQ(parent->GetChildren(false), std::vector<ExposeToEditor*>{kept});
  EXPECT_EQ(parent->GetChildren(true), (std::vector<ExposeToEditor*>{kept, deleted}));
  // The only marked sibling after "kept" is soft-deleted, so the search skips it and ends with
  // null.
  EXPECT_EQ(kept->NextSibling({}), nullptr);
  parent->SetMarkAsDestroyed(true);
  // The same rule applies upwards: a soft-deleted parent is reported as null unless the caller
  // asks for deleted ones.
  EXPECT_EQ(kept->GetParent(false), nullptr);
  EXPECT_EQ(kept->GetParent(true), parent);
}

TEST_F(ExposeToEditorTest, LocalEulerKeepsTheTypedAnglesWhileTheRotationMatches) {
  ExposeToEditor* marker = Exposed("Turned");
  // A turn of 370 degrees gives the same orientation as 10, so the typed value cannot be recovered
  // from the rotation. The marker has to remember it.
  marker->SetLocalEuler({0, 370, 0});
  EXPECT_EQ(marker->LocalEuler(), Vector3(0, 370, 0));
  // Turning the transform directly leaves the remembered 370 out of step with the rotation, so the
  // marker must drop it and answer with the engine's angles.
  marker->Transform()->SetLocalEulerAngles({0, 45, 0});
  // The expected value is read back from the transform instead of written as 45, because
  // converting through a rotation need not return exactly the same number.
  const Vector3 engine = marker->Transform()->LocalEulerAngles();
  EXPECT_EQ(marker->LocalEuler(), engine);
}

TEST_F(ExposeToEditorTest, BoundsWithoutRenderersSitAtThePositionAndTheScaleIsRestored) {
  ExposeToEditor* marker = Exposed("Empty");
  marker->Transform()->SetPosition({1, 2, 3});
  marker->Transform()->SetLocalScale({2, 2, 2});
  const VornEngine::Bounds bounds = marker->CalculateBounds(0.5f);
  EXPECT_EQ(bounds.center, Vector3(1, 2, 3));
  // The given 0.5 becomes the size in x and y while z stays 0. The object's scale of 2 does not
  // double it to 1.
  EXPECT_EQ(bounds.Size(), Vector3(0.5f, 0.5f, 0));
  // Calculating the bounds must leave the object's own scale as it was.
  EXPECT_EQ(marker->Transform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(ExposeToEditorTest, RenameRaisesOnlyOnAChangeAndHiddenMarkersOnlyWhenAsked) {
  ExposeToEditor* marker = Exposed("Name");
  int raised = 0;
  VornEngine::ScopedConnection connection = ExposeToEditor::NameChangedEvent().Subscribe(
      std::function<void(ExposeToEditor*)>([&](ExposeToEditor*) { ++raised; }));
  marker->SetName("Name");
  EXPECT_EQ(raised, 0);
  marker->SetName("Other");
  EXPECT_EQ(raised, 1);
  // From here on the marker is hidden, and the second argument of SetName decides whether the
  // rename is announced: false leaves the count at 1, true raises it to 2.
  marker->SetHideFlags(HideFlags::HiddenInHierarchy);
  marker->SetName("Third", false);
  EXPECT_EQ(raised, 1);
  marker->SetName("Fourth", true);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(marker->SceneObject()->Name(), "Fourth");
}

TEST_F(ExposeToEditorTest, NameAndActiveSelfNoticesArriveThroughTheStandardContract) {
  ExposeToEditor* marker = Exposed("Box");
  // Found through the registry as a view model would be, not through the C++ class.
  auto* notifier = Reflection::Value(marker).As<::Binding::INotifyPropertyChanged>();
  ASSERT_NE(notifier, nullptr);
  std::vector<std::string> names;
  VornEngine::ScopedConnection connection = notifier->PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged* sender, const ::Binding::PropertyChangedEventArgs& args) {
        // The sender must be the same interface pointer the subscriber holds, so that it can tell
        // sources apart by comparing pointers.
        EXPECT_EQ(sender, notifier);
        names.push_back(args.PropertyName);
      });
  marker->SetName("Crate");
  marker->SetActiveSelf(false);
  // A rename gives one notice. Switching the object off gives two, because its state in the
  // hierarchy changes along with its own, and the order is fixed.
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "ActiveSelf", "ActiveInHierarchy"}));
}

TEST_F(ExposeToEditorTest, TheNameMemberRenamesHiddenObjectsAndAnnouncesTheChange) {
  ExposeToEditor* hidden = Exposed("Hidden");
  hidden->SetHideFlags(HideFlags::HiddenInHierarchy);
  int changes = 0;
  auto counted = ExposeToEditor::NameChangedEvent().Subscribe([&](ExposeToEditor*) { ++changes; });
  const ::Reflection::DataMemberInfo* name = ::Reflection::TypeOf<ExposeToEditor>().GetProperty("Name");
  ASSERT_NE(name, nullptr);
  ::Reflection::Value target(hidden);
  // Writing through the reflected property announces the rename even for a hidden marker, where
  // SetName with false stays silent.
  name->SetValue(target, ::Reflection::Value(std::string("Renamed")));
  EXPECT_EQ(hidden->SceneObject()->Name(), "Renamed");
  EXPECT_EQ(name->GetValue(target).Get<std::string>(), "Renamed");
  EXPECT_EQ(changes, 1) << "hide flags do not stop the rename step";
}

}  // namespace
}  // namespace Arbelt::QvCommon

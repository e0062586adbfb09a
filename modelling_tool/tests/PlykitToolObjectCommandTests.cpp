// Object commands: the object-selection family, merging, typed transforms, visibility, modifiers, taps and the
// object queries.

#include <set>
#include <string>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Object.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "testing/MeshModifierDouble.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using QvCommon::ObjectArray;
using VornEngine::Quaternion;

// Fixture for commands on whole objects. Selected keeps the order, for tests where the front
// object matters; SelectedSet drops it where only membership counts.
class ObjectCommandTest : public PlykitToolTest {
 protected:
  // Makes the first object the active one; an empty list clears both the selection and the active
  // object. History and toasts are emptied last, so what a test reads afterwards comes from the
  // command it runs and not from this setup.
  void Select(const std::vector<SceneObject*>& objects) {
    ObjectArray array;
    for (SceneObject* object : objects) array.emplace_back(object);
    editor->Selection()->Select(objects.empty() ? nullptr : objects.front(), array);
    Undo()->Purge();
    toasts.clear();
  }
  // In the selection's order.
  std::vector<SceneObject*> Selected() const {
    std::vector<SceneObject*> objects;
    for (const auto& object : editor->Selection()->GameObjects()) objects.push_back(object.Get());
    return objects;
  }
  std::set<SceneObject*> SelectedSet() const {
    const std::vector<SceneObject*> objects = Selected();
    return {objects.begin(), objects.end()};
  }
  // An editable object without an editable mesh.
  static SceneObject* Plain() {
    SceneObject* object = SceneObject::Create("Plain");
    object->AddComponent<QvCommon::ExposeToEditor>();
    return object;
  }
  // Hidden here means a modifier whose visible flag is false; the object itself stays active and
  // keeps its hide flags.
  static void Hide(SceneObject* object) { object->AddComponent<Tavrin::Testing::MeshModifierDouble>()->visible = false; }
  // Deleting only marks the object, which is why a test can still use the mesh pointer afterwards
  // and why undo can bring the object back.
  static bool Destroyed(const PKMesh* mesh) {
    return mesh->SceneObject()->GetComponent<QvCommon::ExposeToEditor>()->MarkAsDestroyed();
  }
};

// Compares axis by axis with a tolerance, as values that went through a transform and back need
// not be bit-equal.
void ExpectNearCommandPoint(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// ---- Select all, none, inverse ----

TEST_F(ObjectCommandTest, SelectAllTakesTheVisibleObjectsAndUndoRestoresTheSelection) {
  SceneObject* a = Cube({}, "A")->SceneObject();
  SceneObject* b = Cube({2, 0, 0}, "B")->SceneObject();
  SceneObject* hidden = Cube({4, 0, 0}, "Hidden")->SceneObject();
  Hide(hidden);
  Select({b});

  tool->SelectAllObjects();
  EXPECT_EQ(SelectedSet(), (std::set<SceneObject*>{a, b}));
  // The order in which the objects were gathered is left open, but the active object must be the
  // first of them.
  EXPECT_EQ(editor->Selection()->ActiveObject(), Selected().front());
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Select All Objects"});
  // True although the hidden cube is not selected: hidden objects do not count towards "all".
  EXPECT_TRUE(tool->HasAllObjectsSelected());

  Undo()->Undo();
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{b});
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Select All Objects"});
  EXPECT_FALSE(tool->HasAllObjectsSelected());
  Undo()->Redo();
  EXPECT_EQ(SelectedSet(), (std::set<SceneObject*>{a, b}));
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Redo Select All Objects"});
}

TEST_F(ObjectCommandTest, InvertingEverythingEmptiesTheSelectionAndIsStillAStep) {
  SceneObject* a = Cube({}, "A")->SceneObject();
  SceneObject* b = Cube({2, 0, 0}, "B")->SceneObject();
  SceneObject* c = Cube({4, 0, 0}, "C")->SceneObject();
  Select({b});
  tool->SelectInvertObjects();
  EXPECT_EQ(SelectedSet(), (std::set<SceneObject*>{a, c}));
  EXPECT_EQ(editor->Selection()->ActiveObject(), Selected().front());
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Invert Selection Objects"});

  // Inverting a full selection leaves nothing selected and no active object. It still changed the
  // selection, so it must be undoable, and undo brings back the original order as well.
  Select({a, b, c});
  tool->SelectInvertObjects();
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(editor->Selection()->ActiveObject(), nullptr);
  ASSERT_TRUE(Undo()->CanUndo());
  Undo()->Undo();
  EXPECT_EQ(Selected(), (std::vector<SceneObject*>{a, b, c}));
}

TEST_F(ObjectCommandTest, TheSelectionFamilyDoesNothingWithNothingToChange) {
  // Three ways of having nothing to do: an empty scene, then a scene whose only object is hidden,
  // and a clear with nothing selected. None may leave a step or a toast.
  tool->SelectAllObjects();
  tool->SelectInvertObjects();
  tool->SelectNoObjects();
  SceneObject* hidden = Cube({}, "Hidden")->SceneObject();
  Hide(hidden);
  tool->SelectAllObjects();
  tool->SelectNoObjects();
  EXPECT_FALSE(Undo()->CanUndo());
  EXPECT_TRUE(toasts.empty());

  // The counterpart: with one object selected, clearing is a real change that toasts and can be
  // undone.
  Select({Cube({2, 0, 0})->SceneObject()});
  tool->SelectNoObjects();
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Clear Selection"});
  Undo()->Undo();
  EXPECT_EQ(Selected().size(), 1u);
}

// ---- Merge ----

TEST_F(ObjectCommandTest, MergeKeepsTheFirstSelectedAndOneUndoBringsBothBack) {
  PKMesh* first = Cube({1, 0, 0}, "First");
  PKMesh* second = Cube({-3, 0, 0}, "Second");
  const int faces = FaceCount(*first);
  // The order matters: the first object receives the faces of the second, which is then marked as
  // destroyed.
  Select({first->SceneObject(), second->SceneObject()});

  tool->MergeObjects();
  EXPECT_EQ(FaceCount(*first), 2 * faces);
  EXPECT_TRUE(Destroyed(second));
  EXPECT_FALSE(Destroyed(first));
  // Only the first toast is compared, so further ones do not fail the test.
  EXPECT_EQ(TakeToasts().at(0), "Merge Objects");

  Undo()->Undo();
  EXPECT_EQ(FaceCount(*first), faces);
  EXPECT_FALSE(Destroyed(second));
  ExpectNearCommandPoint(first->Transform()->Position(), {1, 0, 0});
  // One Undo call restored the face count and the destroyed mark, and nothing is left to undo, so
  // the merge is a single step.
  EXPECT_FALSE(Undo()->CanUndo());
  Undo()->Redo();
  EXPECT_EQ(FaceCount(*first), 2 * faces);
  EXPECT_TRUE(Destroyed(second));
}

TEST_F(ObjectCommandTest, MergeWithoutEditableMeshesOnlyToasts) {
  // Nothing is selected at this point, and the command toasts all the same.
  tool->MergeObjects();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Merge Objects"});
  SceneObject* plain = Plain();
  Select({plain});
  tool->MergeObjects();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Merge Objects"});
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{plain});
  // The step is empty: undoing it changes nothing.
  Undo()->Undo();
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{plain});
  EXPECT_TRUE(toasts.empty());
}

// ---- The editable-mesh commands ----

TEST_F(ObjectCommandTest, MeshCommandsRunOnEachSelectedMeshAsOneStep) {
  PKMesh* a = Cube({}, "A");
  SceneObject* plain = Plain();
  // The plain object has no editable mesh; the command has to pass over it and still run on the
  // cube.
  Select({a->SceneObject(), plain});
  // A copy, as the positions change under the command. Mirroring in x must flip the sign of this
  // x, and undo must flip it back.
  const Vector3 corner = a->Positions().front();

  tool->MirrorObject(true, false, false);
  EXPECT_EQ(TakeToasts().at(0), "Mirror Object");
  EXPECT_NEAR(a->Positions().front().x, -corner.x, 1e-5f);
  Undo()->Undo();
  EXPECT_NEAR(a->Positions().front().x, corner.x, 1e-5f);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Mirror Object"});

  // Undo brings the selection back unhidden, as redo does.
  Select({a->SceneObject()});
  // Set by hand so that the None checked after the undo is a change made by the undo and not the
  // state the object started in.
  a->SceneObject()->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  tool->DeleteObject();
  EXPECT_TRUE(Destroyed(a));
  Undo()->Undo();
  EXPECT_FALSE(Destroyed(a));
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{a->SceneObject()});
  EXPECT_EQ(a->SceneObject()->HideFlags(), VornEngine::HideFlags::None);
}

// ---- Typed transforms ----

TEST_F(ObjectCommandTest, ScaleMultipliesEachAxisAndMoveSendsEveryObjectToOnePlace) {
  PKMesh* a = Cube({}, "A");
  PKMesh* b = Cube({3, 0, 0}, "B");
  // An uneven start scale tells multiplying from assigning: (1, 3, 1) times 2 is (2, 6, 2), while
  // an assignment would give (2, 2, 2).
  a->Transform()->SetLocalScale({1, 3, 1});
  Select({a->SceneObject(), b->SceneObject()});

  // The command changes what the current tool's handle moves.
  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Scale);
  tool->ScaleObject({2, 2, 2}, Quaternion::Euler(0, 90, 0));
  ExpectNearCommandPoint(a->Transform()->LocalScale(), {2, 6, 2});
  ExpectNearCommandPoint(b->Transform()->LocalScale(), {2, 2, 2});
  Undo()->Undo();
  ExpectNearCommandPoint(a->Transform()->LocalScale(), {1, 3, 1});
  ExpectNearCommandPoint(b->Transform()->LocalScale(), {1, 1, 1});
  // With two objects selected there are two toasts each way, though a single Undo call reverted
  // both scales.
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Scale Object", "Scale Object", "Undo Scale Object",
                                                    "Undo Scale Object"}));

  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Move);
  // The cubes start 3 apart and both land on the same point: the position is absolute for each
  // object and their distance is not kept. Undo has to restore two different places.
  tool->MoveToObject({5, 6, 7});
  ExpectNearCommandPoint(a->Transform()->Position(), {5, 6, 7});
  ExpectNearCommandPoint(b->Transform()->Position(), {5, 6, 7});
  EXPECT_EQ(TakeToasts().at(0), "Move Object");
  Undo()->Undo();
  ExpectNearCommandPoint(a->Transform()->Position(), {0, 0, 0});
  ExpectNearCommandPoint(b->Transform()->Position(), {3, 0, 0});

  editor->Tools()->SetCurrent(QvCommon::RuntimeTool::Rotate);
  tool->RotateObject(Quaternion::Euler(0, 90, 0));
  // Compares the angle between the rotations instead of their components, because a quaternion and
  // its negation describe the same turn.
  EXPECT_NEAR(Quaternion::Angle(b->Transform()->Rotation(), Quaternion::Euler(0, 90, 0)), 0, 1e-3f);
  Undo()->Undo();
  EXPECT_NEAR(Quaternion::Angle(b->Transform()->Rotation(), Quaternion::identity), 0, 1e-3f);
}

TEST_F(ObjectCommandTest, AHandleTargetOutsideTheSelectionIsUndoneToo) {
  PKMesh* selected = Cube({}, "Selected");
  PKMesh* outside = Cube({3, 0, 0}, "Outside");
  Select({selected->SceneObject()});
  QvHandles::PositionHandle* handle = scene->PositionHandle();
  ASSERT_NE(handle, nullptr);
  // The handle moves its targets, whatever is selected. If the step recorded only the selected
  // objects, the outside cube would stay at (0, 9, 0) after the undo.
  handle->SetTargets({VornEngine::Ref<VornEngine::Transform>(selected->Transform()),
                      VornEngine::Ref<VornEngine::Transform>(outside->Transform())});

  tool->MoveToObject({0, 9, 0});
  ExpectNearCommandPoint(selected->Transform()->Position(), {0, 9, 0});
  ExpectNearCommandPoint(outside->Transform()->Position(), {0, 9, 0});
  Undo()->Undo();
  ExpectNearCommandPoint(selected->Transform()->Position(), {0, 0, 0});
  ExpectNearCommandPoint(outside->Transform()->Position(), {3, 0, 0});
}

TEST_F(ObjectCommandTest, TypedTransformsNeedASelection) {
  // The cube exists but is not selected, so the commands have no target and must leave neither a
  // step nor a toast.
  Cube({}, "A");
  tool->MoveToObject({1, 1, 1});
  tool->ScaleObject({2, 2, 2}, Quaternion::identity);
  EXPECT_FALSE(Undo()->CanUndo());
  EXPECT_TRUE(toasts.empty());
}

// ---- Name, visibility, modifiers ----

TEST_F(ObjectCommandTest, RenameIsUndone) {
  SceneObject* a = Cube({}, "A")->SceneObject();
  // The object is passed in and does not need to be selected.
  tool->Rename(a, "Door");
  EXPECT_EQ(a->Name(), "Door");
  Undo()->Undo();
  EXPECT_EQ(a->Name(), "A");
  Undo()->Redo();
  EXPECT_EQ(a->Name(), "Door");
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Object Rename", "Undo Object Rename", "Redo Object Rename"}));
}

TEST_F(ObjectCommandTest, HidingASelectedObjectDeselectsItAndUndoShowsAndReselectsIt) {
  SceneObject* a = Cube({}, "A")->SceneObject();
  SceneObject* b = Cube({2, 0, 0}, "B")->SceneObject();
  Select({a, b});
  bool visible = true;
  int refreshed = 0;
  // The first callback applies the visibility and the second refreshes after it. Both are kept for
  // the history: undo calls them again with true, which takes refreshed from 1 to 2.
  tool->ShowVisibility(
      a, false, [&visible](bool show) { visible = show; }, [&refreshed] { ++refreshed; });
  EXPECT_FALSE(visible);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{b});
  // Two toasts but one step: the single Undo below both shows the object and selects it again, in
  // its old place at the front.
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Selection Changed", "Hide Object"}));

  Undo()->Undo();
  EXPECT_TRUE(visible);
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(Selected(), (std::vector<SceneObject*>{a, b}));
  Undo()->Redo();
  EXPECT_FALSE(visible);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{b});
}

TEST_F(ObjectCommandTest, ModifiersMakeAStepOnlyWhenAFlagChanges) {
  SceneObject* a = Cube({}, "A")->SceneObject();
  std::vector<std::vector<bool>> applied;
  const auto setValues = [&applied](SceneObject*, bool cast, bool receive, bool x, bool y, bool z) {
    applied.push_back({cast, receive, x, y, z});
  };
  // The first five flags are the new values and the last five the old ones. Here they are equal,
  // so the callback is not called and no step is recorded.
  tool->SetModifiers(setValues, a, true, true, false, true, false, true, true, false, true, false);
  EXPECT_TRUE(applied.empty());
  EXPECT_FALSE(Undo()->CanUndo());

  tool->SetModifiers(setValues, a, true, false, true, false, false, true, true, false, false, false);
  Undo()->Undo();
  // Receive goes from true to false and x from false to true. The step applies the new five at
  // once, and undo passes the old five to the same callback.
  EXPECT_EQ(applied, (std::vector<std::vector<bool>>{{true, false, true, false, false},
                                                     {true, true, false, false, false}}));
  EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"Set Modifiers", "Undo Set Modifiers"}));
}

// ---- Taps ----

TEST_F(ObjectCommandTest, ATapWithMultiselectTogglesTheObjectAtTheFront) {
  SceneObject* a = Cube({}, "A")->SceneObject();
  SceneObject* b = Cube({2, 0, 0}, "B")->SceneObject();
  Select({a});

  // With multiselect a tap on an unselected object puts it at the front and makes it active; the
  // second tap on it takes it out again and keeps the rest.
  tool->SelectObject(b, true, false);
  EXPECT_EQ(Selected(), (std::vector<SceneObject*>{b, a}));
  EXPECT_EQ(editor->Selection()->ActiveObject(), b);
  EXPECT_TRUE(tool->IsInSelection(b));
  tool->SelectObject(b, true, true);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{a});
  EXPECT_FALSE(tool->IsInSelection(b));
  // The two taps together leave a single toast.
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Selection Changed"});

  // Without multiselect the tap replaces the selection, so a is dropped.
  tool->SelectObject(b, false, false);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{b});
  // Each tap recorded into no group of its own: one step each here.
  Undo()->Undo();
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{a});
  // The toasts were last taken before the plain tap, so neither that tap nor its undo shows one.
  EXPECT_TRUE(toasts.empty());
}

TEST_F(ObjectCommandTest, ATapInFaceModeChangesTheElementSelection) {
  PKMesh* a = Cube({}, "A");
  PKMesh* b = Cube({3, 0, 0}, "B");
  SelectInFaceMode(*a, {0});
  Undo()->Purge();
  // In an element mode the answer comes from the element selection: an object is in it when it has
  // elements selected.
  EXPECT_TRUE(tool->IsInSelection(a->SceneObject()));
  EXPECT_FALSE(tool->IsInSelection(b->SceneObject()));

  // The tap adds the second cube to the element selection without leaving Face mode or dropping
  // the face of the first. Its undo removes only what the tap added.
  tool->SelectObject(b->SceneObject(), true, false);
  EXPECT_TRUE(tool->IsInSelection(b->SceneObject()));
  EXPECT_TRUE(tool->IsInSelection(a->SceneObject()));
  Undo()->Undo();
  EXPECT_FALSE(tool->IsInSelection(b->SceneObject()));
  EXPECT_TRUE(tool->IsInSelection(a->SceneObject()));
}

// ---- Queries ----

TEST_F(ObjectCommandTest, TheQueriesAnswerForTheSelection) {
  PKMesh* a = Cube({}, "A");
  PKMesh* b = Cube({3, 0, 0}, "B");
  SceneObject* plain = Plain();
  // With nothing selected the answer is false, although there are objects to select, and the
  // bounds are zero.
  EXPECT_FALSE(tool->HasAllObjectsSelected());
  ExpectNearCommandPoint(tool->GetBounds(true), {0, 0, 0});

  Select({a->SceneObject(), b->SceneObject()});
  // A size, not a position: two unit cubes with centres 3 apart span 3 + 1 = 4 in x and 1 in y and
  // z.
  ExpectNearCommandPoint(tool->GetBounds(true), {4, 1, 1});
  EXPECT_FALSE(tool->HasMirrorModifier());
  // One mirrored axis on one of the two selected objects is enough.
  b->SceneObject()->AddComponent<Tavrin::Testing::MeshModifierDouble>()->MirrorY = true;
  EXPECT_TRUE(tool->HasMirrorModifier());
  // The plain object is the only one not selected; once it is hidden, the two cubes are all there
  // is to select.
  Hide(plain);
  EXPECT_TRUE(tool->HasAllObjectsSelected());
  EXPECT_FALSE(tool->HasAllConnectedSelected());

  VornEngine::Material* material = a->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial();
  EXPECT_TRUE(tool->ObjectHasMaterial(a->SceneObject(), material));
  // The plain object goes through the queries as well: they must answer false for an object
  // without an editable mesh instead of failing.
  EXPECT_FALSE(tool->ObjectHasMaterial(plain, material));
  EXPECT_FALSE(tool->ObjectHasMoreThanOneMaterial(a->SceneObject()));
  EXPECT_FALSE(tool->ObjectHasMoreThanOneMaterial(plain));
  EXPECT_FALSE(tool->ObjectHasAutoUvLayout(plain));
  // Compared with the mesh's own answer, so the test does not depend on how new cubes are laid
  // out.
  EXPECT_EQ(tool->ObjectHasAutoUvLayout(a->SceneObject()), a->ObjectHasAutoUvLayout());

  // All six faces make up the whole cube, so nothing connected is left to add. The bounds shrink
  // to this one cube, as the other has no selected faces.
  SelectInFaceMode(*a, {0, 1, 2, 3, 4, 5});
  EXPECT_TRUE(tool->HasAllConnectedSelected());
  ExpectNearCommandPoint(tool->GetBounds(false), {1, 1, 1});
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests

// Taps, select-all and box results through a scene window's selection component, with its vetoes and root mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOCContainer.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/engine/DataAsset.h"
#include "platform/physics/BoxCollider.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/RuntimeSelectionInput.h"
#include "scene_view/tests/SceneViewTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using VornEngine::Vector3;

// Picks, filters and applies selections in a scene with two boxes stacked on the pointer's ray,
// then compares the editor's selection with an expected list. A tap is a SelectGO call: with false
// as its last argument it picks under the pointer, with an object it takes that object. Candidates
// pass the filters and the SelectionChanging listeners before they reach the selection, and
// SelectionChanged follows. List order matters throughout, because the first object is the active
// one. The derived pixel fixture repeats the setup on a GL device for picks that depend on what is
// drawn.
class RuntimeSelectionComponentTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    // With no rotation the camera looks along +z, so the pointer at the centre of its rectangle
    // has near at z = 0 in front of far at z = 5.
    camera->Transform()->SetRotation(VornEngine::Quaternion::identity);
    owner = SceneObject::Create("Selection");
    owner->SetActive(false);
    component = owner->AddComponent<RuntimeSelectionComponent>();
    owner->SetActive(true);
    const VornEngine::Rect rect = camera->PixelRect();
    Input().MoveMouse({rect.x + rect.width / 2, rect.y + rect.height / 2});
    Tick();
    near = Exposed("Near", {0, 0, 0});
    far = Exposed("Far", {0, 0, 5});
    changed = 0;
    // Subscribed last, so the count starts from zero once the setup is over.
    component->SelectionChanged().Subscribe(std::function<void()>([this] { ++changed; }));
  }

  // A registered unit box with a collider, on the pointer's ray when at x = y = 0.
  static SceneObject* Exposed(const std::string& name, const Vector3& position, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    object->Transform()->SetPosition(position);
    object->AddComponent<VornEngine::BoxCollider>();
    object->AddComponent<ExposeToEditor>();
    return object;
  }

  // Keeps the selection's order and returns raw pointers, so comparing two vectors checks identity
  // and order together.
  std::vector<SceneObject*> Selected() const {
    std::vector<SceneObject*> objects;
    for (const auto& object : editor->Selection()->GameObjects()) objects.push_back(object.Get());
    return objects;
  }

  // Writes to the editor's selection directly instead of going through the component's picking, to
  // give a test a known starting point.
  void SelectOnly(std::vector<SceneObject*> objects) {
    ObjectArray array(objects.begin(), objects.end());
    editor->Selection()->SetObjects(array);
  }

  SceneObject* owner = nullptr;
  RuntimeSelectionComponent* component = nullptr;
  SceneObject* near = nullptr;
  SceneObject* far = nullptr;
  int changed = 0;
};

TEST_F(RuntimeSelectionComponentTest, CreationRegistersTheServicesMakesThePivotsAndTheDesktopDriver) {
  auto& container = sceneWindow->IOCContainer();
  EXPECT_EQ(container.Resolve<IRuntimeSelectionComponent>(), component);
  EXPECT_EQ(container.Resolve<QvHandles::IScenePivot>(), component);
  ASSERT_NE(component->PivotTransform(), nullptr);
  EXPECT_EQ(component->PivotTransform()->Parent(), owner->Transform());
  EXPECT_EQ(component->PivotTransform()->SceneObject()->Name(), "Pivot");
  EXPECT_EQ(component->SecondaryPivotTransform()->SceneObject()->Name(), "SecondaryPivot");
  EXPECT_EQ(component->Pivot(), Vector3::zero);
  EXPECT_NE(owner->GetComponent<RuntimeSelectionInput>(), nullptr);
  EXPECT_FLOAT_EQ(component->SizeOfGrid(), 0.5f) << "no grid";

  // Destroyed immediately, so the component's withdrawal from the container can be checked on the
  // very next line.
  VornEngine::Object::DestroyImmediate(owner);
  EXPECT_EQ(container.Resolve<IRuntimeSelectionComponent>(), nullptr);
}

TEST_F(RuntimeSelectionComponentTest, RepeatedTapsCycleThroughStackedObjects) {
  // Each tap steps to the candidate behind the one selected: nothing selected gives near, near
  // gives far, and far, being last, wraps round to near.
  const std::vector<SceneObject*> expected{near, far, near};
  for (SceneObject* object : expected) {
    component->SelectGO(false, false, false);
    EXPECT_EQ(Selected(), std::vector<SceneObject*>{object});
  }
  EXPECT_EQ(changed, 3);

  SelectOnly({near, far});
  // With both boxes selected there is no unselected candidate to add, and unselecting is off. The
  // pick settles on far and moves it to the front, turning {near, far} into {far, near}.
  component->SelectGO(true, false, false);
  EXPECT_EQ(Selected(), (std::vector<SceneObject*>{far, near})) << "all selected: the last candidate, to the front";
}

TEST_F(RuntimeSelectionComponentTest, MultiselectTogglesOrFrontsTheTappedObject) {
  // Has no collider and is never tapped; it stands for an object already selected, which a
  // multiselect has to keep.
  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<ExposeToEditor>();
  struct Case {
    std::string what;
    bool allowUnselect;
    std::vector<SceneObject*> before;
    std::vector<SceneObject*> after;
  };
  const std::vector<Case> cases{
      {"not selected: added in front", true, {other}, {near, other}},
      {"selected, unselect allowed: removed", true, {other, near}, {other}},
      {"selected, unselect refused: made active", false, {other, near}, {near, other}},
  };
  for (const Case& c : cases) {
    SelectOnly(c.before);
    component->SelectGO(true, c.allowUnselect, near);
    EXPECT_EQ(Selected(), c.after) << c.what;
    // The front of the list has to be the active object too, which is why the refused unselect
    // reorders the list instead of leaving it alone.
    EXPECT_EQ(editor->Selection()->ActiveObject(), c.after.front()) << c.what;
  }

  SelectOnly({near});
  // Clears the steps recorded so far, so that the single Undo below can only take back the tap
  // that follows.
  editor->Undo()->Purge();
  component->SelectGO(true, true, near);
  EXPECT_TRUE(Selected().empty()) << "an empty multiselect result still applies";
  editor->Undo()->Undo();
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{near}) << "applied as one undo step";
}

TEST_F(RuntimeSelectionComponentTest, ChangingListenersEditOrVetoAndRootModeSelectsTopLevelObjects) {
  bool veto = true;
  auto connection = component->SelectionChanging().Subscribe(
      std::function<void(RuntimeSelectionChangingArgs&)>([&](RuntimeSelectionChangingArgs& args) {
        args.SetCancel(veto);
      }));
  component->SelectGO(false, false, false);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(changed, 0) << "a vetoed change raises nothing";
  // The veto has to go before the next part, or the root mode tap would be cancelled as well.
  connection.Disconnect();

  SceneObject* child = Exposed("Child", {0, 0, 0}, far);
  editor->Tools()->SetSelectionMode(QvCommon::SelectionMode::Root);
  // The tapped child is replaced by the top of its hierarchy, far, before the selection is set.
  component->SelectGO(false, false, child);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{far});

  editor->Tools()->SetSelectionMode(QvCommon::SelectionMode::Part);
  // This listener does not cancel but edits the list in place, and what is left in it becomes the
  // selection.
  component->SelectionChanging().Subscribe(
      std::function<void(RuntimeSelectionChangingArgs&)>([&](RuntimeSelectionChangingArgs& args) {
        std::erase_if(args.Selected(), [&](const auto& o) { return o.Get() == far; });
      }));
  component->SelectAll();
  // Objects are counted one by one, so neither their order nor other registered objects in the
  // scene affect the result. The child stays selected although its parent far was taken out.
  std::vector<SceneObject*> all = Selected();
  EXPECT_EQ(std::count(all.begin(), all.end(), far), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), near), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), child), 1);
}

TEST_F(RuntimeSelectionComponentTest, NothingIsPickedWithASecondFingerOrSelectingOff) {
  // The touch count is global state. It goes back to zero before selecting is turned off, so that
  // each of the two conditions is tried without the other.
  Tapwell::touchCount = 2;
  component->SelectGO(false, false, false);
  Tapwell::touchCount = 0;
  component->SetCanSelect(false);
  component->SelectGO(false, false, false);
  component->SelectAll();
  component->BoxSelect({near}, false);
  // The pointer is still over near, so a single tap getting past either condition would have
  // selected it.
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(changed, 0);
}

TEST_F(RuntimeSelectionComponentTest, TheDepthTestKeepsOnlyTheNearestHitsHierarchyLine) {
  // Four boxes lie on one ray: near at 0, far at 5, inner at 7 and unrelated at 9. Only inner has
  // a parent, far; the others are roots.
  SceneObject* inner = Exposed("Inner", {0, 0, 7}, far);
  SceneObject* unrelated = Exposed("Unrelated", {0, 0, 9});
  std::vector<VornEngine::RaycastHit> hits = component->Raycast3DObjects();
  ASSERT_EQ(hits.size(), 4u);
  // Inner comes last although unrelated is farther away, so the raw hits are not in order of
  // distance. FilterHits puts them in that order, as the next check shows.
  EXPECT_EQ(hits.back().Transform(), inner->Transform()) << "ordered by hierarchy depth";

  const auto objects = [](const std::vector<VornEngine::RaycastHit>& list) {
    std::vector<SceneObject*> result;
    for (const auto& hit : list) result.push_back(hit.Transform()->SceneObject());
    return result;
  };
  EXPECT_EQ(objects(component->FilterHits(hits, false)), (std::vector<SceneObject*>{near, far, inner, unrelated}));
  // Once near is gone, far is the nearest hit. The depth test keeps far and its child inner and
  // drops unrelated, which belongs to another hierarchy.
  VornEngine::Object::DestroyImmediate(near);
  EXPECT_EQ(objects(component->FilterHits(component->Raycast3DObjects(), true)),
            (std::vector<SceneObject*>{far, inner}));

  // The first hit handed to the listener is far's. Without it inner, at 7, is the nearest one
  // left, and unrelated, at 9, is still dropped.
  component->Filtering().Subscribe(
      std::function<void(RuntimeSelectionFilteringArgs&)>([](RuntimeSelectionFilteringArgs& args) {
        args.Hits().erase(args.Hits().begin());
      }));
  EXPECT_EQ(objects(component->FilterHits(component->Raycast3DObjects(), true)),
            (std::vector<SceneObject*>{inner}))
      << "listeners act before the depth test";
}

TEST_F(RuntimeSelectionComponentTest, AUIElementUnderThePointerWinsOverTheObjectsBehindIt) {
  namespace UI = VornEngine::UI;
  SceneObject* canvasObject = SceneObject::Create("Scene UI");
  canvasObject->AddComponent<UI::RectTransform>();
  canvasObject->AddComponent<UI::Canvas>();
  canvasObject->AddComponent<UI::GraphicRaycaster>();
  SceneObject* panel = SceneObject::Create("Panel");
  auto* rect = panel->AddComponent<UI::RectTransform>();
  rect->SetParent(canvasObject->Transform(), false);
  // Anchors at opposite corners with zero offsets stretch the panel over the whole canvas, so it
  // lies under the pointer whatever the screen size.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  panel->AddComponent<UI::Image>();
  panel->AddComponent<ExposeToEditor>();
  // The layout has to be computed before the pick, since the raycast depends on the panel's final
  // rectangle.
  UI::Canvas::ForceUpdateCanvases();
  Tick();

  component->SelectGO(false, false, false);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{panel});
  // A second tap would move on to another candidate if there were one, as it does with the stacked
  // boxes. The panel staying selected shows that the boxes were not candidates.
  component->SelectGO(false, false, false);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{panel}) << "the boxes behind it are never reached";
}

TEST_F(RuntimeSelectionComponentTest, RendererModesFallBackToCollidersWithTheDepthTestOnlyWhenAsked) {
  // The recording back end draws no ids, so the renderer pick finds nothing here.
  component->SetSelectionMode(RuntimeSelectionComponent::SelectionMode::UseRenderers);
  component->SelectGO(false, false, false);
  EXPECT_TRUE(Selected().empty()) << "renderers only: no fallback";
  EXPECT_EQ(changed, 0);

  component->SetSelectionMode(RuntimeSelectionComponent::SelectionMode::UseRenderersBeforeColliders);
  // Two taps are needed: the first would select near with or without the depth test, while the
  // second would go on to far if far were still a candidate.
  for (int tap = 0; tap < 2; ++tap) {
    component->SelectGO(false, false, false);
    EXPECT_EQ(Selected(), std::vector<SceneObject*>{near}) << "the unrelated far box is cut by the depth test, tap "
                                                           << tap;
  }
}

TEST_F(RuntimeSelectionComponentTest, OnlyRegisteredObjectsArePickedUnlessExposedOnlyIsOff) {
  SceneObject* bare = SceneObject::Create("Bare");
  // Stands in front of near, so it is the first collider hit. As it carries no ExposeToEditor it
  // is passed over, and near behind it is taken.
  bare->Transform()->SetPosition({0, 0, -5});
  bare->AddComponent<VornEngine::BoxCollider>();
  component->SelectGO(false, false, false);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{near});

  // Emptied so that the next tap starts from the closest candidate instead of cycling on from
  // near.
  SelectOnly({});
  component->SetCanSelectExposedOnly(false);
  component->SelectGO(false, false, false);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{bare});
}

TEST_F(RuntimeSelectionComponentTest, BoxResultsReplaceOrExtendTheSelection) {
  SelectOnly({far});
  // Near is given twice but enters the selection once. It goes behind far, which stays active,
  // whereas a multiselect tap puts its object in front.
  component->BoxSelect({near, near}, true);
  EXPECT_EQ(Selected(), (std::vector<SceneObject*>{far, near}));
  component->BoxSelect({}, true);
  EXPECT_EQ(Selected(), (std::vector<SceneObject*>{far, near})) << "an empty multiselect result changes nothing";
  // Without multiselect the result replaces the list, so far is dropped.
  component->BoxSelect({near}, false);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{near});
  EXPECT_EQ(changed, 3);
}

TEST_F(RuntimeSelectionComponentTest, SelectedAndUnselectedEventsReachTheObjects) {
  int selected = 0;
  int unselected = 0;
  auto* marker = near->GetComponent<ExposeToEditor>();
  marker->Selected.Subscribe(std::function<void(ExposeToEditor*)>([&](ExposeToEditor*) { ++selected; }));
  marker->Unselected.Subscribe(std::function<void(ExposeToEditor*)>([&](ExposeToEditor*) { ++unselected; }));
  // Selecting near raises its first event; selecting far instead raises the second, since near is
  // then no longer in the selection.
  SelectOnly({near});
  SelectOnly({far});
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(unselected, 1);

  // Near is selected once more, but as a static object, so the count stays at 1 from the earlier
  // selection.
  near->SetIsStatic(true);
  SelectOnly({near});
  EXPECT_EQ(selected, 1) << "static objects are not told";
}

TEST_F(RuntimeSelectionComponentTest, AnOverrideSelectionIsUsedInsteadOfTheEditors) {
  RuntimeSelection own(editor);
  component->SetSelection(&own);
  component->SelectGO(false, false, false);
  EXPECT_EQ(own.ActiveObject(), near);
  EXPECT_TRUE(Selected().empty());
  // The override is a local of this test. The component has to be pointed back at the editor's
  // selection before the local is destroyed, or it would keep a dangling pointer into teardown.
  component->SetSelection(editor->Selection());
  EXPECT_EQ(component->Selection(), editor->Selection());
}

TEST_F(RuntimeSelectionComponentTest, AChildBoxSelectionIsFilteredAndItsResultAppliedThroughTheDriver) {
  SceneObject* other = SceneObject::Create("BoxOwner");
  // Kept inactive until the box is its child and the component is added, so the box is already in
  // place when the component starts up.
  other->SetActive(false);
  SceneObject* boxObject = SceneObject::Create("Box");
  boxObject->Transform()->SetParent(other->Transform(), false);
  auto* box = boxObject->AddComponent<BoxSelection>();
  auto* withBox = other->AddComponent<RuntimeSelectionComponent>();
  other->SetActive(true);
  // The component's first frame adds the desktop driver, whose own first frame subscribes to the box.
  Tick();
  Tick();
  ASSERT_EQ(withBox->BoxSelection(), box);

  FilteringArgs args;
  args.SetObject(SceneObject::Create("NotRegistered"));
  // The event is raised by hand in place of a real drag: a listener cancels an object without
  // ExposeToEditor and lets near through.
  box->Filtering().Raise(box, args);
  EXPECT_TRUE(args.Cancel());
  // Clears the cancel flag left by the first object; otherwise the check for near would read the
  // old answer.
  args.Reset();
  args.SetObject(near);
  box->Filtering().Raise(box, args);
  EXPECT_FALSE(args.Cancel());

  // Starts from another object, so that the result shows near replacing far and not merely being
  // added.
  SelectOnly({far});
  box->Selection().Raise(box, BoxSelectionArgs{{near}});
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{near}) << "box results replace the selection";

  withBox->SetIsBoxSelectionEnabled(false);
  EXPECT_FALSE(box->Enabled());
  EXPECT_FALSE(withBox->IsBoxSelectionEnabled());
  EXPECT_FALSE(component->IsBoxSelectionEnabled()) << "reads false without a box selection";
}

// ---- Real pixels ----

class RuntimeSelectionComponentPixelTest : public RuntimeSelectionComponentTest {
 protected:
  // Renderer picks read back what was drawn, which takes a device that really draws.
  bool UsesGlDevice() const override { return true; }
  void SetUp() override {
    RuntimeSelectionComponentTest::SetUp();
    ASSERT_NE(Gl(), nullptr) << "needs the offscreen OpenGL context (libegl-mesa0, libgl1-mesa-dri)";
    // Orthographic, 10 units high over 48 pixels: 4.8 pixels a unit, the origin at pixel (32, 24).
    SetScreen(64, 48, 96);
    component->SetSelectionMode(RuntimeSelectionComponent::SelectionMode::UseRenderers);
  }

  // Turns a world x into a pixel on the middle row: -3 gives 32 - 14.4 = 17.6 and 3 gives 46.4.
  // The frame between moving the mouse and selecting lets the new pointer position take effect.
  // This relies on the screen size set in SetUp.
  void TapAt(float worldX) {
    Input().MoveMouse({32 + worldX * 4.8f, 24});
    Tick();
    component->SelectGO(false, false, false);
  }
};

TEST_F(RuntimeSelectionComponentPixelTest, RendererModeSelectsOnlyARegisteredObjectDrawnUnderThePointer) {
  SceneObject* registered = MakeBox("Registered", {-3, 0, 0})->SceneObject();
  registered->AddComponent<ExposeToEditor>();
  MakeBox("Unregistered", {3, 0, 0});
  Tick();
  TapAt(-3);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{registered});
  // The pick comes up empty, and an empty result without multiselect leaves the earlier selection
  // standing instead of clearing it.
  TapAt(3);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{registered}) << "the unregistered box is filtered out";
  // Near and far still have colliders at x = 0 but nothing that draws, so a collider fallback
  // would show up here as a changed selection.
  TapAt(0);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{registered}) << "empty pixels pick nothing, whatever the colliders";
}

// Looking straight down on a terrain with a collider-less rock standing on it: a tap where only the terrain's
// collider is hit takes what is drawn there first, the rock, unless the listeners refuse it; where nothing stands
// on the ground, the terrain itself.
TEST_F(RuntimeSelectionComponentPixelTest, ATapOnTerrainAloneTakesWhatIsDrawnOverItFirst) {
  component->SetSelectionMode(RuntimeSelectionComponent::SelectionMode::UseColliders);
  camera->Transform()->SetPosition({0, 10, 0});
  // A turn of 90 degrees about x points the camera down while its right side stays +x, so TapAt's
  // conversion from world x to pixels still holds.
  camera->Transform()->SetRotation(VornEngine::Quaternion::Euler(90, 0, 0));
  for (SceneObject* box : {near, far}) VornEngine::Object::DestroyImmediate(box);
  auto* data = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  data->SetHeightmapResolution(3);
  data->SetSize({16, 1, 16});
  SceneObject* ground = SceneObject::Create("Ground");
  ground->SetActive(false);
  // The 16 by 16 terrain extends from its corner, so this offset centres it on the origin and puts
  // both tapped spots, x = -3 and x = 3, over it.
  ground->Transform()->SetPosition({-8, -1, -8});
  ground->AddComponent<VornEngine::Terrain>()->SetTerrainData(data);
  ground->AddComponent<VornEngine::TerrainCollider>()->SetTerrainData(data);
  ground->AddComponent<ExposeToEditor>();
  ground->SetActive(true);
  SceneObject* rock = MakeBox("Rock", {-3, 0, 0})->SceneObject();
  // ExposeToEditor can add colliders by itself. The rock stays inactive until that is switched
  // off, so that none is made on activation.
  rock->SetActive(false);
  rock->AddComponent<ExposeToEditor>()->AddColliders = false;
  rock->SetActive(true);
  Tick();
  // With a collider the rock would be hit directly and the taps below would no longer exercise the
  // terrain case, so the test stops here.
  ASSERT_EQ(rock->GetComponent<VornEngine::Collider>(), nullptr);

  TapAt(-3);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{rock});
  TapAt(3);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{ground});

  auto refuseTheRock = component->SelectionChanging().Subscribe(
      std::function<void(RuntimeSelectionChangingArgs&)>([&](RuntimeSelectionChangingArgs& args) {
        std::erase_if(args.Selected(), [&](const auto& o) { return o.Get() == rock; });
      }));
  // The previous tap left the ground selected. Emptying the selection makes sure that finding the
  // ground again is the work of the next tap.
  SelectOnly({});
  TapAt(-3);
  EXPECT_EQ(Selected(), std::vector<SceneObject*>{ground}) << "the ground, when the rock is refused";
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

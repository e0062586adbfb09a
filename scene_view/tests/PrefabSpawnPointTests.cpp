// Dragging a template from a palette entry into the scene window with scripted touches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/Find.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene_view/PrefabSpawnPoint.h"
#include "scene_view/ResourcePreviewUtility.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "scene_view/RuntimeSceneInput.h"
#include "scene_view/RuntimeSelectionInputBase.h"
#include "scene_view/tests/SceneViewTest.h"
#include "testing/RecordingBehaviour.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using Tavrin::Testing::RecordingBehaviour;
using VornEngine::LogType;
using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

// The same pair serves as the entry's anchored position and as the touch position in pixels, so
// the tests count on one canvas unit being one screen pixel.
constexpr Vector2 EntryCentre{60, 60};

// A palette entry in the screen's bottom-left corner over the scene window, whose camera navigator provides the
// pivots; the template is a unit crate with its own collider.
class PrefabSpawnPointTest : public SceneViewTest {
 protected:
  void SetUp() override {
    SceneViewTest::SetUp();
    RecordingBehaviour::Register();
    camera->Transform()->SetRotation(Quaternion::identity);
    IOC::Register<IResourcePreviewUtility>(SceneObject::Create("Previews")->AddComponent<ResourcePreviewUtility>());

    SceneObject* sceneObject = SceneObject::Create("SceneComponent");
    // The component is added while its object is inactive, so it starts up only on the activation
    // that follows, when the object is complete.
    sceneObject->SetActive(false);
    scene = sceneObject->AddComponent<QvHandles::RuntimeSceneComponent>();
    sceneObject->SetActive(true);

    prefab = MakeBox("Crate", Vector3::zero, 1)->SceneObject();
    // A unit collider centred on the crate reaches half a unit towards the camera. The wall test
    // depends on it: a ray cast through the copy meets this box before anything behind it.
    prefab->AddComponent<VornEngine::BoxCollider>()->SetSize({1, 1, 1});
    // Copies of the template carry this recorder too, so the journal shows under which name each
    // copy received its callbacks.
    prefab->AddComponent<RecordingBehaviour>();
    spawnPoint = MakeEntry(prefab);
    Tick();
    // Navigation and picking drivers would also react to the drag over the scene window.
    for (auto* driver : sceneObject->GetComponents<QvHandles::RuntimeSceneInput>()) driver->SetEnabled(false);
    // Several tests read the active selection as proof that a drop happened or did not, so no
    // other driver may select anything in answer to the same touches.
    for (auto* driver : sceneObject->GetComponents<RuntimeSelectionInputBase>()) driver->SetEnabled(false);
    Tick();
  }

  void TearDown() override {
    IOC::Unregister<IResourcePreviewUtility>();
    SceneViewTest::TearDown();
  }

  // Builds a canvas with one entry on it and points preview and name at that entry's widgets. A
  // second call therefore redirects both fields to the newer entry, while spawnPoint changes only
  // if the caller assigns the result.
  PrefabSpawnPoint* MakeEntry(SceneObject* template_, Vector2 centre = EntryCentre) {
    SceneObject* canvasObject = SceneObject::Create("Palette");
    canvasObject->AddComponent<VornEngine::UI::RectTransform>();
    canvasObject->AddComponent<VornEngine::UI::Canvas>();
    canvasObject->AddComponent<VornEngine::UI::GraphicRaycaster>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();

    SceneObject* entry = SceneObject::Create("Entry");
    auto* rect = entry->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvasObject->Transform(), false);
    // With both anchors in the parent's bottom-left corner, the size delta is the full size and
    // the position is measured from that corner. An entry centred on 60 and 80 wide covers 20 to
    // 100 on each axis.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({80, 80});
    rect->SetAnchoredPosition(centre);
    preview = entry->AddComponent<VornEngine::UI::Image>();
    SceneObject* label = SceneObject::Create("Label");
    label->AddComponent<VornEngine::UI::RectTransform>()->SetParent(rect, false);
    name = label->AddComponent<VornEngine::UI::Text>();

    // The fields below are filled while the entry is inactive, so the spawn point finds its
    // template and widgets already set when it is activated.
    entry->SetActive(false);
    auto* point = entry->AddComponent<PrefabSpawnPoint>();
    point->m_prefab = template_;
    point->m_preview = preview;
    point->m_prefabName = name;
    entry->SetActive(true);
    return point;
  }

  // Drops the depth, so the result stands for a whole view ray rather than one point. The world
  // position passed in only picks the ray; where the copy ends up along it is for the spawn point
  // to decide.
  Vector2 Screen(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // Presses on the entry and drags to each point in turn, one frame apiece, without releasing.
  void DragTo(const std::vector<Vector2>& points, Vector2 from = EntryCentre) {
    Input().BeginTouch(1, from);
    // The press gets a frame of its own, so it is handled on the entry before the finger moves off
    // it.
    Tick();
    for (const Vector2& point : points) {
      Input().MoveTouch(1, point);
      Tick();
    }
  }
  // Lifts finger 1, the one DragTo leaves down. A test has to call this before it can start
  // another DragTo.
  void Release() {
    Input().EndTouch(1);
    Tick();
  }

  // Dragged positions pass through the screen projection and back, so they carry rounding error.
  // Positions that must not change at all are compared exactly instead.
  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
  }

  QvHandles::RuntimeSceneComponent* scene = nullptr;
  SceneObject* prefab = nullptr;
  PrefabSpawnPoint* spawnPoint = nullptr;
  VornEngine::UI::Image* preview = nullptr;
  VornEngine::UI::Text* name = nullptr;
};

TEST_F(PrefabSpawnPointTest, ShowsThePreviewAndNameAndOwnsThePreviewTexture) {
  VornEngine::Texture2D* texture = spawnPoint->Texture();
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(preview->Sprite(), nullptr);
  EXPECT_EQ(preview->Sprite()->Texture(), texture);
  EXPECT_EQ(preview->Sprite()->Rect(), VornEngine::Rect(0, 0, static_cast<float>(texture->Width()),
                                                       static_cast<float>(texture->Height())));
  EXPECT_EQ(preview->Sprite()->Pivot(), Vector2(texture->Width() / 2.0f, texture->Height() / 2.0f)) << "centred";
  EXPECT_EQ(preview->Color(), VornEngine::Color::white);
  EXPECT_EQ(name->GetText(), "Crate");

  // The reference turns false once its texture is destroyed, which a raw pointer could not show.
  // Destroy takes effect later in the frame, hence the Tick before the check.
  const VornEngine::Ref<VornEngine::Texture2D> kept(texture);
  VornEngine::Object::Destroy(spawnPoint->SceneObject());
  Tick();
  EXPECT_FALSE(kept);
}

// A cloned entry shares the settings, never the original's preview, even when it dies before its first frame.
TEST_F(PrefabSpawnPointTest, AClonedEntryMakesAndOwnsItsOwnPreview) {
  SceneObject* entry = spawnPoint->SceneObject();
  const VornEngine::Ref<VornEngine::Texture2D> original(spawnPoint->Texture());
  auto clone = [&] {
    return VornEngine::Object::Instantiate(entry, entry->Transform()->Parent())->GetComponent<PrefabSpawnPoint>();
  };
  // The frame after this gives any delayed destruction time to happen. A clone that had copied the
  // texture pointer and freed it on its way out would show up as a dead original.
  VornEngine::Object::DestroyImmediate(clone()->SceneObject());
  Tick();
  EXPECT_TRUE(original);

  PrefabSpawnPoint* kept = clone();
  EXPECT_EQ(kept->m_prefab.Get(), prefab);
  Tick();
  ASSERT_NE(kept->Texture(), nullptr);
  EXPECT_NE(kept->Texture(), original.Get());
  EXPECT_EQ(preview->Sprite()->Texture(), original.Get());
}

// The camera looks exactly horizontally: the copy rides the vertical plane through the secondary pivot, then sits
// on the wall behind it, never on its own collider.
TEST_F(PrefabSpawnPointTest, FollowsTheVerticalPlaneAndLandsOnTheFirstSurfaceThatIsNotItself) {
  scene->SetSecondaryPivot({0, 0, 3});
  // The template bears the name Crate as well, so an entry from its own creation could satisfy the
  // search for Crate.OnCreate below. Clearing leaves only what the drag causes.
  RecordingBehaviour::Journal().clear();

  DragTo({Screen({1, 2, 0})});
  SceneObject* copy = spawnPoint->PrefabInstance();
  ASSERT_NE(copy, nullptr);
  ExpectNear(copy->Transform()->Position(), {1, 2, 3});
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->Name(), "Crate");
  EXPECT_TRUE(prefab->ActiveSelf()) << "the template's own state is back";
  // The copy woke only after its marker had named it.
  const std::vector<std::string>& journal = RecordingBehaviour::Journal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Crate.OnCreate"), journal.end());
  // Instantiate appends "(Clone)" to the name, so a callback that ran before the renaming would
  // have been journalled with that suffix.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string& entry) { return entry.find("(Clone)") != std::string::npos; }),
            0);

  SceneObject* wall = SceneObject::Create("Wall");
  // The wall is 2 deep and centred on z 8, so its near face lies at z 7. It spans x -1 to 3 and y
  // 0 to 4, which the ray at x 1.25, y 2 falls within.
  wall->Transform()->SetPosition({1, 2, 8});
  wall->AddComponent<VornEngine::BoxCollider>()->SetSize({4, 4, 2});
  // The copy at x 1 spans 0.5 to 1.5, so this ray passes through its own collider first, at z 2.5.
  // Landing on z 7 shows that hit was skipped.
  Input().MoveTouch(1, Screen({1.25f, 2, 0}));
  Tick();
  ExpectNear(copy->Transform()->Position(), {1.25f, 2, 7});
  EXPECT_EQ(copy->Transform()->Rotation(), Quaternion::identity);
  Release();
  EXPECT_EQ(spawnPoint->PrefabInstance(), nullptr);
}

// Looking down at the scene the plane is horizontal through the secondary pivot; the drop is one undo step that
// registers and selects the scaled copy.
TEST_F(PrefabSpawnPointTest, DropsOnTheHorizontalPlaneAsOneUndoStepThatSelectsTheScaledCopy) {
  // Ten up and ten back with a pitch of 45 degrees aims the camera at the world origin. The scene
  // component is given the same pose, so the two agree.
  const Vector3 eye{0, 10, -10};
  camera->Transform()->SetPosition(eye);
  camera->Transform()->SetRotation(Quaternion::Euler(45, 0, 0));
  scene->SetCameraPositionAndRotation(eye, {45, 0, 0});
  Tick();
  scene->SetSecondaryPivot({0, 1, 0});
  // The uneven scale tells multiplying from replacing: 1, 1.5, 1 times 2, 2, 2 gives 2, 3, 2,
  // whereas replacing would give 2, 2, 2.
  prefab->Transform()->SetLocalScale({1, 1.5f, 1});
  spawnPoint->m_prefabScale = {2, 2, 2};
  IRuntimeUndo* undo = editor->Undo();
  // Taken as a baseline, so the checks hold whether or not the history was empty before the drag.
  const bool couldUndo = undo->CanUndo();

  DragTo({Screen({0, 1, 0}), Screen({2, 1, 3})});
  SceneObject* copy = spawnPoint->PrefabInstance();
  ASSERT_NE(copy, nullptr);
  ExpectNear(copy->Transform()->Position(), {2, 1, 3});
  EXPECT_EQ(undo->CanUndo(), couldUndo) << "nothing is recorded before the drop";
  Release();

  EXPECT_EQ(editor->Selection()->ActiveObject(), copy);
  EXPECT_EQ(copy->Transform()->LocalScale(), Vector3(2, 3, 2));
  EXPECT_EQ(prefab->Transform()->LocalScale(), Vector3(1, 1.5f, 1)) << "the template keeps its scale";
  // Undo only marks the copy as destroyed and keeps the object, so this pointer stays usable
  // across both the undo and the redo.
  auto* marker = copy->GetComponent<ExposeToEditor>();
  ASSERT_NE(marker, nullptr);

  undo->Undo();
  EXPECT_TRUE(marker->MarkAsDestroyed());
  EXPECT_EQ(editor->Selection()->ActiveObject(), nullptr);
  EXPECT_EQ(undo->CanUndo(), couldUndo) << "one step undid both the creation and the selection";
  undo->Redo();
  EXPECT_FALSE(marker->MarkAsDestroyed());
  EXPECT_EQ(editor->Selection()->ActiveObject(), copy);
}

// A ray that misses the plane (the pointer sits above the horizon) leaves the copy at the world origin.
TEST_F(PrefabSpawnPointTest, APointerOffThePlaneLeavesTheCopyWhereItIs) {
  // Perspective is needed here: orthographic rays would all slope 10 degrees down and reach the
  // plane. In perspective the rays fan out, and those near the top edge climb if half the vertical
  // field of view exceeds 10 degrees.
  scene->SetIsOrthographic(false);
  camera->Transform()->SetRotation(Quaternion::Euler(10, 0, 0));
  scene->SetCameraPositionAndRotation(camera->Transform()->Position(), {10, 0, 0});
  Tick();
  scene->SetSecondaryPivot({0, -1, 0});
  const VornEngine::Rect pixels = camera->PixelRect();
  // Two pixels below the top edge, so the pointer is above the horizon but still inside the
  // viewport.
  const Vector2 sky{pixels.x + pixels.width / 2, pixels.y + pixels.height - 2};

  DragTo({sky});
  SceneObject* copy = spawnPoint->PrefabInstance();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Transform()->Position(), Vector3::zero);
  Input().MoveTouch(1, {sky.x - 20, sky.y});
  Tick();
  EXPECT_EQ(copy->Transform()->Position(), Vector3::zero);
  Release();
}

// A second finger on the entry while the first drags does nothing to the drag: no second copy, and its lift
// drops nothing; the first finger's drop registers and selects its one copy.
TEST_F(PrefabSpawnPointTest, ASecondFingerOnTheEntryDoesNothingToTheDragUnderWay) {
  // Counts by marker and name together. The template is also called Crate, but it has no marker,
  // so a single copy gives 1.
  const auto copies = [] {
    int count = 0;
    for (ExposeToEditor* marker : VornEngine::FindAll<ExposeToEditor>(true))
      if (marker->SceneObject()->Name() == "Crate") ++count;
    return count;
  };
  DragTo({Screen({1, 1, 0})});
  SceneObject* copy = spawnPoint->PrefabInstance();
  ASSERT_NE(copy, nullptr);
  Input().BeginTouch(2, EntryCentre);
  Tick();
  Input().MoveTouch(2, Screen({-2, 0, 0}));
  Tick();
  EXPECT_EQ(spawnPoint->PrefabInstance(), copy);
  EXPECT_EQ(copies(), 1);
  Input().EndTouch(2);
  Tick();
  EXPECT_EQ(spawnPoint->PrefabInstance(), copy) << "the second finger's lift drops nothing";
  // A drop selects its copy, so an empty selection proves that nothing has been dropped yet.
  EXPECT_EQ(editor->Selection()->ActiveObject(), nullptr);

  Input().MoveTouch(1, Screen({1.5f, 1, 0}));
  Tick();
  Release();
  EXPECT_EQ(copies(), 1);
  EXPECT_EQ(editor->Selection()->ActiveObject(), copy);
  EXPECT_EQ(spawnPoint->PrefabInstance(), nullptr);
}

// The palette closing mid-drag cancels the drag: its copy goes, and the entry drags again once shown.
TEST_F(PrefabSpawnPointTest, HidingTheEntryMidDragCancelsItAndLeavesNoCopy) {
  DragTo({Screen({1, 1, 0})});
  // Held as a reference because the copy is expected to die, and the check must be able to see
  // that.
  const VornEngine::Ref<SceneObject> copy(spawnPoint->PrefabInstance());
  ASSERT_TRUE(copy);
  spawnPoint->SceneObject()->SetActive(false);
  // The finger is still down after the entry is hidden. Lifting it must not drop anything, and it
  // frees touch 1 for the second drag.
  Release();
  Tick();
  EXPECT_FALSE(copy) << "the unregistered copy is gone";
  spawnPoint->SceneObject()->SetActive(true);
  Tick();
  DragTo({Screen({2, 1, 0})});
  SceneObject* second = spawnPoint->PrefabInstance();
  ASSERT_NE(second, nullptr) << "a new drag starts";
  Release();
  EXPECT_EQ(editor->Selection()->ActiveObject(), second);
}

// The finger moves a single pixel and stays on the entry, yet a copy must already exist.
TEST_F(PrefabSpawnPointTest, TheDragStartsWithoutTheDragThreshold) {
  DragTo({{EntryCentre.x + 1, EntryCentre.y}});
  EXPECT_NE(spawnPoint->PrefabInstance(), nullptr);
  Release();
}

TEST_F(PrefabSpawnPointTest, WithoutATemplateItWarnsOnceAndNeverSpawns) {
  // Centred on x 200, this entry covers 160 to 240, clear of the first one's 20 to 100, so the
  // press lands on it alone.
  constexpr Vector2 elsewhere{200, 60};
  PrefabSpawnPoint* empty = MakeEntry(nullptr, elsewhere);
  Tick();
  ExpectLog(LogType::Warning, "m_prefab is not set");
  EXPECT_EQ(empty->Texture(), nullptr);
  // Counted after the entry has been made, so any difference later could come only from the drag.
  const std::size_t objects = editor->Object()->Get(false).size();

  DragTo({Screen({0, 0, 0})}, elsewhere);
  EXPECT_EQ(empty->PrefabInstance(), nullptr);
  Release();
  EXPECT_EQ(editor->Object()->Get(false).size(), objects);
  EXPECT_FALSE(TakeLog(LogType::Warning, "m_prefab is not set")) << "warned once";
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests

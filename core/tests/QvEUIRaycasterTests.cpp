// The editor UI's ray caster inside the full runtime: it casts where the editor's pointer is, through its ray casters
// in array order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IUIRaycaster.h"
#include "core/QvEUIRaycaster.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::GraphicRaycaster;
using VornEngine::UI::RaycastResult;

// Runs against the editor that IOC resolves, not against a ray caster built by hand, so casts also
// return the hits of the editor's own canvas. Tests that cast therefore look for a known object or
// measure a base count first, instead of spelling out the full result list.
class QvEUIRaycasterTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Without a mouse, the touches that a test begins are the pointer that the casts must follow.
    Input().SetMousePresent(false);
    SceneObject::Create("Tapwell")->AddComponent<Tapwell>();
    editor = IOC::Resolve<IQvE>();
    Tick();
    raycaster = editor->Raycaster();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use a
    // null ray caster or the scene window that would not have been set yet.
    ASSERT_NE(raycaster, nullptr);
    sceneWindow = editor->GetWindow(RuntimeWindowType::Scene)->SceneObject();
  }

  // An overlay canvas of its own with one 80 x 80 image centred at (100, 100).
  GraphicRaycaster* MakePanel() {
    SceneObject* canvasObject = SceneObject::Create("Panel Canvas");
    canvasObject->AddComponent<VornEngine::UI::RectTransform>();
    canvasObject->AddComponent<VornEngine::UI::Canvas>();
    auto* caster = canvasObject->AddComponent<GraphicRaycaster>();
    SceneObject* panel = SceneObject::Create("Panel");
    auto* rect = panel->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvasObject->Transform(), false);
    // Both anchors on the parent's lower-left corner turn the anchored position into an offset
    // from that corner and the size delta into the full size. The image then spans 60 to 140 on
    // both axes, so a finger at (100, 100) hits its middle.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({80, 80});
    rect->SetAnchoredPosition({100, 100});
    panel->AddComponent<VornEngine::UI::Image>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
    return caster;
  }

  // Starts from an empty list each time, so the results of two calls can be compared directly. It
  // uses the overload without a pointer record; the busy test below covers the one that takes a
  // record.
  std::vector<RaycastResult> Cast() {
    std::vector<RaycastResult> results;
    raycaster->Raycast(results);
    return results;
  }
  // Keeps both the order and the repeats of the results, which the tests on ordering and double
  // listing depend on.
  static std::vector<std::string> Names(const std::vector<RaycastResult>& results) {
    std::vector<std::string> names;
    for (const RaycastResult& result : results) names.push_back(result.sceneObject->Name());
    return names;
  }
  // Compares the object itself, not its name, and ignores where in the list the hit stands.
  static bool Hits(const std::vector<RaycastResult>& results, const SceneObject* object) {
    return std::any_of(results.begin(), results.end(),
                       [object](const RaycastResult& result) { return result.sceneObject.Get() == object; });
  }

  IQvE* editor = nullptr;
  IUIRaycaster* raycaster = nullptr;
  // Lies under both (640, 360) and (100, 100), the two points the tests touch, so it serves as the
  // known hit of the editor's own canvas.
  SceneObject* sceneWindow = nullptr;
};

// Ray casts follow the finger even while the busy editor hands out its silent input.
TEST_F(QvEUIRaycasterTest, CastsAtTheEditorPointerAlsoWhileBusy) {
  EXPECT_EQ(raycaster->eventCamera(), nullptr) << "the editor's canvas is an overlay";
  Input().BeginTouch(1, {640, 360});
  Tick();
  std::vector<RaycastResult> results = Cast();
  ASSERT_TRUE(Hits(results, sceneWindow));
  EXPECT_EQ(results.front().screenPosition, Vector2(640, 360));

  editor->SetIsBusy(true);
  // The finger moves after the editor has turned busy, so a position kept from before would show
  // up as (640, 360) instead of (100, 100).
  Input().MoveTouch(1, {100, 100});
  Tick();
  VornEngine::UI::PointerEventData record(editor->EventSystem());
  // Differs from the finger's position, so the check below can tell an overwritten record from one
  // that was used as given.
  record.SetPosition({5, 5});
  results.clear();
  raycaster->Raycast(record, results);
  EXPECT_EQ(record.Position(), Vector2(100, 100)) << "the caller's position is overwritten";
  ASSERT_TRUE(Hits(results, sceneWindow));
  EXPECT_EQ(results.front().screenPosition, Vector2(100, 100));
  editor->SetIsBusy(false);
}

TEST_F(QvEUIRaycasterTest, AddedRayCastersAppendInOrderAndRemovalTakesTheFirstOccurrence) {
  GraphicRaycaster* panel = MakePanel();
  Input().BeginTouch(1, {100, 100});
  Tick();
  // The hits of the editor's own canvas at this point are measured, not assumed; the indices and
  // counts below build on this number.
  const std::size_t own = Cast().size();
  ASSERT_FALSE(Hits(Cast(), panel->SceneObject())) << "not one of the editor's ray casters yet";

  raycaster->AddRaycaster(panel);
  // The second add is not ignored: the list keeps duplicates, and each entry yields a hit of its
  // own.
  raycaster->AddRaycaster(panel);
  std::vector<std::string> names = Names(Cast());
  ASSERT_EQ(names.size(), own + 2);
  EXPECT_EQ(names[own], "Panel") << "the editor's own canvas first, then the added ones";
  EXPECT_EQ(names[own + 1], "Panel");

  raycaster->RemoveRaycaster(panel);
  // With one of the two entries gone, the first own + 1 names remain: the editor's hits and a
  // single "Panel".
  EXPECT_EQ(Names(Cast()), std::vector<std::string>(names.begin(), names.begin() + own + 1));
  raycaster->RemoveRaycaster(panel);
  // No entry is left by now, so this call must change nothing.
  raycaster->RemoveRaycaster(panel);
  EXPECT_EQ(Cast().size(), own);

  // A ray caster destroyed while listed is skipped.
  raycaster->AddRaycaster(panel);
  // Immediate destruction leaves a dead entry in the list for the very next cast. The panel
  // pointer must not be used after this.
  VornEngine::Object::DestroyImmediate(panel->SceneObject());
  EXPECT_EQ(Cast().size(), own);
}

// A canvas nested in the editor's with a ray caster of its own (an open drop-down's list) is part of the editor's UI:
// its hits come first, over the window below them, and once only when it is one of the listed ray casters too.
TEST_F(QvEUIRaycasterTest, ANestedCanvasHitsAboveTheEditorsOwnOnce) {
  GraphicRaycaster* list = MakePanel();
  // Parenting it to the window is what nests this canvas in the editor's; it has not been added to
  // the ray caster list at this point.
  list->Transform()->SetParent(sceneWindow->Transform(), false);
  auto* canvas = list->SceneObject()->GetComponent<VornEngine::UI::Canvas>();
  // A nested canvas sorts with its parent unless it overrides that, so the order of 30000 would
  // have no effect without this call.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(30000);
  VornEngine::UI::Canvas::ForceUpdateCanvases();
  Input().BeginTouch(1, {100, 100});
  Tick();
  std::vector<std::string> names = Names(Cast());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Panel");
  EXPECT_TRUE(Hits(Cast(), sceneWindow)) << "the window under the list is still hit";

  // The same ray caster can now be reached in two ways, as a nested canvas and as a listed entry,
  // yet its hit may be reported just once.
  raycaster->AddRaycaster(list);
  names = Names(Cast());
  EXPECT_EQ(std::count(names.begin(), names.end(), "Panel"), 1);

  raycaster->RemoveRaycaster(list);
  list->SceneObject()->SetActive(false);
  // The first child is the panel image that MakePanel put under the canvas. A hit would name that
  // image, not the canvas object.
  EXPECT_FALSE(Hits(Cast(), list->SceneObject()->Transform()->GetChild(0)->SceneObject())) << "a closed list";
}

// Scene-set ray casters are kept when the first exists; otherwise the object's own, else a new graphic ray caster.
TEST_F(QvEUIRaycasterTest, CreationChoosesItsRayCasters) {
  GraphicRaycaster* panel = MakePanel();
  auto* uiCamera = SceneObject::Create("UI Camera")->AddComponent<VornEngine::Camera>();
  auto* canvas = panel->SceneObject()->GetComponent<VornEngine::UI::Canvas>();
  // A camera canvas gives its ray caster an event camera. The check on eventCamera() below can
  // then recognise the kept ray caster, where an overlay canvas would give null.
  canvas->SetRenderMode(VornEngine::UI::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(uiCamera);

  SceneObject* kept = SceneObject::Create("Kept");
  // The object stays inactive while the component is added, so that m_raycasters can be filled
  // before activation, the moment at which the ray casters are chosen. On an active object the
  // choice would be made before the test could set the list.
  kept->SetActive(false);
  auto* keeping = kept->AddComponent<QvEUIRaycaster>();
  keeping->m_raycasters = {VornEngine::Ref<VornEngine::UI::BaseRaycaster>(panel)};
  kept->SetActive(true);
  EXPECT_EQ(kept->GetComponent<GraphicRaycaster>(), nullptr);
  ASSERT_EQ(keeping->m_raycasters.size(), 1u);
  EXPECT_EQ(keeping->eventCamera(), uiCamera);

  SceneObject* fresh = SceneObject::Create("Fresh");
  fresh->SetActive(false);
  auto* adding = fresh->AddComponent<QvEUIRaycaster>();
  // The list is not empty, but its one entry refers to nothing, so the fallback has to run. The
  // size of 1 checked below shows that the new ray caster replaces the dead entry instead of
  // joining it.
  adding->m_raycasters = {VornEngine::Ref<VornEngine::UI::BaseRaycaster>()};
  fresh->SetActive(true);
  auto* added = fresh->GetComponent<GraphicRaycaster>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetBlockingObjects(), GraphicRaycaster::BlockingObjects::None);
  ASSERT_EQ(adding->m_raycasters.size(), 1u);
  EXPECT_EQ(adding->m_raycasters.front().Get(), added);
}

}  // namespace
}  // namespace Arbelt::QvCommon

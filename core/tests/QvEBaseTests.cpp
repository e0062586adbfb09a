/*
 * Checks the editor runtime by driving it through its interface and frame ticks, and comparing its
 * state and events with what was asked. The runtime is built by the first resolve from the
 * container, so most tests call Editor() first and then Tick() to let input and the object
 * registry be completed. Window tests register windows through MakeWindow and watch which one
 * becomes active; object tests count undo groups; frame tests put a scripted input into the
 * container before the runtime exists. Events recorded through Record() land in the fixture,
 * because they can still be raised while the engine shuts down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "core/CameraLayerSettings.h"
#include "core/DisabledInput.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/QvEBase.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::LogType;
using VornEngine::SceneObject;

class QvEBaseTest : public Tavrin::Testing::EngineTest {
 protected:
  // The first call in a test is what builds the runtime. The cast is dereferenced unchecked, so
  // the container must give out a QvEBase.
  QvEBase& Editor() { return *dynamic_cast<QvEBase*>(IOC::Resolve<IQvE>()); }

  // A window created inactive so that its type is set before its creation step registers it.
  RuntimeWindow* MakeWindow(RuntimeWindowType type, const std::string& name = "Window") {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    auto* window = object->AddComponent<RuntimeWindow>();
    window->SetWindowType(type);
    object->SetActive(true);
    return window;
  }

  // Fixture members: the engine's shutdown closes the editor and still raises its events.
  std::vector<std::string> events;
  // A fixture member for the same reason as the list above: the subscriber that writes it can
  // still run during shutdown, when the test's locals are gone.
  bool flagWhileChanging = false;
  void Record(QvEEvent<>& event, std::string name) {
    event.Subscribe([this, name] { events.push_back(name); });
  }
  // Window events are stored with the window they carry, as in "changed:SceneWindow", or
  // "changed:none" for a null window. This shows which side of a change the event reports.
  void Record(QvEEvent<RuntimeWindow*>& event, std::string name) {
    event.Subscribe([this, name](RuntimeWindow* w) { events.push_back(name + ":" + (w ? w->Name() : "none")); });
  }
};

TEST(CameraLayerSettingsTest, RaycastMaskLeavesOutTheReservedLayers) {
  const CameraLayerSettings defaults;
  // Starts with every bit set and clears bits 17 to 24, so the default mask lacks exactly these
  // eight layers.
  int expected = ~0;
  for (int layer = 17; layer <= 24; ++layer) expected &= ~(1 << layer);
  EXPECT_EQ(defaults.RaycastMask(), expected);

  // Fifth argument the extra layer, sixth the second one; the UI background layer stays in the mask.
  const CameraLayerSettings custom(1, 2, 2, 5, 6, 7, 8);
  EXPECT_EQ(custom.ExtraLayer, 6);
  EXPECT_EQ(custom.ExtraLayer2, 7);
  // The second and third arguments, 2 and 2, take out two layers from 2 on, which are 2 and 3.
  // With 1, 5, 6 and 7 that makes six cleared bits, while bit 8 from the last argument stays set.
  EXPECT_EQ(custom.RaycastMask(), ~((1 << 1) | (1 << 2) | (1 << 3) | (1 << 5) | (1 << 6) | (1 << 7)));
  // Shift counts wrap at 32.
  EXPECT_EQ(CameraLayerSettings(33, 40, 0, 40, 40, 40, 0).RaycastMask(), ~(1 << 1 | 1 << 8));
}

TEST_F(QvEBaseTest, FirstResolveBuildsOneCompleteEditor) {
  IQvE* editor = IOC::Resolve<IQvE>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor, QvEBase::Instance());
  EXPECT_EQ(IOC::Resolve<IQvE>(), editor);
  EXPECT_EQ(editor->Root()->Name(), "QvE");

  VornEngine::Transform* ui = editor->Root()->Find("UI");
  ASSERT_NE(ui, nullptr);
  auto* canvas = ui->SceneObject()->GetComponent<VornEngine::UI::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SortingOrder(), -32768);
  EXPECT_NE(editor->Raycaster(), nullptr);
  EXPECT_NE(editor->EventSystem(), nullptr);

  // The default window is there before a frame has run, and being the sole window it starts both
  // as the active one and as the one under the pointer.
  ASSERT_EQ(editor->Windows().size(), 1u);
  RuntimeWindow* scene = editor->Windows()[0].Get();
  EXPECT_EQ(scene->Name(), "SceneWindow");
  EXPECT_NE(dynamic_cast<RuntimeCameraWindow*>(scene), nullptr);
  EXPECT_EQ(scene->WindowType(), RuntimeWindowType::Scene);
  EXPECT_EQ(editor->ActiveWindow(), scene);
  EXPECT_EQ(editor->PointerOverWindow(), scene);
  EXPECT_NE(scene->Camera(), nullptr);

  // The first frame completes input and the object registry.
  Tick();
  EXPECT_EQ(dynamic_cast<DisabledInput*>(editor->Input()), nullptr);
  EXPECT_NE(editor->Object(), nullptr);
}

TEST_F(QvEBaseTest, ASecondRuntimeOnlyWarns) {
  IQvE* editor = IOC::Resolve<IQvE>();
  auto* second = SceneObject::Create("Second")->AddComponent<QvEBase>();
  ExpectLog(LogType::Warning, "Another instance of QvE exists");
  Tick();
  EXPECT_EQ(QvEBase::Instance(), editor);
  // The second runtime's teardown must not clear the instance or the container's entry, since both
  // belong to the first.
  VornEngine::Object::DestroyImmediate(second->SceneObject());
  EXPECT_EQ(QvEBase::Instance(), editor);
  EXPECT_EQ(IOC::Resolve<IQvE>(), editor);
}

TEST_F(QvEBaseTest, BusyCountsRaisesOnChangeAndSilencesInput) {
  QvEBase& editor = Editor();
  Tick();
  // Kept so that the end of the test can show that the very same input object comes back, not
  // merely an enabled one.
  IInput* real = editor.Input();
  int changes = 0;
  editor.IsBusyChanged().Subscribe([&] { ++changes; });

  editor.SetIsBusy(true);
  editor.SetIsBusy(true);
  EXPECT_TRUE(editor.IsBusy());
  EXPECT_NE(dynamic_cast<DisabledInput*>(editor.Input()), nullptr);
  EXPECT_NE(dynamic_cast<DisabledInput*>(editor.TouchInput()), nullptr);
  // Open and play requests are dropped while busy.
  editor.SetIsOpened(false);
  EXPECT_TRUE(editor.IsOpened());
  editor.SetIsPlaying(true);
  EXPECT_FALSE(editor.IsPlaying());

  editor.SetIsBusy(false);
  editor.SetIsBusy(false);
  editor.SetIsBusy(false);
  EXPECT_FALSE(editor.IsBusy());
  // The counter goes 0, 1, 2, 1, 0, which makes four changes. The third release finds it at zero,
  // so it neither raises the event nor goes negative; otherwise a later SetIsBusy(true) would not
  // make the editor busy.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(editor.Input(), real);
}

TEST_F(QvEBaseTest, ALoggedExceptionEndsTheBusyStateWhateverItsDepth) {
  QvEBase& editor = Editor();
  Tick();
  editor.SetIsBusy(true);
  editor.SetIsBusy(true);
  editor.SetIsBusy(true);
  // Joined at once, so the message has been logged before the checks below run. The busy depth is
  // 3 here and must stay untouched.
  std::thread([] { VornEngine::Debug::LogException(VornEngine::InvalidOperationException("elsewhere")); }).join();
  ExpectLog(LogType::Exception, "elsewhere");
  EXPECT_TRUE(editor.IsBusy()) << "another thread's message never touches the counter";
  VornEngine::Debug::LogException(VornEngine::InvalidOperationException("boom"));
  ExpectLog(LogType::Exception, "boom");
  // One exception on this thread takes the depth from 3 straight to 0, so an operation that failed
  // midway can't leave the editor blocked.
  EXPECT_FALSE(editor.IsBusy());
  EXPECT_EQ(dynamic_cast<DisabledInput*>(editor.Input()), nullptr);
  // No longer listening: a later exception changes nothing.
  int changes = 0;
  editor.IsBusyChanged().Subscribe([&] { ++changes; });
  VornEngine::Debug::LogException(VornEngine::InvalidOperationException("later"));
  ExpectLog(LogType::Exception, "later");
  EXPECT_EQ(changes, 0);
}

TEST_F(QvEBaseTest, ClosingSilencesInputActivatesTheGameWindowOrNoneAndHidesTheRoot) {
  QvEBase& editor = Editor();
  Tick();
  RuntimeWindow* scene = editor.ActiveWindow();
  Record(editor.ActiveWindowChanged(), "changed");
  Record(editor.IsOpenedChanged(), "opened");

  editor.SetIsOpened(false);
  // The window change comes before the opened event, and it carries the window that was active
  // before. No game window exists yet, so the active window becomes null.
  EXPECT_EQ(events, (std::vector<std::string>{"changed:SceneWindow", "opened"}));
  EXPECT_EQ(editor.ActiveWindow(), nullptr);
  EXPECT_FALSE(editor.Root()->SceneObject()->ActiveSelf());
  EXPECT_NE(dynamic_cast<DisabledInput*>(editor.Input()), nullptr);
  editor.SetIsPlaying(true);
  EXPECT_FALSE(editor.IsPlaying());

  events.clear();
  editor.SetIsOpened(true);
  // Reopening raises no window change: the editor comes back with no active window, which is why
  // the scene window is activated by hand below.
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(editor.Root()->SceneObject()->ActiveSelf());
  EXPECT_EQ(dynamic_cast<DisabledInput*>(editor.Input()), nullptr);
  editor.ActivateWindow(scene);

  // With a game window registered, closing makes that window the active one instead of leaving
  // none.
  RuntimeWindow* game = MakeWindow(RuntimeWindowType::Game, "Game");
  editor.SetIsOpened(false);
  EXPECT_EQ(editor.ActiveWindow(), game);
}

TEST_F(QvEBaseTest, PlayModeChangesAnnounceAtTheEndOfTheFrame) {
  QvEBase& editor = Editor();
  Tick();
  Record(editor.BeforePlaymodeStateChange(), "before");
  Record(editor.PlaymodeStateChanging(), "changing");
  Record(editor.PlaymodeStateChanged(), "changed");
  editor.PlaymodeStateChanging().Subscribe(
      [this, runtime = &editor] { flagWhileChanging = runtime->IsPlaymodeStateChanging(); });

  editor.SetIsPlaying(true);
  // The request switches IsPlaying and raises the first event at once; the other two wait for the
  // end of the frame. Until then IsPlaymodeStateChanging stays true, and it is still true for
  // listeners of the changing event.
  EXPECT_EQ(events, std::vector<std::string>{"before"});
  EXPECT_TRUE(editor.IsPlaying());
  EXPECT_TRUE(editor.IsPlaymodeStateChanging());
  editor.SetIsPlaying(true);  // unchanged
  Tick();
  EXPECT_EQ(events, (std::vector<std::string>{"before", "changing", "changed"}));
  EXPECT_TRUE(flagWhileChanging);
  EXPECT_FALSE(editor.IsPlaymodeStateChanging());
}

// A runtime whose play state lives elsewhere (a shell that plays through its own flag).
class OwnPlayStateRuntime : public QvEBase {
 public:
  bool IsPlaying() const override { return ownPlaying; }
  bool ownPlaying = false;
};

TEST_F(QvEBaseTest, PlayRequestsCompareWithTheOverriddenPlayState) {
  VornEngine::RegisterComponentType<OwnPlayStateRuntime, QvEBase>({.fullName = "Tests.OwnPlayStateRuntime"});
  auto* runtime = SceneObject::Create("Runtime")->AddComponent<OwnPlayStateRuntime>();
  Tick();
  Record(runtime->BeforePlaymodeStateChange(), "before");

  runtime->ownPlaying = true;
  // The base class has not been told to play, so a comparison with its own state would see a
  // change here and raise the event. The overridden IsPlaying() already says true, so the request
  // is dropped.
  runtime->SetIsPlaying(true);  // already playing by its own account
  EXPECT_TRUE(events.empty());
  // The reverse case: the override still says true, so this counts as a change even though the
  // base never entered play mode.
  runtime->SetIsPlaying(false);
  EXPECT_EQ(events, std::vector<std::string>{"before"});
}

TEST_F(QvEBaseTest, ClosingWhilePlayingStillEndsThePlayModeChange) {
  QvEBase& editor = Editor();
  Tick();
  editor.SetIsPlaying(true);
  Tick();
  Record(editor.PlaymodeStateChanged(), "changed");
  editor.SetIsOpened(false);
  EXPECT_FALSE(editor.IsPlaying());
  // Closing does not wait for the end of the frame: the change is finished inside
  // SetIsOpened(false), and the next tick must not announce it a second time.
  EXPECT_EQ(events, std::vector<std::string>{"changed"});
  EXPECT_FALSE(editor.IsPlaymodeStateChanging());
  Tick();
  EXPECT_EQ(events, std::vector<std::string>{"changed"});
}

// Whatever the play state when the editor goes, its listeners would rebuild the scene going with it: the editor leaves
// play mode without announcing a change, and the engine's shutdown ends.
TEST_F(QvEBaseTest, AnEditorGoingAwayAnnouncesNoPlayModeChange) {
  // playing is the state last requested; settled tells whether a frame has passed since that
  // request, so that the change is complete and not still pending.
  struct Case {
    const char* name;
    bool playing;
    bool settled;
  };
  for (const Case& c : {Case{"entering", true, false}, Case{"playing", true, true}, Case{"leaving", false, false}}) {
    SCOPED_TRACE(c.name);
    // The previous pass destroyed its editor, so this call resolves a new one for each case.
    QvEBase& editor = Editor();
    Tick();
    editor.SetIsPlaying(true);
    // Leaving starts from a completed entry into play mode. Without this tick the stop would be
    // requested while the entry was still pending.
    if (!c.playing) {
      Tick();
      editor.SetIsPlaying(false);
    }
    if (c.settled) Tick();
    // Declared ahead of the connections, so it outlives them: their callback writes to it by
    // reference.
    int announced = 0;
    const auto count = [&announced] { ++announced; };
    VornEngine::ScopedConnection changing = editor.PlaymodeStateChanging().Subscribe(count);
    VornEngine::ScopedConnection changed = editor.PlaymodeStateChanged().Subscribe(count);
    VornEngine::Object::DestroyImmediate(editor.SceneObject());
    EXPECT_EQ(announced, 0);
  }
}

TEST_F(QvEBaseTest, DirtyRaisesOnlyOnChange) {
  QvEBase& editor = Editor();
  int changes = 0;
  editor.IsDirtyChanged().Subscribe([&] { ++changes; });
  editor.SetIsDirty(true);
  editor.SetIsDirty(true);
  editor.SetIsDirty(false);
  // True and then false are the two changes; the repeated true in between raises nothing.
  EXPECT_EQ(changes, 2);
}

TEST_F(QvEBaseTest, GetIndexGivesTheLowestFreeIndexOfTheType) {
  QvEBase& editor = Editor();
  EXPECT_EQ(editor.GetIndex(RuntimeWindowType::Inspector), 0);
  RuntimeWindow* first = MakeWindow(RuntimeWindowType::Inspector);
  RuntimeWindow* second = MakeWindow(RuntimeWindowType::Inspector);
  EXPECT_EQ(first->Index(), 0);
  EXPECT_EQ(second->Index(), 1);
  VornEngine::Object::DestroyImmediate(first->SceneObject());
  EXPECT_EQ(editor.GetIndex(RuntimeWindowType::Inspector), 0);
  EXPECT_EQ(MakeWindow(RuntimeWindowType::Inspector)->Index(), 0);
  // Index 1 has been held by the second window all along and 0 was just taken again, so the lowest
  // free one is 2.
  EXPECT_EQ(MakeWindow(RuntimeWindowType::Inspector)->Index(), 2);
  // Custom windows are not told apart.
  EXPECT_EQ(MakeWindow(RuntimeWindowType::Custom)->Index(), 0);
  EXPECT_EQ(MakeWindow(RuntimeWindowType::Custom)->Index(), 0);
}

TEST_F(QvEBaseTest, RegisteringTwiceAnnouncesTwiceAndKeepsOneEntry) {
  QvEBase& editor = Editor();
  RuntimeWindow* window = MakeWindow(RuntimeWindowType::Hierarchy, "Hierarchy");
  // Recording starts after MakeWindow has registered the window, so the single event below comes
  // from the repeated registration. The two entries are the scene window and this one.
  Record(editor.WindowRegistered(), "registered");
  editor.RegisterWindow(window);
  EXPECT_EQ(events, std::vector<std::string>{"registered:Hierarchy"});
  EXPECT_EQ(editor.Windows().size(), 2u);
  EXPECT_TRUE(editor.Contains(window));
}

TEST_F(QvEBaseTest, UnregisteringTheActiveWindowPicksSameTypeElseAnyElseNone) {
  QvEBase& editor = Editor();
  RuntimeWindow* scene = editor.ActiveWindow();
  RuntimeWindow* inspectorA = MakeWindow(RuntimeWindowType::Inspector, "A");
  MakeWindow(RuntimeWindowType::Hierarchy, "H");
  RuntimeWindow* inspectorB = MakeWindow(RuntimeWindowType::Inspector, "B");

  editor.ActivateWindow(inspectorA);
  VornEngine::Object::DestroyImmediate(inspectorA->SceneObject());
  // The order of registration is SceneWindow, A, H, B. B wins although it came last, because a
  // window of the same type goes before earlier ones of other types.
  EXPECT_EQ(editor.ActiveWindow(), inspectorB);

  VornEngine::Object::DestroyImmediate(inspectorB->SceneObject());
  EXPECT_EQ(editor.ActiveWindow(), scene);  // the first registered window of any type
  EXPECT_EQ(editor.Windows().size(), 2u);
}

TEST_F(QvEBaseTest, UnregisteringWhilePausedOnlyRemovesTheWindow) {
  QvEBase& editor = Editor();
  RuntimeWindow* window = MakeWindow(RuntimeWindowType::Inspector, "Inspector");
  editor.ActivateWindow(window);
  editor.SetPointerOverWindow(window);
  // Losing the focus takes effect with the next frame, hence the tick before the paused state is
  // checked.
  SimulateFocus(false);
  Tick();
  ASSERT_TRUE(editor.IsApplicationPaused());
  Record(editor.WindowUnregistered(), "unregistered");
  Record(editor.ActiveWindowChanged(), "changed");

  VornEngine::Object::DestroyImmediate(window->SceneObject());
  EXPECT_TRUE(events.empty()) << "no event and no successor";
  EXPECT_EQ(editor.GetWindow(RuntimeWindowType::Inspector), nullptr);
  ASSERT_EQ(editor.Windows().size(), 2u) << "the snapshot is not rebuilt";
  EXPECT_FALSE(editor.Windows()[1]) << "its entry for the window reads null";
  EXPECT_EQ(editor.ActiveWindow(), nullptr);
  EXPECT_EQ(editor.PointerOverWindow(), nullptr);

  SimulateFocus(true);
  Tick();
  MakeWindow(RuntimeWindowType::Hierarchy, "Hierarchy");
  // The stale entry is dropped by this registration, leaving the scene window and the hierarchy.
  EXPECT_EQ(editor.Windows().size(), 2u) << "the next change rebuilds it";
}

TEST_F(QvEBaseTest, ActivationIgnoresTheActiveWindowAndRefusingWindows) {
  QvEBase& editor = Editor();
  RuntimeWindow* scene = editor.ActiveWindow();
  RuntimeWindow* refusing = MakeWindow(RuntimeWindowType::Console, "Console");
  refusing->SetCanActivate(false);
  Record(editor.ActiveWindowChanging(), "changing");
  Record(editor.ActiveWindowChanged(), "changed");

  editor.ActivateWindow(scene);
  editor.ActivateWindow(refusing);
  EXPECT_TRUE(events.empty());

  RuntimeWindow* other = MakeWindow(RuntimeWindowType::Hierarchy, "Hierarchy");
  editor.ActivateWindow(RuntimeWindowType::Hierarchy);
  // The changing event carries the window about to become active, the changed event the one that
  // was active before.
  EXPECT_EQ(events, (std::vector<std::string>{"changing:Hierarchy", "changed:SceneWindow"}));
  EXPECT_EQ(editor.ActiveWindow(), other);
}

class QvEBaseObjectsTest : public QvEBaseTest {
 protected:
  SceneObject* Exposed(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<ExposeToEditor>();
    return object;
  }
  // Undoes everything on the stack to count its groups, so the scene is back at the start of the
  // recording afterwards. Call it last.
  int UndoSteps(IRuntimeUndo& undo) {
    int steps = 0;
    while (undo.CanUndo()) {
      undo.Undo();
      ++steps;
    }
    return steps;
  }
};

TEST_F(QvEBaseObjectsTest, RegisterDuplicateAndDeleteAreOneGroupEach) {
  QvEBase& editor = Editor();
  Tick();
  IRuntimeUndo& undo = *editor.Undo();
  SceneObject* a = Exposed("a");
  SceneObject* b = Exposed("b");
  std::vector<std::string> announced;
  editor.ObjectsRegistered().Subscribe([&](const GameObjectArray& o) { announced.push_back("registered" + std::to_string(o.size())); });
  editor.ObjectsDuplicated().Subscribe([&](const GameObjectArray& o) { announced.push_back("duplicated" + std::to_string(o.size())); });
  editor.ObjectsDeleted().Subscribe([&](const GameObjectArray& o) { announced.push_back("deleted" + std::to_string(o.size())); });

  editor.RegisterCreatedObjects({a, b}, true);
  EXPECT_EQ(editor.Selection()->Length(), 2);
  editor.Duplicate({a});
  ASSERT_EQ(editor.Selection()->Length(), 1);
  SceneObject* clone = editor.Selection()->ActiveGameObject();
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, a);
  editor.Delete({clone, b});
  // Delete marks objects instead of destroying them, so the clone's pointer stays usable and undo
  // can bring the object back.
  EXPECT_TRUE(clone->GetComponent<ExposeToEditor>()->MarkAsDestroyed());
  EXPECT_EQ(editor.Selection()->Length(), 0);
  EXPECT_EQ(announced, (std::vector<std::string>{"registered2", "duplicated1", "deleted2"}));
  EXPECT_FALSE(undo.IsRecording());

  // One undo takes back the whole deletion with its selection change. The groups for registering
  // and duplicating remain, which gives the 2 below.
  undo.Undo();
  EXPECT_FALSE(clone->GetComponent<ExposeToEditor>()->MarkAsDestroyed());
  EXPECT_EQ(editor.Selection()->ActiveGameObject(), clone);
  EXPECT_EQ(UndoSteps(undo), 2);
}

// Children of one parent and roots of the scene, given in no order: the deletion marks the highest sibling index
// first, whichever list it is in, and keeps the given order among equal indices.
TEST_F(QvEBaseObjectsTest, DeleteMarksTheHighestSiblingIndexFirst) {
  QvEBase& editor = Editor();
  Tick();
  SceneObject* parent = Exposed("parent");
  std::vector<SceneObject*> children;
  for (const char* name : {"c0", "c1", "c2"}) {
    children.push_back(Exposed(name));
    children.back()->Transform()->SetParent(parent->Transform(), false);
  }
  SceneObject* a = Exposed("a");
  SceneObject* b = Exposed("b");
  // The children have the indices 0 to 2. Both roots must lie above them for the expected order,
  // with b ahead of a because it was created later.
  ASSERT_GT(a->Transform()->GetSiblingIndex(), 2);
  std::vector<std::string> marked;
  const VornEngine::ScopedConnection connection = ExposeToEditor::MarkAsDestroyedChangedEvent().Subscribe(
      [&](ExposeToEditor* marker) { marked.push_back(marker->SceneObject()->Name()); });

  editor.Delete({children[0], b, children[2], a, children[1]});
  EXPECT_EQ(marked, (std::vector<std::string>{"b", "a", "c2", "c1", "c0"}));
}

TEST_F(QvEBaseObjectsTest, AnInactiveSourceGivesAnInactiveCloneThatHasWokenAndIsRegistered) {
  QvEBase& editor = Editor();
  Tick();
  SceneObject* hidden = Exposed("hidden");
  hidden->SetActive(false);
  editor.Duplicate({hidden});
  SceneObject* clone = editor.Selection()->ActiveGameObject();
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone, hidden);
  EXPECT_FALSE(clone->ActiveSelf());
  auto* marker = clone->GetComponent<ExposeToEditor>();
  // The clone's creation step has run although the clone is inactive now. Without it the marker
  // would be missing from the registry checked below.
  EXPECT_TRUE(marker->IsAwaked());
  const std::vector<ExposeToEditor*> registered = editor.Object()->Get(false);
  EXPECT_NE(std::find(registered.begin(), registered.end(), marker), registered.end());
}

TEST_F(QvEBaseObjectsTest, InsideAnOuterGroupTheOperationsJoinIt) {
  QvEBase& editor = Editor();
  Tick();
  IRuntimeUndo& undo = *editor.Undo();
  SceneObject* a = Exposed("a");
  undo.BeginRecord();
  editor.RegisterCreatedObjects({a}, true);
  editor.Duplicate({a});
  editor.Delete({a});
  // Still recording: none of the three operations may close a group it did not open. Ending the
  // outer group then leaves a single undo step.
  EXPECT_TRUE(undo.IsRecording());
  undo.EndRecord();
  EXPECT_EQ(UndoSteps(undo), 1);
}

TEST_F(QvEBaseObjectsTest, NothingDeletableOrDuplicableRecordsNothing) {
  QvEBase& editor = Editor();
  Tick();
  SceneObject* locked = Exposed("locked");
  locked->GetComponent<ExposeToEditor>()->CanDelete = false;
  locked->GetComponent<ExposeToEditor>()->CanDuplicate = false;
  int deleted = 0;
  int duplicated = 0;
  editor.ObjectsDeleted().Subscribe([&](const GameObjectArray&) { ++deleted; });
  editor.ObjectsDuplicated().Subscribe([&](const GameObjectArray&) { ++duplicated; });

  editor.Delete({locked});
  editor.Duplicate({locked, nullptr});
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(duplicated, 1);  // announced with the sources even when nothing was cloned
  // An operation that changes nothing must not leave an empty group behind, or the user would undo
  // without seeing an effect.
  EXPECT_FALSE(editor.Undo()->CanUndo());

  // Registering objects without a marker warns but still selects and announces.
  SceneObject* plain = SceneObject::Create("plain");
  editor.RegisterCreatedObjects({plain}, true);
  ExpectLog(LogType::Warning, "ExposeToEditor");
  EXPECT_EQ(editor.Selection()->ActiveGameObject(), plain);
}

// The pointer, the first button, the scroll wheel and "any key" as a test sets them for the coming frames.
class ScriptedEditorInput : public DisabledInput {
 public:
  bool IsAnyKeyDown() const override { return anyKeyDown; }
  float GetAxis(InputAxis axis) const override { return axis == InputAxis::Z ? scroll : 0.0f; }
  bool GetPointerDown(int button) const override { return button == 0 && pressed; }
  VornEngine::Vector3 GetPointerXY(int) const override { return pointer; }

  VornEngine::Vector3 pointer;
  bool pressed = false;
  bool anyKeyDown = false;
  float scroll = 0.0f;
};

class QvEBaseFrameTest : public QvEBaseTest {
 protected:
  void SetUp() override {
    QvEBaseTest::SetUp();
    // Registered before the first Editor() call, so the runtime finds this input when it completes
    // its own.
    IOC::Register<IInput>(static_cast<IInput*>(&input));
  }
  void TearDown() override {
    // The container holds a bare pointer to a fixture member, so the entry must go before the
    // fixture does.
    IOC::Unregister<IInput>(static_cast<const IInput*>(&input));
    QvEBaseTest::TearDown();
  }
  // A UI object of the editor's canvas over the rectangle between the anchors, with an image catching rays.
  SceneObject* MakeUI(const std::string& name, VornEngine::Vector2 anchorMin, VornEngine::Vector2 anchorMax) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<VornEngine::UI::RectTransform>();
    // Placed beside the editor's window under the same parent, and later in order, so the new
    // object lies on top where the two overlap.
    rect->SetParent(Editor().ActiveWindow()->Transform()->Parent(), false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    object->AddComponent<VornEngine::UI::Image>();
    return object;
  }
  void Press(VornEngine::Vector3 at) {
    input.pointer = at;
    input.pressed = true;
    Tick();
    // Released after one frame, so the next Press() is a new press; the pointer stays where it
    // was.
    input.pressed = false;
  }

  ScriptedEditorInput input;
};

TEST_F(QvEBaseFrameTest, APressActivatesTheTopWindowAndScrollsOrKeysOnlyWindowsThatAskForIt) {
  QvEBase& editor = Editor();
  RuntimeWindow* scene = editor.ActiveWindow();
  auto* left = MakeUI("Left", {0, 0}, {0.5f, 1})->AddComponent<RuntimeWindow>();
  Tick();
  ASSERT_EQ(editor.Input(), &input);
  // On a screen 1280 wide the left window covers x from 0 to 640, so 100 is over both windows and
  // 1000 over the scene window alone.
  const VornEngine::Vector3 overLeft{100, 360, 0};
  const VornEngine::Vector3 overSceneOnly{1000, 360, 0};

  Press(overLeft);
  EXPECT_EQ(editor.ActiveWindow(), left);
  Press(overSceneOnly);
  EXPECT_EQ(editor.ActiveWindow(), scene);

  input.pointer = overLeft;
  input.scroll = 0.2f;
  Tick();
  EXPECT_EQ(editor.ActiveWindow(), scene) << "a scroll passes over windows that do not ask for it";
  left->SetActivateOnAnyKey(true);
  input.scroll = 1.4f;
  Tick();
  EXPECT_EQ(editor.ActiveWindow(), scene) << "a scroll going on is no start";
  // A scroll counts as started when the axis leaves zero, so it has to rest for one frame first.
  // The start that follows is negative: the direction does not matter.
  input.scroll = 0.0f;
  Tick();
  input.scroll = -0.5f;
  Tick();
  EXPECT_EQ(editor.ActiveWindow(), left);

  editor.ActivateWindow(scene);
  input.scroll = 0.0f;
  input.anyKeyDown = true;
  Tick();
  EXPECT_EQ(editor.ActiveWindow(), left);
}

// A window's part may stand outside the window, over another one (an open drop-down list near its lower edge): a
// press on that part is a press in its own window, which must not lose the activation (and its rays) to the window
// whose background lies under the part.
TEST_F(QvEBaseFrameTest, APressOnAWindowsPartStandingOverAnotherWindowKeepsItsOwnWindowActive) {
  QvEBase& editor = Editor();
  RuntimeWindow* scene = editor.ActiveWindow();
  auto* left = MakeUI("Left", {0, 0}, {0.5f, 1})->AddComponent<RuntimeWindow>();
  SceneObject* list = MakeUI("List", {0.6f, 0.4f}, {0.8f, 0.6f});
  // Keeps its place on the screen while changing parents: x from 768 to 1024 and y from 288 to
  // 432, outside the left window and around the press at (900, 360).
  list->Transform()->SetParent(left->Transform(), true);
  Tick();
  const VornEngine::Vector3 overList{900, 360, 0};

  Press(overList);
  EXPECT_EQ(editor.ActiveWindow(), left) << "the press activates the window the list belongs to";
  Press(overList);
  EXPECT_EQ(editor.ActiveWindow(), left) << "and keeps it active";
  Press({1200, 360, 0});
  EXPECT_EQ(editor.ActiveWindow(), scene) << "beside the list the press is the scene window's";
}

TEST_F(QvEBaseFrameTest, APressSelectsTheOneSelectableControlUnderThePointer) {
  SceneObject* button = MakeUI("Button", {0.9f, 0.9f}, {1, 1});
  button->AddComponent<VornEngine::UI::Selectable>();
  Tick();
  // The button spans x from 1152 to 1280 and y from 648 to 720, so this point lies inside it.
  Press({1270, 710, 0});
  ASSERT_NE(Editor().EventSystem(), nullptr);
  EXPECT_EQ(Editor().EventSystem()->SelectedObject(), button);
}

}  // namespace
}  // namespace Arbelt::QvCommon

/*
 * Drives the phone's context panel with simulated taps and selection changes, covering both the
 * cells that open drop-down panes and the model that lists a selection's components. The toggle
 * fixture starts the phone, finds the layer over the Scene window and selects an object in front
 * of the camera, since the cells appear only then. The content fixture builds on it with an
 * editors map and a record of the property names the model raises. Tests act, let frames pass with
 * Tick, then read the window manager, the toggles or the model, so the ticks are part of the
 * sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "inspector/EditorsMap.h"
#include "phone_layout/MobileComponentView.h"
#include "phone_layout/MobileComponentViewModel.h"
#include "phone_layout/MobileContextPanelToggle.h"
#include "phone_layout/MobileContextPanelViewModel.h"
#include "phone_layout/MobileWindowNames.h"
#include "phone_layout/tests/PhoneFixture.h"
#include "platform/binding/NotifyCollectionChangedEventArgs.h"
#include "platform/binding/PropertyChangedEventArgs.h"
#include "platform/binding/Template.h"
#include "platform/engine/Connection.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using VornEngine::SceneObject;

class ContextPanelToggleTest : public PhoneTest {
 protected:
  // The base set-up and StartPhone come first, because the Scene window and its layer are looked
  // up in the running layout. A failed ASSERT here makes gtest skip the test body, so tests may
  // use the layer without checking it.
  void SetUp() override {
    PhoneTest::SetUp();
    StartPhone();
    QvCommon::RuntimeWindow* window = PhoneSceneWindow();
    ASSERT_NE(window, nullptr);
    layer = window->ViewRoot()->Find("Mobile Layer");
    ASSERT_NE(layer, nullptr);
    // The panel shows only while a selected object is in view.
    ASSERT_NE(window->Camera(), nullptr);
    // The object is placed relative to the camera, so it is in view wherever the phone's camera
    // starts. An eye at (0, 0, -5) looking along +z puts it at (0, 0, 5).
    VornEngine::Transform* eye = window->Camera()->Transform();
    SceneObject* inView = SceneObject::Create("In View");
    inView->AddComponent<QvCommon::ExposeToEditor>();
    inView->Transform()->SetPosition(eye->Position() + eye->Forward() * 10);
    QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection()->SetObjects({inView});
    // Gives the panel frames to react to the selection before a test looks for its cells.
    Tick(2, 1.0f / 30);
  }
  // Returns null both when the cell is missing and when it has no Toggle, so one ASSERT_NE in the
  // caller covers both.
  VornEngine::UI::Toggle* PanelCell(const char* name) {
    VornEngine::Transform* cell = FindUnder(layer, name);
    return cell ? cell->SceneObject()->GetComponent<VornEngine::UI::Toggle>() : nullptr;
  }
  // Counting windows of the type, rather than asking for one, also shows a second pane opened by
  // mistake: 0 is closed, 1 is open, 2 would fail.
  size_t OpenOf(const std::string& type) { return manager->GetWindows(type).size(); }

  VornEngine::Transform* layer = nullptr;
};

TEST_F(ContextPanelToggleTest, ACellOpensItsPaneUnderItselfAndTheTapThatClosesItDoesNotReopenIt) {
  VornEngine::UI::Toggle* object = PanelCell("GameObject");
  ASSERT_NE(object, nullptr);
  ASSERT_NE(PanelCell("AddComponent"), nullptr);
  auto* opener = object->SceneObject()->GetComponent<MobileContextPanelToggle>();
  // Taken once, before the drop-down opens, so the opening, closing and reopening taps all land on
  // the same spot.
  const VornEngine::Vector2 tap = Centre(static_cast<VornEngine::UI::RectTransform*>(object->Transform()));

  Click(tap);
  // Sized once its content has been laid out.
  Tick();
  ASSERT_EQ(OpenOf(MobileWindowNames::GameObject), 1u);
  EXPECT_TRUE(object->IsOn());
  EXPECT_EQ(opener->Window(), manager->GetWindow(MobileWindowNames::GameObject));
  // Its region holds the pane's rows and the padding, however tall the window's template was.
  auto* rows = static_cast<VornEngine::UI::RectTransform*>(FindUnder(opener->Window(), "Rows"));
  ASSERT_NE(rows, nullptr);
  EXPECT_GT(rows->Rect().height, 0.0f);
  // The half unit absorbs rounding in the layout. With rows 200 high and a padding of 16, a region
  // from 215.5 to 216.5 passes.
  EXPECT_NEAR(RegionOf(opener->Window())->GetDragRegion()->Rect().height,
              rows->Rect().height + opener->m_contentPadding, 0.5f);

  // The press lands outside the drop-down, which closes it; its release on the cell must not open it again.
  Input().MoveMouse(tap);
  // The pointer gets a frame of its own over the cell before the button goes down.
  Tick();
  // Press and release are sent apart here, unlike Click, because the state between them matters:
  // the drop-down is already closed and the toggle is off, yet a release taken as a click would
  // turn it on again.
  Input().PressMouseButton(0);
  Tick();
  EXPECT_EQ(OpenOf(MobileWindowNames::GameObject), 0u);
  EXPECT_FALSE(object->IsOn());
  EXPECT_FALSE(object->Interactable()) << "held off until the press is released";
  Input().ReleaseMouseButton(0);
  // The cell takes taps again only after the release has been processed, hence the frames before
  // the checks.
  Tick(2, 1.0f / 30);
  EXPECT_EQ(OpenOf(MobileWindowNames::GameObject), 0u);
  EXPECT_FALSE(object->IsOn());
  EXPECT_TRUE(object->Interactable());

  Click(tap);
  EXPECT_EQ(OpenOf(MobileWindowNames::GameObject), 1u) << "a fresh tap opens it again";
  // The panel going away takes its drop-down with it.
  object->SceneObject()->SetActive(false);
  Tick();
  EXPECT_EQ(OpenOf(MobileWindowNames::GameObject), 0u);
  EXPECT_FALSE(object->IsOn());
  EXPECT_TRUE(object->Interactable());
  EXPECT_EQ(opener->Window(), nullptr);
}

// The pane's template is 320 units wide, the window of a 720-pixel phone 240 at the phone's UI scale.
TEST_F(ContextPanelToggleTest, ADropDownNarrowsToANarrowScreen) {
  // 720 pixels over 240 units is a scale of 3, so a 320-unit pane left at its own width would need
  // 960 pixels.
  SetScreen(720, 1280, 400.0f);
  // The resized camera hides the panel for a moment.
  Tick(15, 1.0f / 30);
  VornEngine::UI::Toggle* object = PanelCell("GameObject");
  ASSERT_NE(object, nullptr);
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(object->Transform())));
  Tick();
  VornEngine::Transform* pane = manager->GetWindow(MobileWindowNames::GameObject);
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(RegionOnScreen(pane));
}

TEST_F(ContextPanelToggleTest, ADropDownIsBoundToTheTogglesOwnEntry) {
  SceneObject::Create("Editors Map")->AddComponent<EditorsMap>();
  SceneObject* target = SceneObject::Create("Lamp");
  target->AddComponent<QvCommon::ExposeToEditor>();
  auto* light = target->AddComponent<VornEngine::Light>();

  // This toggle is built by hand and bound to an entry that holds just the lamp's light. The
  // selection is still the object from SetUp, so the light can reach the pane only through the
  // toggle's own binding.
  VornEngine::UI::Toggle* toggle =
      VornEngine::UI::UIFactory::CreateToggle(static_cast<VornEngine::UI::RectTransform*>(layer), "Light");
  toggle->SceneObject()->AddComponent<::Binding::Template>()->InitChildBindings(
      Reflection::Value(std::make_shared<MobileComponentViewModel>(MobileComponentViewModel::Components{light})));
  toggle->SceneObject()->AddComponent<MobileContextPanelToggle>()->m_windowName = MobileWindowNames::Component;
  // Cleared silently first, so that the next call is a real change from off to on whatever state
  // the factory left it in.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(true);
  Tick(2, 1.0f / 30);

  VornEngine::Transform* pane = manager->GetWindow(MobileWindowNames::Component);
  ASSERT_NE(pane, nullptr);
  auto* view = pane->SceneObject()->GetComponentInChildren<MobileComponentView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetComponents().size(), 1u) << "not the placeholder it starts bound to";
  EXPECT_EQ(view->GetComponents().front().Get(), light);
}


// The panel's content as the selection and its components change.
class ContextPanelContentTest : public ContextPanelToggleTest {
 protected:
  // The editors map is created after the base set-up, and the view model is then taken from the
  // panel in the running layer, not made for the test.
  void SetUp() override {
    ContextPanelToggleTest::SetUp();
    SceneObject::Create("Editors Map")->AddComponent<EditorsMap>();
    VornEngine::Transform* panel = FindUnder(layer, "ContextPanel");
    ASSERT_NE(panel, nullptr);
    content = panel->SceneObject()->GetComponent<MobileContextPanelViewModel>();
    ASSERT_NE(content, nullptr);
    // The names pile up from here on, so a test clears the list just before the step whose
    // notifications it checks.
    namesRaised = content->PropertyChanged().Subscribe(
        [this](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
          raised.push_back(args.PropertyName);
        });
  }
  // Makes an exposed object with a light, the component kind these tests follow. It is not
  // selected until passed to SelectLamps.
  SceneObject* Lamp(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<QvCommon::ExposeToEditor>();
    object->AddComponent<VornEngine::Light>();
    return object;
  }
  // Replaces the whole selection, so an empty list clears it. The tick lets the model rebuild
  // before the caller reads it.
  void SelectLamps(std::vector<SceneObject*> objects) {
    QvCommon::IOC::Resolve<QvCommon::IQvE>()->Selection()->SetObjects(
        QvCommon::ObjectArray(objects.begin(), objects.end()));
    Tick();
  }
  // The entry of the lights, or none.
  MobileComponentViewModel::Ptr LightEntry() const {
    // Judges an entry by its first component. The empty check must come before front(), which is
    // undefined on an empty list, and a null pointer simply fails the cast.
    for (const auto& entry : content->Components()->Items())
      if (!entry->GetComponents().empty() && dynamic_cast<VornEngine::Light*>(entry->GetComponents().front().Get()))
        return entry;
    return nullptr;
  }

  MobileContextPanelViewModel* content = nullptr;
  std::vector<std::string> raised;
  // Declared after the list its handler appends to. Members are destroyed in reverse order, so the
  // connection ends before the list does.
  VornEngine::ScopedConnection namesRaised;
};

TEST_F(ContextPanelContentTest, TheNameIsTheSelectionsAndEachSharedKindHasOneEntry) {
  // Drops the object that SetUp selected, to start from no name and no entries.
  SelectLamps({});
  EXPECT_EQ(content->GameObjectName(), "");
  EXPECT_TRUE(content->Components()->Items().empty());
  SceneObject* first = Lamp("First");
  SceneObject* second = Lamp("Second");
  SelectLamps({first, second});
  EXPECT_EQ(content->GameObjectName(), "2 objects");
  MobileComponentViewModel::Ptr lights = LightEntry();
  ASSERT_NE(lights, nullptr);
  EXPECT_EQ(lights->GetComponents().size(), 2u) << "one per selected object";

  SelectLamps({first});
  EXPECT_EQ(content->GameObjectName(), "First");
  raised.clear();
  first->GetComponent<QvCommon::ExposeToEditor>()->SetName("Renamed");
  Tick();
  EXPECT_EQ(content->GameObjectName(), "Renamed");
  EXPECT_NE(std::find(raised.begin(), raised.end(), "GameObjectName"), raised.end());

  // No Tick follows, so the name must come out empty when it is read, not after a later update.
  VornEngine::Object::DestroyImmediate(first);
  EXPECT_EQ(content->GameObjectName(), "") << "a selection whose objects are gone names nothing";
}

TEST_F(ContextPanelContentTest, AGoneComponentLosesItsEntryAloneWithOrWithoutNotice) {
  SceneObject* first = Lamp("First");
  // The second lamp keeps its light throughout. The entry still goes, because a kind is listed
  // only while each selected object has it.
  SelectLamps({first, Lamp("Second")});
  VornEngine::Light* light = first->GetComponent<VornEngine::Light>();
  ASSERT_NE(LightEntry(), nullptr);
  // Compared by difference, as the lamps may share other kinds with entries of their own.
  const std::size_t entries = content->Components()->Items().size();
  std::vector<::Binding::NotifyCollectionChangedAction> changes;
  VornEngine::ScopedConnection listChanged = content->Components()->CollectionChanged().Subscribe(
      [&](::Binding::INotifyCollectionChanged*, const ::Binding::NotifyCollectionChangedEventArgs& args) {
        changes.push_back(args.Action);
      });
  raised.clear();
  // Removed through the object's marker, which gives notice, so a single Tick is enough for the
  // entry to go.
  first->GetComponent<QvCommon::ExposeToEditor>()->DestroyComponent(light);
  Tick();
  EXPECT_EQ(LightEntry(), nullptr);
  EXPECT_EQ(content->Components()->Items().size(), entries - 1);
  EXPECT_EQ(changes, std::vector<::Binding::NotifyCollectionChangedAction>{::Binding::NotifyCollectionChangedAction::Remove})
      << "one removal from the same list, not a new one";
  // The property would be raised if the list itself were replaced. Its absence, with the single
  // Remove, shows that the other entries stayed in place.
  EXPECT_EQ(std::find(raised.begin(), raised.end(), "Components"), raised.end());

  // Destroyed by code behind the markers' back: the clean-up pass finds it.
  SceneObject* third = Lamp("Third");
  SceneObject* fourth = Lamp("Fourth");
  SelectLamps({third, fourth});
  ASSERT_NE(LightEntry(), nullptr);
  VornEngine::Object::DestroyImmediate(fourth->GetComponent<VornEngine::Light>());
  // Nothing announces this removal, so the pass gets thirty frames, about a second, to come round
  // to it.
  Tick(30, 1.0f / 30);
  EXPECT_EQ(LightEntry(), nullptr);
}

// The pass walks groups across frames while selection changes replace them under it.
TEST_F(ContextPanelContentTest, TheCleanUpPassOutlivesTheGroupsReplacedMidSweep) {
  std::vector<SceneObject*> many;
  // Four lamps give the light entry four components to walk. Three frames later the selection
  // shrinks to one lamp and then grows to two, replacing the groups while the pass may be partway
  // through them.
  for (const char* name : {"A", "B", "C", "D"}) many.push_back(Lamp(name));
  SelectLamps(many);
  Tick(3, 1.0f / 30);
  SceneObject* last = Lamp("Last");
  SelectLamps({last});
  Tick();
  SelectLamps({many[0], last});
  ASSERT_NE(LightEntry(), nullptr);
  // The light goes without notice, so only a pass that survived the replacements can drop the
  // entry. Both objects remain, hence the name still counts two.
  VornEngine::Object::DestroyImmediate(last->GetComponent<VornEngine::Light>());
  Tick(30, 1.0f / 30);
  EXPECT_EQ(LightEntry(), nullptr);
  EXPECT_EQ(content->GameObjectName(), "2 objects");
}

TEST_F(ContextPanelContentTest, AnEntrysRowOpensItsComponentPane) {
  SceneObject* first = Lamp("First");
  SceneObject* second = Lamp("Second");
  SelectLamps({first, second});
  Tick(2, 1.0f / 30);
  MobileComponentViewModel::Ptr lights = LightEntry();
  ASSERT_NE(lights, nullptr);
  VornEngine::UI::Toggle* row = nullptr;
  // A row is matched to its entry by the text of its Name label, which shows the entry's name.
  for (auto* opener : FindUnder(layer, "Components")->SceneObject()->GetComponentsInChildren<MobileContextPanelToggle>()) {
    auto* label = opener->Transform()->Find("Name")->SceneObject()->GetComponent<VornEngine::UI::Text>();
    if (label->GetText() == lights->Name()) row = opener->SceneObject()->GetComponent<VornEngine::UI::Toggle>();
  }
  ASSERT_NE(row, nullptr) << "a row named after the entry";
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "add Template component"))
      << "every part of a row binds to its entry without complaint";
  Click(Centre(static_cast<VornEngine::UI::RectTransform*>(row->Transform())));
  VornEngine::Transform* pane = manager->GetWindow(MobileWindowNames::Component);
  ASSERT_NE(pane, nullptr);
  // The pane must hold both lamps' lights, the same components as the entry, not just the first
  // one.
  EXPECT_EQ(pane->SceneObject()->GetComponentInChildren<MobileComponentView>(true)->GetComponents(),
            lights->GetComponents());
}

TEST_F(ContextPanelContentTest, TheInspectorStateFollowsThePhoneEditorModel) {
  // Read before the inspector opens, so the later true comes from OpenInspector and not from a
  // value that was set all along.
  EXPECT_FALSE(content->IsInspectorVisible());
  OpenInspector();
  EXPECT_TRUE(content->IsInspectorVisible());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing

/*
 * Tests the inspector row for events and the entries it shows for their stored calls. The fixture
 * has two panels that hold events and a receiver whose methods can be offered as call targets. A
 * test stores calls directly on the events, opens the row on one or both panels, works its buttons
 * or entry controls, then reads the events back. Most expectations concern several events edited
 * together: a change must reach each of them, leave their differing settings alone and come back
 * with one undo.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PersistentCall.h"
#include "core/VornEventBaseExtensions.h"
#include "inspector/PersistentCallEditor.h"
#include "inspector/VornEventBaseEditor.h"
#include "inspector/tests/CompositeEditorTest.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VornEvent.h"

namespace Arbelt::DaRevadi {
namespace {

using Events = QvCommon::VornEventBaseExtensions;
using VornEngine::UI::Button;
using VornEngine::UI::VornEvent;

// Passes one float, so it can accept calls that Clicked, which passes nothing, cannot. Deriving
// from the generic event also makes the editor find the argument type through the base class.
class Nudged : public VornEvent<float> {};
using Clicked = Button::ButtonClickedEvent;

// Events are read as copies and written whole, as the inspector sees every event member.
class EventPanel : public VornEngine::ScriptBehaviour {
 public:
  // Returns a fresh copy, so changing it has no effect on the panel until the setter writes it
  // back.
  std::shared_ptr<Clicked> OnClick() const { return std::make_shared<Clicked>(m_click); }
  // Copies the contents and dereferences without a check, so the event must not be null.
  void SetOnClick(std::shared_ptr<Clicked> event) { m_click = *event; }
  std::shared_ptr<Nudged> OnNudge() const { return std::make_shared<Nudged>(m_nudge); }
  void SetOnNudge(std::shared_ptr<Nudged> event) { m_nudge = *event; }

  Clicked m_click;
  Nudged m_nudge;
};

// Each member is a case for the method list. Ping fits an event without arguments, and Take and
// the setter of Size fit one that passes a float. TakeTwo wants too many arguments, Count returns
// a value, Title takes text and Length cannot be set.
class Receiver : public VornEngine::ScriptBehaviour {
 public:
  void Ping() {}
  void Take(float) {}
  void TakeTwo(float, float) {}
  int Count() const { return 0; }
  float Size() const { return m_size; }
  void SetSize(float value) { m_size = value; }
  std::string Title() const { return m_title; }
  void SetTitle(std::string value) { m_title = std::move(value); }
  float Length() const { return 0; }

 private:
  float m_size = 0;
  std::string m_title;
};

class EventEditorTest : public Testing::CompositeEditorTest {
 protected:
  void SetUp() override {
    CompositeEditorTest::SetUp();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Events");
    // The closed generic type may already be in the registry, so it is added only when the lookup
    // finds nothing. It has to be there before Nudged names it as its base.
    if (!Reflection::Registry::Find(typeid(VornEvent<float>))) {
      const Reflection::TypeInfo& definition = module.GenericDefinition("Tests.Events", "VornEvent`1", 1);
      module.Class<VornEvent<float>>("Tests.Events", "VornEvent<float>")
          .Base<VornEngine::UI::VornEventBase>()
          .GenericOf(definition, {&Reflection::TypeOf<float>()});
    }
    module.Class<Nudged>("Tests.Events", "Nudged").Base<VornEvent<float>>();
    module.Component<EventPanel, VornEngine::ScriptBehaviour>("Tests.Events", "Panel")
        .Property("OnClick", &EventPanel::OnClick, &EventPanel::SetOnClick)
        .Property("OnNudge", &EventPanel::OnNudge, &EventPanel::SetOnNudge);
    module.Component<Receiver, VornEngine::ScriptBehaviour>("Tests.Events", "Receiver")
        .Method("Ping", &Receiver::Ping)
        .Method("Take", &Receiver::Take)
        .Method("TakeTwo", &Receiver::TakeTwo)
        .Method("Count", &Receiver::Count)
        .Property("Size", &Receiver::Size, &Receiver::SetSize)
        .Property("Title", &Receiver::Title, &Receiver::SetTitle)
        .Property("Length", &Receiver::Length);
    first = VornEngine::SceneObject::Create("First")->AddComponent<EventPanel>();
    second = VornEngine::SceneObject::Create("Second")->AddComponent<EventPanel>();
    receiver = VornEngine::SceneObject::Create("Receiver")->AddComponent<Receiver>();
  }
  // The named calls, stored on the event.
  template <class E>
  static void Store(E& event, std::initializer_list<const char*> methods, VornEngine::Object* target = nullptr) {
    // Replaces the whole list of calls, so an empty list of names clears the event. It writes to
    // the event directly and records no undo step, so the undo counts in the tests cover the row's
    // own edits. All the calls made here share one target, null by default.
    Events::Calls calls;
    for (const char* method : methods) {
      auto call = QvCommon::PersistentCall::CreateNew();
      call->SetTarget(target);
      call->SetMethodName(method);
      calls.push_back(call);
    }
    Events::SetPersistentCalls(event, calls);
  }
  template <class E>
  static std::vector<std::string> Methods(const E& event) {
    std::vector<std::string> names;
    // Reads the names in stored order, so a comparison also catches calls that have been
    // reordered.
    for (const auto& call : Events::GetPersistentCalls(event)) names.push_back(call->MethodName());
    return names;
  }
  VornEventBaseEditor* Edit(const Reflection::MemberInfo& member, const ObjectValues& targets) {
    // The row is looked up by the Clicked type for the nudge event too; which event gets edited is
    // decided by the member passed to Init. The ticks on either side let the row start before it
    // is bound and settle before its entries are read.
    auto* editor = Row<VornEventBaseEditor, Clicked>();
    Tick();
    editor->Init(targets, &member, {}, true);
    Tick();
    return editor;
  }
  static const Reflection::MemberInfo& Click() { return Reflection::Registry::Member(&EventPanel::OnClick); }
  static const Reflection::MemberInfo& Nudge() { return Reflection::Registry::Member(&EventPanel::OnNudge); }
  ObjectValues Both() const { return {Reflection::Value(first), Reflection::Value(second)}; }
  // Counts the children of the panel, which holds one child per shown entry.
  static int Entries(VornEventBaseEditor* editor) { return editor->m_panel->SceneObject()->Transform()->ChildCount(); }
  static PersistentCallEditor* Entry(VornEventBaseEditor* editor, int index) {
    return Child<PersistentCallEditor>(*editor->m_panel->SceneObject()->Transform(), index);
  }
  // Gives the texts as displayed. The value stored for a choice can differ from its text.
  static std::vector<std::string> Texts(const PersistentCallEditor* entry) {
    std::vector<std::string> texts;
    for (const RangeOptions::Option& option : entry->GetMethodOptions()) texts.push_back(option.Text);
    return texts;
  }

  EventPanel* first = nullptr;
  EventPanel* second = nullptr;
  Receiver* receiver = nullptr;
};

// With two and three calls the row shows two entries, since an entry needs a call in every event.
// With nothing selected, removal takes the last shown one, index 1: "b" goes from the first event
// and "d" from the second, while the hidden "e" stays.
TEST_F(EventEditorTest, EntriesOfTheShortestEventAndRemovingTheLastShownOneAsOneStep) {
  Store(first->m_click, {"a", "b"});
  Store(second->m_click, {"c", "d", "e"});
  VornEventBaseEditor* editor = Edit(Click(), Both());
  ASSERT_EQ(Entries(editor), 2);
  EXPECT_TRUE(editor->m_removeButton->Interactable());
  editor->m_removeButton->OnClick().Invoke();
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Methods(second->m_click), (std::vector<std::string>{"c", "e"})) << "index 1, the last shown entry";
  EXPECT_EQ(Entries(editor), 1);
  undo->Undo();
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Methods(second->m_click), (std::vector<std::string>{"c", "d", "e"}));
  // A second step on the stack would mean that the two events were recorded separately.
  EXPECT_FALSE(undo->CanUndo());
}

TEST_F(EventEditorTest, RemovingTheSelectedEntryAndAddingToEveryEventAreOneStepEach) {
  Store(first->m_click, {"a", "b"});
  Store(second->m_click, {"c", "d"});
  VornEventBaseEditor* editor = Edit(Click(), Both());
  // Selects entry 0 through its toggle, so the button removes that index from both events instead
  // of the last one.
  Entry(editor, 0)->SceneObject()->GetComponentInChildren<VornEngine::UI::Toggle>()->SetIsOn(true);
  editor->m_removeButton->OnClick().Invoke();
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Methods(second->m_click), (std::vector<std::string>{"d"}));
  // Adding appends a call with an empty method name to both events.
  editor->m_addButton->OnClick().Invoke();
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"b", ""}));
  EXPECT_EQ(Methods(second->m_click), (std::vector<std::string>{"d", ""}));
  EXPECT_EQ(Entries(editor), 2);
  // Takes back the addition, leaving the removal in place. The next undo then restores the removed
  // entry.
  undo->Undo();
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"b"}));
  undo->Undo();
  EXPECT_EQ(Methods(second->m_click), (std::vector<std::string>{"c", "d"}));

  Store(first->m_click, {});
  // The calls were cleared behind the row's back, so it has to be reloaded before its entries
  // match.
  editor->Reload(true);
  EXPECT_EQ(Entries(editor), 0);
  EXPECT_FALSE(editor->m_removeButton->Interactable()) << "nothing to remove";
}

TEST_F(EventEditorTest, TheMethodChoicesFitTheEvent) {
  // The target is set and the method name left empty, so the choices come from the receiver's
  // methods.
  Store(first->m_click, {""}, receiver);
  Store(first->m_nudge, {""}, receiver);
  VornEventBaseEditor* click = Edit(Click(), {Reflection::Value(first)});
  // The click event passes no arguments, so Ping is the one method that fits. "No Function" comes
  // first in either list.
  EXPECT_EQ(Texts(Entry(click, 0)), (std::vector<std::string>{"No Function", "Ping ()"}));
  VornEventBaseEditor* nudge = Edit(Nudge(), {Reflection::Value(first)});
  const std::vector<RangeOptions::Option> options = Entry(nudge, 0)->GetMethodOptions();
  ASSERT_EQ(options.size(), 3u) << "no getters, setters or value-returning methods; no text property";
  EXPECT_EQ(options[1].Text, "Take (float)");
  EXPECT_EQ(options[1].Value.Get<std::string>(), "Take");
  // A property is shown with its type and name, but the value written to the call is the name of
  // its setter.
  EXPECT_EQ(options[2].Text, "float Size");
  EXPECT_EQ(options[2].Value.Get<std::string>(), "set_Size");
}

// Opening the row must not repair or clear a name it cannot match. The stored name stays until
// somebody picks another one.
TEST_F(EventEditorTest, ChoosingAMethodWritesItAndShowingNeverDoes) {
  Store(first->m_click, {"Explode"}, receiver);  // a stored name the target does not offer
  VornEventBaseEditor* editor = Edit(Click(), {Reflection::Value(first)});
  PersistentCallEditor* entry = Entry(editor, 0);
  EXPECT_TRUE(entry->IsMethodEditorInteractable());
  EXPECT_EQ(entry->m_methodEditor->m_mixedValuesIndicator->GetText(), "") << "no choice shows";
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"Explode"})) << "kept as it is";
  Tick();
  // Position 0 is "No Function", so 1 picks "Ping ()" and stores the bare name "Ping".
  entry->m_methodEditor->m_input->SetValue(1);
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"Ping"}));
  undo->Undo();
  EXPECT_EQ(Methods(first->m_click), (std::vector<std::string>{"Explode"}));
}

// Without a target there are no methods to list, but the choice stays usable. With entries that
// differ in target and method it is disabled.
TEST_F(EventEditorTest, WithoutATargetOnlyNoFunctionIsOfferedAndMixedEntriesDisableTheChoice) {
  Store(first->m_click, {""});
  VornEventBaseEditor* single = Edit(Click(), {Reflection::Value(first)});
  EXPECT_EQ(Texts(Entry(single, 0)), (std::vector<std::string>{"No Function"}));
  EXPECT_TRUE(Entry(single, 0)->IsMethodEditorInteractable());

  Store(second->m_click, {"Ping"}, receiver);
  VornEventBaseEditor* mixed = Edit(Click(), Both());
  EXPECT_FALSE(Entry(mixed, 0)->IsMethodEditorInteractable());
  EXPECT_EQ(Methods(second->m_click), (std::vector<std::string>{"Ping"})) << "showing wrote nothing";
}

// Each entry is written into its own event, so what the pick does not change stays each entry's own.
TEST_F(EventEditorTest, ATargetPickedForTwoEntriesGoesIntoEachAndKeepsTheirOtherSettings) {
  Store(first->m_click, {"Ping"});
  Store(second->m_click, {"Other"});
  // The calls are read, changed and stored back as a whole, which gives the second event a call
  // state unlike the first one's.
  auto calls = Events::GetPersistentCalls(second->m_click);
  calls[0]->CallState = VornEngine::UI::VornEventCallState::Off;
  Events::SetPersistentCalls(second->m_click, calls);
  VornEventBaseEditor* editor = Edit(Click(), Both());
  Tick();
  // Picks the target once on the shared entry. Copying one complete call into both events would
  // overwrite the Off state set above, which the checks below would catch.
  Entry(editor, 0)->m_targetEditor->SetValue(receiver);
  const auto firstCalls = Events::GetPersistentCalls(first->m_click);
  const auto secondCalls = Events::GetPersistentCalls(second->m_click);
  EXPECT_EQ(firstCalls[0]->Target(), receiver);
  EXPECT_EQ(secondCalls[0]->Target(), receiver);
  // Store does not set a call state, so this is the one a new call starts with.
  EXPECT_EQ(firstCalls[0]->CallState, VornEngine::UI::VornEventCallState::RuntimeOnly);
  EXPECT_EQ(secondCalls[0]->CallState, VornEngine::UI::VornEventCallState::Off);
  undo->Undo();
  EXPECT_EQ(Events::GetPersistentCalls(first->m_click)[0]->Target(), nullptr);
  EXPECT_EQ(Events::GetPersistentCalls(second->m_click)[0]->Target(), nullptr);
}

TEST_F(EventEditorTest, AMissingEntryTemplateOrToggleIsAnError) {
  // With the map gone there is nothing to supply a template for entries, and the new row reports
  // that as an error.
  VornEngine::Object::DestroyImmediate(map->SceneObject());
  VornEngine::SceneObject::Create("Lonely")->AddComponent<VornEventBaseEditor>();
  ExpectLog(VornEngine::LogType::Error, "PropertyEditor for Arbelt.QvCommon.PersistentCall was not found");

  map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  Tick();
  // A template with the entry editor but no toggle, so an entry made from it cannot be selected.
  VornEngine::SceneObject* bare = VornEngine::SceneObject::CreateTemplate("Bare");
  bare->AddComponent<PersistentCallEditor>();
  const Reflection::TypeInfo& call = Reflection::TypeOf<QvCommon::PersistentCall>();
  // The old mapping has to go first, because adding a template for a type already mapped leaves
  // the existing mapping in place.
  map->RemoveMapping(call);
  map->AddMapping(call, *bare, true, true);
  Store(first->m_click, {"a"});
  VornEventBaseEditor* editor = Edit(Click(), {Reflection::Value(first)});
  ExpectLog(VornEngine::LogType::Error, "Toggle control must be added to PersistentCallEditor");
  EXPECT_EQ(Entries(editor), 1) << "the entry is used without one";
}

}  // namespace
}  // namespace Arbelt::DaRevadi

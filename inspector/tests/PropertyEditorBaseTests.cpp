/*
 * Checks what a single-value property row does to the objects it edits, using a FloatEditor bound
 * to a meters member. A test builds the row with MakeEditor, binds it with Init, then drives its
 * text field through Type and EndTyping. The outcome is read back from the targets, the field's
 * text and the undo stack. An edit opens at the first keystroke and stays open until EndTyping or
 * an undo closes it, which the undo, reload and inspector-event checks lean on. Init can be called
 * again on the same row to bind it to other targets or callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/ComponentEditor.h"
#include "inspector/DragField.h"
#include "inspector/FloatEditor.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineTest.h"
#include "testing/SettingsComponentDouble.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::DaRevadi {
namespace {

// A target held by shared_ptr. SetMeters changes the value silently, so an editor can find out
// only by reading again; ChangeAndNotify raises the event under the same name the property is
// registered with.
class Length : public Binding::PropertyChangeNotifier {
 public:
  explicit Length(float meters = 0) : m_meters(meters) {}
  float meters() const { return m_meters; }
  void SetMeters(float value) { m_meters = value; }
  // A change made elsewhere that the object announces.
  void ChangeAndNotify(float value) {
    m_meters = value;
    RaisePropertyChanged("meters");
  }
  void Nothing() {}

 private:
  float m_meters;
};

// A target whose lifetime belongs to the engine, so that a test can destroy it while an editor is
// still bound to it.
class LengthComponent : public VornEngine::ScriptBehaviour {
 public:
  float meters = 0;
};

using Settings = Tavrin::Testing::SettingsComponentDouble;

class PropertyEditorBaseTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests.Inspector")
        .Class<Length>("Tests.Inspector", "Length")
        .Implements<Binding::INotifyPropertyChanged>()
        .Property("meters", &Length::meters, &Length::SetMeters)
        .Method("Nothing", &Length::Nothing);
    Reflection::Registry::Module("Tests.Inspector")
        .Component<LengthComponent, VornEngine::ScriptBehaviour>("Tests.Inspector", "LengthComponent")
        .Field("meters", &LengthComponent::meters);
    undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
    // Registered by address: a test that changes settings.system later changes what the code under
    // test resolves.
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
  }
  void TearDown() override {
    // The settings are a member of the fixture and die with it, so they have to leave the
    // container first or it would keep a dangling pointer.
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    EngineTest::TearDown();
  }

  // A float row with a text field, its first frame run.
  FloatEditor* MakeEditor(VornEngine::Transform* parent = nullptr) {
    VornEngine::SceneObject* row = VornEngine::SceneObject::Create("Row");
    if (parent) row->Transform()->SetParent(parent, false);
    auto* editor = row->AddComponent<FloatEditor>();
    // The input is assigned before the Tick, so the row's first frame already finds its text
    // field. Binding is left to the test, which calls Init afterwards.
    editor->m_input = VornEngine::SceneObject::Create("Input")->AddComponent<VornEngine::UI::InputField>();
    Tick();
    return editor;
  }
  // The first target decides the automatic re-read, so the order matters. The starting values 1
  // and 2 differ, which makes a fresh row mixed.
  ObjectValues Targets() const { return {Reflection::Value(first), Reflection::Value(second)}; }
  static const Reflection::DataMemberInfo* Meters() { return &Reflection::Registry::Member(&Length::meters); }
  // Each text is the whole content of the field after a keystroke, not a piece to append: "1",
  // "12", "12.5" stands for typing 12.5. The edit is left open.
  void Type(FloatEditor* editor, std::initializer_list<const char*> texts) {
    for (const char* text : texts) editor->m_input->SetText(text);
  }
  // SetText does not end an edit, so the field's end-edit event is raised by hand with the text it
  // now shows.
  void EndTyping(FloatEditor* editor) { editor->m_input->OnEndEdit().Invoke(editor->m_input->Text()); }

  std::shared_ptr<Length> first = std::make_shared<Length>(1);
  std::shared_ptr<Length> second = std::make_shared<Length>(2);
  QvCommon::IRuntimeUndo* undo = nullptr;
  Settings settings;
};

TEST_F(PropertyEditorBaseTest, TypingOverTwoTargetsIsOneUndoStep) {
  FloatEditor* editor = MakeEditor();
  editor->Init(Targets(), Meters(), "Length", true);
  EXPECT_EQ(editor->m_input->Text(), "") << "mixed values show an empty field";
  Type(editor, {"1", "12", "12.5"});
  EXPECT_EQ(first->meters(), 12.5f);
  EXPECT_EQ(second->meters(), 12.5f);
  EndTyping(editor);
  // Three keystrokes were written to both targets, yet one undo must go back past 1 and 12 to the
  // values from before the typing, a different one for each target.
  undo->Undo();
  EXPECT_EQ(first->meters(), 1.0f);
  EXPECT_EQ(second->meters(), 2.0f);
  EXPECT_FALSE(undo->CanUndo()) << "one gesture, one group";
  undo->Redo();
  EXPECT_EQ(first->meters(), 12.5f);
  EXPECT_EQ(second->meters(), 12.5f);
}

// The open gesture, typing or a drag, becomes the step undone, whatever lies below it on the stack; redo gives it
// back.
TEST_F(PropertyEditorBaseTest, UndoDuringAnOpenEditUndoesThatEdit) {
  for (const bool drag : {false, true}) {
    for (const bool olderStep : {false, true}) {
      SCOPED_TRACE(std::string(drag ? "dragging" : "typing") + (olderStep ? " over an older step" : " alone"));
      // The stack outlives a pass of the loop, and the redo below leaves a step on it. Without the
      // purge CanUndo would be true in the passes that expect an empty stack.
      undo->Purge();
      first->SetMeters(1);
      second->SetMeters(2);
      FloatEditor* editor = MakeEditor();
      editor->m_dragField = editor->SceneObject()->AddComponent<DragField>();
      editor->m_dragField->Field = editor->m_input;
      // The drag field was added after the row's first frame, so it gets a frame of its own before
      // it is used.
      Tick();
      int endEdits = 0;
      editor->Init(Targets(), Targets(), Meters(), {}, "Length", {}, {}, [&] { ++endEdits; });
      if (olderStep) {
        Type(editor, {"5"});
        EndTyping(editor);
      }
      // 1 when the open edit is alone, 5 when the older step has already been written to both
      // targets.
      const float before = first->meters();
      if (drag) {
        // Setting the text without notice opens no edit and writes nothing: the field shows 70
        // while the targets keep their values. The step of 10 must then bring 71, the value the
        // typing branch ends on, so both branches share the checks below.
        editor->m_input->SetTextWithoutNotify("70");
        editor->m_dragField->Step(10);
      } else {
        // EndTyping is left out on purpose, because the undo has to meet an edit that is still
        // open.
        Type(editor, {"7", "71"});
      }
      ASSERT_TRUE(editor->IsEditing());
      undo->Undo();
      EXPECT_FALSE(editor->IsEditing());
      EXPECT_EQ(endEdits, olderStep ? 1 : 0) << "the end-edit callback does not run on this path";
      EXPECT_EQ(first->meters(), before);
      EXPECT_EQ(second->meters(), olderStep ? 5.0f : 2.0f);
      EXPECT_EQ(undo->CanUndo(), olderStep) << "the older step stays";
      undo->Redo();
      EXPECT_EQ(first->meters(), 71.0f);
      EXPECT_EQ(second->meters(), 71.0f);
      if (olderStep) {
        // The first undo takes 71 back to 5, the second takes 5 back to 1 and 2. Had the open edit
        // merged with the older step, the first would already reach 1 and 2.
        undo->Undo();
        undo->Undo();
        EXPECT_EQ(first->meters(), 1.0f) << "the older step undoes on its own";
        EXPECT_EQ(second->meters(), 2.0f);
      }
      // The next pass edits the same two targets, so the old row must be gone before their values
      // change.
      VornEngine::Object::DestroyImmediate(editor->SceneObject());
    }
  }
}

TEST_F(PropertyEditorBaseTest, SetValueWithoutAMemberWritesNothing) {
  FloatEditor* editor = MakeEditor();
  int changes = 0;
  editor->Init(Targets(), nullptr, "Length", true, {.valueChanging = [&] { ++changes; }});
  // Called directly, with no typing, so the missing member is met by SetValue itself. The targets
  // stay as they were and the changing callback is not run either.
  editor->SetValue(9);
  EXPECT_EQ(first->meters(), 1.0f);
  EXPECT_EQ(changes, 0);
}

TEST_F(PropertyEditorBaseTest, WithoutUndoTheRecordCallbacksRunAndAfterActionsNeedBothCallbacks) {
  FloatEditor* editor = MakeEditor();
  std::vector<std::string> calls;
  editor->Init(Targets(), Meters(), {}, false,
               {.beginRecord = [&] { calls.push_back("begin"); }, .endRecord = [&] { calls.push_back("end"); }});
  // Two keystrokes form one edit, hence a single begin and a single end, and with undo off nothing
  // lands on the stack.
  Type(editor, {"3", "4"});
  EndTyping(editor);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(undo->CanUndo());

  int undone = 0;
  int redone = 0;
  editor->Init(Targets(), Meters(), {}, true,
               {.afterRedo = [&] { ++redone; }, .afterUndo = [&] { ++undone; }});
  Type(editor, {"5"});
  EndTyping(editor);
  undo->Undo();
  undo->Redo();
  EXPECT_EQ(undone, 2) << "once per target";
  EXPECT_EQ(redone, 2);

  // The step is still recorded and undone, but the counter has to stay at the 2 reached above.
  editor->Init(Targets(), Meters(), {}, true, {.afterUndo = [&] { ++undone; }});
  Type(editor, {"6"});
  EndTyping(editor);
  undo->Undo();
  EXPECT_EQ(undone, 2) << "one callback alone gives no actions";
}

TEST_F(PropertyEditorBaseTest, ReReadsTheFirstTargetFourTimesASecondButNotWhileEditing) {
  FloatEditor* editor = MakeEditor();
  int reloads = 0;
  editor->Init(Targets(), Meters(), {}, true, {.reload = [&] { ++reloads; }});
  Tick();
  second->SetMeters(9);  // the first target's value decides
  // Ten frames of 0.05 s make half a second, room for two re-reads at four a second. The first
  // target still holds 1, so the change of the second from 2 to 9 goes unnoticed.
  Tick(10, 0.05f);
  EXPECT_EQ(editor->m_input->Text(), "") << "still mixed, and no re-read for the second target";
  const int before = reloads;
  first->SetMeters(9);
  // Six frames make 0.3 s, just over one interval of 0.25 s. The re-read sees 1 become 9, and as
  // both targets now hold 9 the field shows a number again.
  Tick(6, 0.05f);
  EXPECT_EQ(editor->m_input->Text(), "9");
  EXPECT_EQ(reloads, before + 1);

  Type(editor, {"4"});
  // Typing has written 4 to both targets; this silent change makes the first differ from what the
  // field shows.
  first->SetMeters(5);
  Tick(10, 0.05f);
  EXPECT_EQ(editor->m_input->Text(), "4") << "not while the user edits";
  // Ending the edit must not write the text once more, or the first target would lose its 5 and
  // the field would show 4.
  EndTyping(editor);
  EXPECT_EQ(editor->m_input->Text(), "") << "the end of the edit shows the stored values: 5 and 4";

  editor->SetIsAutoReloadEnabled(false);
  first->SetMeters(8);
  second->SetMeters(8);
  Tick(10, 0.05f);
  EXPECT_EQ(editor->m_input->Text(), "");
  // With the timer off, half a second changed nothing on screen; the forced reload reads the 8
  // that both targets hold.
  editor->Reload(true);
  EXPECT_EQ(editor->m_input->Text(), "8");
}

TEST_F(PropertyEditorBaseTest, AnAnnouncedChangeReloadsAtOnce) {
  FloatEditor* editor = MakeEditor();
  editor->Init(ObjectValues{Reflection::Value(first)}, Meters(), {}, true);
  // Switching the timed re-read off leaves the change event as the one way the new value can reach
  // the field. No Tick follows, so the reload has to happen inside the notice.
  editor->SetIsAutoReloadEnabled(false);
  first->ChangeAndNotify(6);
  EXPECT_EQ(editor->m_input->Text(), "6");
  editor->Init(ObjectValues{Reflection::Value(second)}, Meters(), {}, true);
  // The row now shows the second target, whose value is 2. A subscription left on the first would
  // reload it in vain or put 7 in the field.
  first->ChangeAndNotify(7);
  EXPECT_EQ(editor->m_input->Text(), "2") << "the old target's notices were dropped";
}

TEST_F(PropertyEditorBaseTest, ImperialShowsFeetAndStoresMeters) {
  settings.system = QvCommon::SystemOfMeasurement::Imperial;
  FloatEditor* editor = MakeEditor();
  editor->SetConvertUnits(true);
  editor->Init(ObjectValues{Reflection::Value(first)}, Meters(), {}, true);
  // 1 m / 0.3048 = 3.28084 ft, shown with four decimals. Typing goes the other way: 10 ft is
  // stored as 3.048 m.
  EXPECT_EQ(editor->m_input->Text(), "3.2808");
  Type(editor, {"10"});
  EXPECT_EQ(first->meters(), 10 * 0.3048f);

  FloatEditor* plain = MakeEditor();  // its own ConvertUnits is off
  plain->Init(ObjectValues{Reflection::Value(second)}, Meters(), {}, true);
  EXPECT_EQ(plain->m_input->Text(), "2");
}

TEST_F(PropertyEditorBaseTest, NestedEditorsStepRightByTheirIndent) {
  FloatEditor* outer = MakeEditor();
  VornEngine::SceneObject* label = VornEngine::SceneObject::Create("Label");
  auto* labelRect = label->AddComponent<VornEngine::UI::RectTransform>();
  labelRect->SetOffsetMin(VornEngine::Vector2(3, 4));
  FloatEditor* inner = MakeEditor();
  inner->Label = label->AddComponent<VornEngine::UI::Text>();
  inner->SceneObject()->Transform()->SetParent(outer->SceneObject()->Transform(), false);
  // One level adds 10, so the row nested in another gets 20. The label's left offset is replaced
  // by the indent, not increased by it: 3 becomes 20, not 23.
  EXPECT_EQ(outer->EffectiveIndent(), 10);
  EXPECT_EQ(inner->EffectiveIndent(), 20);
  EXPECT_EQ(labelRect->OffsetMin(), VornEngine::Vector2(20, 4)) << "the vertical offset stays";
}

TEST_F(PropertyEditorBaseTest, EditsInsideAComponentEditorReachTheInspectorModel) {
  auto* model = VornEngine::SceneObject::Create("Model")->AddComponent<Models::InspectorModel>();
  VornEngine::SceneObject* panel = VornEngine::SceneObject::Create("Panel");
  auto* componentEditor = panel->AddComponent<ComponentEditor>();
  // The component editor holds one component, the panel's transform. That is the 1 in "begin 1";
  // the row's own two Length targets are not what the event counts.
  componentEditor->SetComponents({Reflection::Value(panel->Transform())});
  std::vector<std::string> events;
  model->BeginEdit().Subscribe([&](const Models::InspectorModelEventArgs& args) {
    events.push_back("begin " + std::to_string(args.TargetComponents().size()));
  });
  model->EndEdit().Subscribe([&](const Models::InspectorModelEventArgs&) { events.push_back("end"); });

  FloatEditor* outside = MakeEditor();
  outside->Init(Targets(), Meters(), {}, true);
  Type(outside, {"1"});
  EndTyping(outside);
  EXPECT_TRUE(events.empty()) << "a row outside a component editor tells nobody";

  // Made under the panel, so the component editor is among its parents. Two keystrokes must give
  // one begin, and the end comes with EndTyping.
  FloatEditor* inside = MakeEditor(panel->Transform());
  inside->Init(Targets(), Meters(), {}, true);
  Type(inside, {"2", "3"});
  EXPECT_TRUE(model->IsEditing());
  EndTyping(inside);
  EXPECT_EQ(events, (std::vector<std::string>{"begin 1", "end"}));
}

TEST_F(PropertyEditorBaseTest, ADestroyedFirstTargetReadsTheDefaultAndIsNotWritten) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Target");
  auto* component = object->AddComponent<LengthComponent>();
  component->meters = 4;
  auto* other = VornEngine::SceneObject::Create("Other")->AddComponent<LengthComponent>();
  other->meters = 2;
  FloatEditor* editor = MakeEditor();
  editor->Init(ObjectValues{Reflection::Value(component), Reflection::Value(other)},
               &Reflection::Registry::Member(&LengthComponent::meters), {}, true);
  EXPECT_EQ(editor->GetValue(), 4.0f);
  // From here on component must not be dereferenced; the editor still holds a value that refers to
  // the destroyed object.
  VornEngine::Object::DestroyImmediate(object);
  EXPECT_EQ(editor->GetValue(), 0.0f);
  Type(editor, {"5"});
  EndTyping(editor);
  Tick(10, 0.05f);
  // The second target is alive, but with the first one gone the whole write is dropped, so it
  // keeps 2 instead of taking the typed 5.
  EXPECT_EQ(other->meters, 2.0f);
}

TEST_F(PropertyEditorBaseTest, AMemberThatIsNeitherFieldNorPropertyIsRefusedBeforeAnyChange) {
  FloatEditor* editor = MakeEditor();
  editor->Init(ObjectValues{Reflection::Value(first)}, Meters(), {}, true);
  // A method is a valid MemberInfo but has no value to read or write, so it gets past the compiler
  // and must be refused at run time.
  const Reflection::MemberInfo* method = &Reflection::Registry::Method(&Length::Nothing);
  EXPECT_THROW(editor->Init(ObjectValues{Reflection::Value(second)}, method, {}, true),
               VornEngine::ArgumentException);
  // Target and member must both be the old ones: a row that had taken the new target before
  // throwing would pair it with the old member.
  EXPECT_EQ(editor->MemberInfo(), Meters());
  EXPECT_EQ(editor->Target(), Reflection::Value(first));
}

}  // namespace
}  // namespace Arbelt::DaRevadi

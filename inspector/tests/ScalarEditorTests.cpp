/*
 * Drives the one-line editors for numbers, texts and switches through their input widgets and
 * checks what reaches the bound objects, what the widgets then show and how many undo steps come
 * of it. An editor is put together by hand: the row, then its widgets, then a Tick, and only then
 * Init with the targets and the member. Typing goes through SetText, and a gesture lasts until
 * OnEndEdit or OnEndDrag closes it. The fixture's two objects start out equal, so a test that
 * wants mixed values changes them before Init.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "core/CursorHelper.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "inspector/BoolEditor.h"
#include "inspector/BoolFloatEditor.h"
#include "inspector/DragField.h"
#include "inspector/FloatValidator.h"
#include "inspector/IntEditor.h"
#include "inspector/RangeIntEditor.h"
#include "inspector/StringEditor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/PointerEventData.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

struct Values {
  int count = 0;
  float size = 0;
  bool on = false;
  std::string name;
};

class ScalarEditorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Tests pass their member to Init through Registry::Member, so the fields are registered
    // before any test body runs.
    Reflection::Registry::Module("Tests.Scalars")
        .Class<Values>("Tests.Scalars", "Values")
        .Field("count", &Values::count)
        .Field("size", &Values::size)
        .Field("on", &Values::on)
        .Field("name", &Values::name);
  }
  template <class T>
  static T* Make(const char* name) {
    return VornEngine::SceneObject::Create(name)->AddComponent<T>();
  }
  // Leaves the first Tick to the test, so that a drag field, toggle or slider can still be
  // attached before the row runs its first frame.
  template <class E>
  E* MakeTextEditor() {
    auto* editor = Make<E>("Row");
    editor->m_input = Make<VornEngine::UI::InputField>("Input");
    return editor;
  }
  // The values wrap the shared pointers, so whatever an editor writes can be read back through
  // first and second.
  ObjectValues Both() const { return {Reflection::Value(first), Reflection::Value(second)}; }

  std::shared_ptr<Values> first = std::make_shared<Values>();
  std::shared_ptr<Values> second = std::make_shared<Values>();
};

TEST_F(ScalarEditorTest, TextThatDoesNotParseIsIgnoredAndCorrectedAtTheEnd) {
  // An empty value marks a text the parser refuses as a whole: "1x" gives nothing, not 1.
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // The largest float is about 3.4e38, so 1e39 and -1e39 are refused and do not turn into
  // infinities.
  const Case floats[] = {
      {"1", 1.0f},  {"1.", 1.0f}, {"-2.5", -2.5f}, {"1e3", 1000.0f}, {"12,5", 125.0f},  // "," separates thousands
      {"x", {}},    {"1x", {}},   {"", {}},        {"1e39", {}},      {"-1e39", {}},
  };
  for (const Case& c : floats) EXPECT_EQ(FloatEditor::Parse(c.text), c.value) << c.text;
  EXPECT_EQ(IntEditor::Parse("12"), 12);
  EXPECT_EQ(IntEditor::Parse("99999999999"), std::nullopt) << "out of int range";

  auto* editor = MakeTextEditor<IntEditor>();
  Tick();
  editor->Init(ObjectValues{Reflection::Value(first)}, &Reflection::Registry::Member(&Values::count), {}, true);
  // "1" and "12" are written as they are typed; "12x" does not parse, so count stays 12 while the
  // field still shows the bad text.
  for (const char* text : {"1", "12", "12x"}) editor->m_input->SetText(text);
  EXPECT_EQ(first->count, 12);
  // Only the end of the edit corrects the field, from "12x" back to the 12 the target holds.
  editor->m_input->OnEndEdit().Invoke("12x");
  EXPECT_EQ(editor->m_input->Text(), "12");
}

TEST_F(ScalarEditorTest, ATextGestureIsOneUndoStepOverEveryTargetAndMixedTextsShowEmpty) {
  first->name = "Lid";
  second->name = "Base";
  auto* editor = MakeTextEditor<StringEditor>();
  Tick();
  editor->Init(Both(), &Reflection::Registry::Member(&Values::name), {}, true);
  EXPECT_EQ(editor->m_input->Text(), "");
  // No OnEndEdit comes between these texts, so all three writes belong to one gesture and later to
  // one undo step.
  for (const char* text : {"C", "Ca", "Cap"}) editor->m_input->SetText(text);
  EXPECT_EQ(first->name, "Cap");
  EXPECT_EQ(second->name, "Cap");
  editor->m_input->OnEndEdit().Invoke("Cap");
  EXPECT_FALSE(editor->IsEditing());
  EXPECT_EQ(editor->m_input->Text(), "Cap") << "one text for all shows";
  editor->m_input->SetText("");
  editor->m_input->OnEndEdit().Invoke("");
  EXPECT_EQ(first->name, "") << "an empty text is a value like any other";
  // Two gestures were closed, so two steps exist: the first Undo turns "" back into "Cap", the
  // second gives each object its own former name, not a common one.
  QvCommon::IRuntimeUndo* undo = QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo();
  undo->Undo();
  EXPECT_EQ(first->name, "Cap");
  undo->Undo();
  EXPECT_EQ(first->name, "Lid");
  EXPECT_EQ(second->name, "Base");
  EXPECT_FALSE(undo->CanUndo()) << "one step per gesture";
}

TEST_F(ScalarEditorTest, TheFloatValidatorPassesNumberCharactersAsTyped) {
  const std::u32string passed = U"0123456789+-,.Ee";
  // The validator returns the character it accepts and 0 for one it refuses. Even a lone "e"
  // passes, because a half-typed number must be possible; whether the whole text is a number is
  // for FloatEditor::Parse to say.
  for (char32_t c : passed) EXPECT_EQ(FloatValidator::Validate("", 0, c), c);
  for (char32_t c : std::u32string(U"xa /*")) EXPECT_EQ(FloatValidator::Validate("", 0, c), 0u);
}

TEST_F(ScalarEditorTest, DragStepsChangeTheNumberAndEndTheEdit) {
  auto* editor = MakeTextEditor<FloatEditor>();
  editor->m_dragField = Make<DragField>("Handle");
  editor->m_dragField->Field = editor->m_input;
  Tick();
  editor->Init(Both(), &Reflection::Registry::Member(&Values::size), {}, true);
  // The text becomes 2 without a notification, so both objects still hold 0. The step starts from
  // the shown text: 2 + 30 * 0.1 = 5, and the next one gives 5 - 10 * 0.1 = 4.
  editor->m_input->SetTextWithoutNotify("2");
  editor->m_dragField->Step(30);
  EXPECT_EQ(editor->m_input->Text(), "5");
  EXPECT_EQ(second->size, 5.0f) << "the step wrote every target";
  editor->m_dragField->Step(-10);
  EXPECT_EQ(first->size, 4.0f);
  VornEngine::UI::PointerEventData pointer(nullptr);
  editor->m_dragField->OnEndDrag(pointer);
  EXPECT_FALSE(editor->IsEditing());
  // Undo returns to 0, which the objects held before the first step, and not to the 2 that was
  // only shown.
  QvCommon::IOC::Resolve<QvCommon::IQvE>()->Undo()->Undo();
  EXPECT_EQ(first->size, 0.0f) << "the drag was one step";

  struct Case {
    const char* text;
    float pixels;
    std::string expected;
  };
  const Case steps[] = {
      {"", 10, "1"}, {"abc", 10, "abc"}, {"3e38", 1e38f, "3e38"},  // empty starts at 0; a step past float range writes nothing
  };
  for (const Case& c : steps) {
    editor->m_input->SetTextWithoutNotify(c.text);
    // Only the overflow row gets the factor 10: 1e38 pixels times 10 is 1e39, more than a float
    // holds, so "3e38" stays. In the first row 0 + 10 * 0.1 gives "1", and "abc" offers no number
    // to step from.
    editor->m_dragField->IncrementFactor = c.pixels == 1e38f ? 10.0f : 0.1f;
    editor->m_dragField->Step(c.pixels);
    EXPECT_EQ(editor->m_input->Text(), c.expected) << c.text;
  }
}

TEST_F(ScalarEditorTest, TheDragCursorShowsOverTheHandleOrDuringADrag) {
  QvCommon::CursorHelper* cursors = QvCommon::IOC::Resolve<QvCommon::IQvE>()->CursorHelper();
  auto* handle = Make<DragField>("Handle");
  handle->Field = Make<VornEngine::UI::InputField>("Input");
  handle->DragCursor = VornEngine::Texture2D::Create(2, 2);
  VornEngine::Texture2D* otherCursor = VornEngine::Texture2D::Create(2, 2);
  VornEngine::UI::PointerEventData pointer(nullptr);
  int other = 0;
  // Probes the cursor as a second owner, known by the address of other. It lets go again at once,
  // so that the probe itself never blocks the handle.
  auto othersCanSet = [&] {
    const bool set = cursors->SetCursor(&other, otherCursor);
    cursors->ResetCursor(&other);
    return set;
  };
  handle->OnPointerEnter(pointer);
  EXPECT_FALSE(othersCanSet()) << "hovering holds the cursor";
  handle->OnPointerExit(pointer);
  EXPECT_TRUE(othersCanSet());

  handle->ShowCursorOnDrag = true;
  handle->OnPointerEnter(pointer);
  EXPECT_TRUE(othersCanSet()) << "with ShowCursorOnDrag only a drag shows it";
  handle->OnBeginDrag(pointer);
  // Leaving the handle in mid-drag must not release the cursor; here OnDrop is what ends the hold.
  handle->OnPointerExit(pointer);
  EXPECT_FALSE(othersCanSet()) << "held until the drag ends";
  handle->OnDrop(pointer);
  EXPECT_TRUE(othersCanSet());
}

TEST_F(ScalarEditorTest, AHandleWithoutFieldSaysSo) {
  Make<DragField>("Lonely");
  // Field was never set, and the handle reports that during this frame, with its scene object's
  // name in the message.
  Tick();
  ExpectLog(VornEngine::LogType::Log, "Set Field Lonely");
}

TEST_F(ScalarEditorTest, MixedSwitchesShowOffAndADash) {
  auto* editor = Make<BoolEditor>("Row");
  editor->m_input = Make<VornEngine::UI::Toggle>("Toggle");
  editor->m_mixedValuesIndicator = Make<VornEngine::UI::Text>("Indicator");
  Tick();
  second->on = true;
  editor->Init(Both(), &Reflection::Registry::Member(&Values::on), {}, true);
  EXPECT_FALSE(editor->m_input->IsOn());
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), "-");
  // The mixed state is shown as off, so switching on is a real change: it writes true to both
  // targets, they agree, and the dash goes.
  editor->m_input->SetIsOn(true);
  EXPECT_TRUE(first->on && second->on);
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), "");
}

TEST_F(ScalarEditorTest, ASwitchedFloat) {
  auto* editor = MakeTextEditor<BoolFloatEditor>();
  editor->m_toggle = Make<VornEngine::UI::Toggle>("Toggle");
  editor->m_mixedValuesIndicator = Make<VornEngine::UI::Text>("Indicator");
  Tick();
  // A size of -1 counts as off and 5 as on, so the two targets are mixed.
  first->size = -1;
  second->size = 5;
  editor->Init(Both(), &Reflection::Registry::Member(&Values::size), {}, true);
  EXPECT_FALSE(editor->m_toggle->IsOn());
  EXPECT_EQ(editor->m_mixedValuesIndicator->GetText(), "-");
  EXPECT_EQ(editor->m_input->Text(), "");

  editor->m_toggle->SetIsOn(true);
  EXPECT_EQ(first->size, 0.0f) << "switched on, both start from the enabled value";
  EXPECT_EQ(second->size, 0.0f);
  EXPECT_TRUE(editor->m_input->SceneObject()->ActiveSelf());
  // Switching off writes -1, the value that stands for off, and hides the number field.
  editor->m_toggle->SetIsOn(false);
  EXPECT_EQ(first->size, -1.0f);
  EXPECT_FALSE(editor->m_input->SceneObject()->ActiveSelf()) << "the number shows only while on";
}

TEST_F(ScalarEditorTest, IntLimitsReachTheSliderAtOnce) {
  auto* editor = MakeTextEditor<RangeIntEditor>();
  editor->m_slider = Make<SliderOverride>("Slider");
  Tick();
  // The limit is set before Init, so the slider must take it without waiting for a bound member.
  editor->SetMax(10);
  EXPECT_EQ(editor->m_slider->MaxValue(), 10.0f);
  EXPECT_TRUE(editor->m_slider->WholeNumbers());
  editor->Init(ObjectValues{Reflection::Value(first)}, &Reflection::Registry::Member(&Values::count), {}, true);
  editor->m_input->SetText("11");
  EXPECT_EQ(first->count, 0) << "outside the limits";
  // The slider writes the member and the text field follows, so both widgets show the same 7.
  editor->m_slider->SetValue(7);
  EXPECT_EQ(first->count, 7);
  EXPECT_EQ(editor->m_input->Text(), "7");
}

}  // namespace
}  // namespace Arbelt::DaRevadi

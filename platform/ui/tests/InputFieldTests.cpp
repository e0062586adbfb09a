/*
 * Tests text editing at two levels. The TextEditState tests drive the caret, selection, content
 * rules and character limit directly, with no scene or input. The InputFieldTest cases send
 * simulated clicks and keys through a real field, advance frames with Tick(), and compare the
 * field's text, focus and label with the events that listeners recorded in vectors. Those vectors
 * grow through a whole test, so each expectation includes the events of the earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextEditState.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/Vesk_InputField.h"
#include "platform/ui/tests/WidgetTestFixture.h"

namespace VornEngine::UI {
namespace {

using ContentType = TextEditState::ContentType;

TEST(TextEditStateTest, ContentTypesFilterTypedAndPastedText) {
  // The caret is walked right from the start by the given count, then the typed text goes in as
  // one Insert, the way a paste does.
  struct Case {
    ContentType type;
    std::string start;
    int caret;
    std::string typed;
    std::string expected;
  };
  // Characters are judged one by one against the text so far. In "-12a.3-" the first minus is at
  // the front and stays, the letter and the point are dropped, and the last minus is refused
  // because it is no longer in front, leaving "-123". Standard drops the line feed because the
  // state is single-line here.
  const std::vector<Case> cases = {
      {ContentType::Standard, "", 0, "a-1.\n", "a-1."},
      {ContentType::IntegerNumber, "", 0, "-12a.3-", "-123"},
      {ContentType::IntegerNumber, "-5", 0, "7-", "-5"},  // nothing in front of the minus
      {ContentType::IntegerNumber, "5", 0, "-", "-5"},
      {ContentType::DecimalNumber, "", 0, "-1.5.2e", "-1.52"},
      {ContentType::DecimalNumber, "1,5", 3, ",5", "1,55"},  // invariant: the comma is no point
      {ContentType::Standard, "", 0, "h\xC3\xA9llo", "h\xC3\xA9llo"},
  };
  for (const Case& c : cases) {
    TextEditState state;
    state.SetContentType(c.type);
    state.SetText(c.start);
    state.MoveToStart(false);
    for (int i = 0; i < c.caret; ++i) state.MoveRight(false);
    state.Insert(c.typed);
    EXPECT_EQ(state.Text(), c.expected) << "typing " << c.typed << " into " << c.start;
  }
}

TEST(TextEditStateTest, ValidatorRunsAfterTheContentRuleAndLimitCounts) {
  TextEditState state;
  std::vector<int> positions;
  // Returning 0 drops the character. The position is where the character would land, so a refused
  // one does not advance it: '1' is asked at 0, 'x' at 1, and ',' at 1 again, giving seven calls
  // for six kept characters.
  state.SetValidator([&](const std::string&, int position, char32_t c) -> char32_t {
    positions.push_back(position);
    const std::u32string allowed = U"0123456789+,.E-";
    return allowed.find(c) == std::u32string::npos ? 0 : c;
  });
  state.Insert("1x,5E+3");
  EXPECT_EQ(state.Text(), "1,5E+3");
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2, 3, 4, 5}));

  state.SetText("");
  state.SetCharacterLimit(3);
  state.Insert("12345");
  EXPECT_EQ(state.Text(), "123");
  // The selected text has to be removed before the limit is counted, otherwise the full field
  // would refuse the "9".
  state.SelectAll();
  state.Insert("9");
  EXPECT_EQ(state.Text(), "9") << "typing over a selection replaces it, even at the limit";
}

TEST(TextEditStateTest, CaretSelectionAndClipboardEdits) {
  TextEditState state;
  state.SetText("hello world");
  state.MoveToStart(false);
  for (int i = 0; i < 5; ++i) state.MoveRight(true);
  EXPECT_EQ(state.SelectedText(), "hello");
  EXPECT_EQ(state.Cut(), "hello");
  EXPECT_EQ(state.Text(), " world");
  // From " world", Backspace gives " worl". Two steps left put the caret in front of 'r', and
  // Delete removes it: " wol".
  state.MoveToEnd(false);
  EXPECT_TRUE(state.Backspace());
  state.MoveLeft(false);
  state.MoveLeft(false);
  EXPECT_TRUE(state.Delete());
  EXPECT_EQ(state.Text(), " wol");
  state.MoveToEnd(false);
  EXPECT_FALSE(state.Delete());
  state.MoveToStart(false);
  EXPECT_FALSE(state.Backspace());
  // This selects from 0 to the end, so the step left lands on 0 and not one character before the
  // end.
  state.MoveToEnd(true);
  state.MoveLeft(false);
  EXPECT_EQ(state.Caret(), 0) << "moving without shift collapses the selection to its start";
  EXPECT_FALSE(state.HasSelection());

  // Needed for the next insert, since a single-line state drops line breaks.
  state.SetMultiLine(true);
  state.MoveToEnd(false);
  state.Insert("\r\nx");
  EXPECT_EQ(state.Text(), " wol\nx") << "a pasted CR LF is one line break";
}

// ---- The component ----

class InputFieldTest : public Testing::WidgetTest {
 protected:
  // The base set-up must run first because the factory call uses the canvas. The listeners are
  // attached before the first frame, so nothing the field raises afterwards is missed.
  void SetUp() override {
    WidgetTest::SetUp();
    field = UIFactory::CreateInputField(canvas);
    Watch(*field, changes, endEdits);
    field->OnSubmit().AddListener(InputField::SubmitEvent::Listener::FromLambda(
        [this](std::string text) { submits.push_back(std::move(text)); }));
    Tick();
  }

  // A template because both kinds of field are watched. The listeners keep references to the
  // vectors, so these must outlive every event the field can still raise.
  template <class Field>
  static void Watch(Field& watched, std::vector<std::string>& changed, std::vector<std::string>& ended) {
    watched.OnValueChanged().AddListener(Field::OnChangeEvent::Listener::FromLambda(
        [&changed](std::string text) { changed.push_back(std::move(text)); }));
    watched.OnEndEdit().AddListener(Field::SubmitEvent::Listener::FromLambda(
        [&ended](std::string text) { ended.push_back(std::move(text)); }));
  }

  // Relies on the factory placing the field over the middle of the screen; a test that moves it
  // has to click elsewhere.
  void Focus() { Click(centre); }
  void Type(const std::string& text) {
    Input().Type(text);
    Tick();
  }
  void Tap(KeyCode key) {
    Input().TapKey(key);
    Tick();
  }
  // The modifier stays down during the frame that reads the key. The second frame lets its release
  // take effect before the next chord.
  void Chord(KeyCode modifier, KeyCode key) {
    Input().PressKey(modifier);
    Input().TapKey(key);
    Tick();
    Input().ReleaseKey(modifier);
    Tick();
  }
  std::string Label() const { return field->TextComponent()->GetText(); }

  const Vector2 centre{kWidth / 2, kHeight / 2};
  InputField* field = nullptr;
  std::vector<std::string> changes, endEdits, submits;
};

TEST_F(InputFieldTest, APressFocusesAndEveryEditRaisesValueChanged) {
  EXPECT_TRUE(field->Placeholder()->Enabled());
  Focus();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(InputField::AnyFocused());
  EXPECT_TRUE(VornEngine::Input::TextInputActive());

  Type("abc");
  Tap(KeyCode::Backspace);
  Tap(KeyCode::LeftArrow);
  Type("X");
  EXPECT_EQ(field->Text(), "aXb");
  EXPECT_EQ(Label(), "aXb");
  EXPECT_FALSE(field->Placeholder()->Enabled());
  // One event for each edit, not for each character: "abc" arrives as a single change, and the
  // arrow key adds none.
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "ab", "aXb"}));

  // Pressed rather than tapped, so Shift is still down in the frame that handles Home. The caret
  // stood after "aX", which is what Delete then removes.
  Input().PressKey(KeyCode::LeftShift);
  Tap(KeyCode::Home);
  Input().ReleaseKey(KeyCode::LeftShift);
  Tap(KeyCode::Delete);
  EXPECT_EQ(field->Text(), "b") << "Shift+Home selects back to the start";

  // The letter already in the field survives the change of type; the rule is applied to what is
  // typed next.
  field->SetContentType(InputField::ContentType::IntegerNumber);
  Tap(KeyCode::Home);
  Type("-1a.2");
  EXPECT_EQ(field->Text(), "-12b") << "typed text goes through the content rule";
  EXPECT_TRUE(endEdits.empty());
}

TEST_F(InputFieldTest, EditingEndsOnceOnEnterAPressElsewhereOrDeactivation) {
  Focus();
  Type("12");
  Tap(KeyCode::Return);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(VornEngine::Input::TextInputActive());
  EXPECT_EQ(submits, (std::vector<std::string>{"12"}));
  EXPECT_EQ(endEdits, (std::vector<std::string>{"12"}));
  // Extra frames give the Enter press a chance to be read again as a command on the still selected
  // field.
  Tick(3, 1.0f / 30.0f);
  EXPECT_FALSE(field->IsFocused()) << "the Enter that ended editing does not focus the field again";

  Focus();
  Click({30, 30});
  EXPECT_FALSE(field->IsFocused());
  // Leaving by a click reports the end of editing even though the text did not change, but it
  // submits nothing.
  EXPECT_EQ(endEdits, (std::vector<std::string>{"12", "12"}));

  field->ActivateInputField();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(eventSystem->SelectedObject(), field->SceneObject());
  field->DeactivateInputField();
  // The second call finds no editing in progress and must not raise the event again, so the count
  // goes from 2 to 3.
  field->DeactivateInputField();
  EXPECT_EQ(endEdits.size(), 3u);
  EXPECT_EQ(submits.size(), 1u);
  EXPECT_EQ(changes, (std::vector<std::string>{"12"}));

  Focus();
  Tap(KeyCode::Escape);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(endEdits.size(), 4u);
}

TEST_F(InputFieldTest, ClipboardKeysAndReadOnly) {
  field->SetText("hello");
  Focus();
  Chord(KeyCode::LeftControl, KeyCode::C);
  EXPECT_EQ(Clipboard::Text(), "hello") << "focusing selects everything";
  Chord(KeyCode::LeftControl, KeyCode::X);
  EXPECT_EQ(field->Text(), "");
  Chord(KeyCode::RightControl, KeyCode::V);
  Chord(KeyCode::LeftControl, KeyCode::V);
  EXPECT_EQ(field->Text(), "hellohello");
  EXPECT_EQ(changes, (std::vector<std::string>{"hello", "", "hello", "hellohello"}));

  field->SetReadOnly(true);
  Chord(KeyCode::LeftControl, KeyCode::A);
  // The clipboard held "hello" until here, so finding "hellohello" in it later shows that a cut
  // still copies while the text stays.
  Chord(KeyCode::LeftControl, KeyCode::X);
  Type("z");
  Tap(KeyCode::Backspace);
  EXPECT_EQ(field->Text(), "hellohello") << "read-only: nothing changes";
  EXPECT_EQ(Clipboard::Text(), "hellohello") << "read-only still copies";
  EXPECT_EQ(changes.size(), 4u);
}

TEST_F(InputFieldTest, AHeldKeyRepeatsAfterTheDelayUntilReleased) {
  field->SetText("abcdefghijklmnopqrstuvwxyz");
  Focus();
  // Focusing selects everything; without End the first Backspace would clear all 26 letters.
  Tap(KeyCode::End);
  const float dt = 0.1f;
  Input().PressKey(KeyCode::Backspace);
  Tick(dt);
  EXPECT_EQ(field->Text().size(), 25u) << "the press itself";
  Tick(3, dt);
  EXPECT_EQ(field->Text().size(), 25u) << "nothing during the delay";
  Tick(3, dt);
  // One or two repeats are accepted, because the delay may run out in either of two neighbouring
  // frames.
  const std::size_t afterRepeats = field->Text().size();
  EXPECT_GE(afterRepeats, 23u) << "one repeat a frame once the delay is over";
  EXPECT_LE(afterRepeats, 24u);
  Input().ReleaseKey(KeyCode::Backspace);
  Tick(3, dt);
  EXPECT_EQ(field->Text().size(), afterRepeats) << "the release stops it";
}

TEST_F(InputFieldTest, SettingTextNotifiesOnlyWhenItDiffers) {
  field->SetText("a");
  field->SetText("a");
  field->SetTextWithoutNotify("b");
  EXPECT_EQ(changes, (std::vector<std::string>{"a"}));
  EXPECT_EQ(Label(), "b");
  field->SetTextWithoutNotify("");
  EXPECT_TRUE(field->Placeholder()->Enabled());
}

TEST_F(InputFieldTest, OneFieldOfEitherKindHasTheFocus) {
  Vesk_InputField* package = UIFactory::CreatePackageInputField(canvas);
  // Moves the second field off the first, which sits in the centre, so that each click hits just
  // one of them.
  static_cast<RectTransform*>(package->Transform())->SetAnchoredPosition({0, 100});
  std::vector<std::string> packageChanges, packageEnds;
  Watch(*package, packageChanges, packageEnds);
  Tick();

  Focus();
  Click({centre.x, centre.y + 100});
  EXPECT_TRUE(package->IsFocused());
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(endEdits.size(), 1u);
  // Both kinds share one focus slot, so the query on InputField returns the package field.
  EXPECT_EQ(InputField::Focused(), package);
  Type("hi");
  EXPECT_EQ(package->TextComponent()->Text(), "hi");
  EXPECT_EQ(packageChanges, (std::vector<std::string>{"hi"}));

  package->SceneObject()->SetActive(false);
  // No Tick in between: deactivating the object ends the editing and gives up the focus at once.
  EXPECT_FALSE(Vesk_InputField::AnyFocused());
  EXPECT_EQ(packageEnds, (std::vector<std::string>{"hi"}));
  EXPECT_FALSE(VornEngine::Input::TextInputActive());
}

TEST_F(InputFieldTest, AFieldThatIsNotInteractableTakesNoFocus) {
  field->SetInteractable(false);
  // Both ways in are tried, the click and the direct call.
  Focus();
  field->ActivateInputField();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(VornEngine::Input::TextInputActive());
}

}  // namespace
}  // namespace VornEngine::UI

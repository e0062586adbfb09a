/*
 * Runs small view helpers against a live test scene and checks what they do to focus, selection,
 * text, colour and dropdown options. The shared fixture supplies an event system and a canvas, and
 * a derived one adds a text field with a delayed updater and a change counter. Component tests
 * follow one path: build the objects, configure them, let a frame pass with Tick, then act through
 * an event, a key or a setter and read the result back. The adapter test needs no frames, since
 * its conversion returns the result directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Tapwell.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Vesk_InputField.h"
#include "testing/EngineTest.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "view_models/ActivateInputFieldOnBeginEdit.h"
#include "view_models/BoolToImageAlphaConverter.h"
#include "view_models/DelayedTextUpdater.h"
#include "view_models/IListOfStringToListOfVesk_DropdownOptionData.h"
#include "view_models/SelectInputFieldOnStart.h"

namespace Arbelt::DaRevadi::Views {
namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;
using VornEngine::UI::Vesk_InputField;

class ViewUtilityTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    // The engine's own set-up comes first, because the two lines after it already create scene
    // objects.
    EngineTest::SetUp();
    events = UIFactory::CreateEventSystem();
    canvas = UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
  }
  // Without a parent the field goes straight under the canvas; RowWithField passes the row's rect
  // instead.
  Vesk_InputField* Field(RectTransform* parent = nullptr) {
    return UIFactory::CreatePackageInputField(parent ? parent : canvas);
  }
  SceneObject* Selected() const { return events->SelectedObject(); }
  // A row under the canvas whose input field carries the begin-edit activator.
  std::pair<UIControls::VirtualizingItemContainer*, Vesk_InputField*> RowWithField(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvas, false);
    auto* container = object->AddComponent<UIControls::VirtualizingItemContainer>();
    // The field is parented to the row's rect, so the rect has to exist before this call. The
    // activator then goes on the field's object rather than the row's, which is why tests fetch it
    // through field->SceneObject().
    Vesk_InputField* field = Field(rect);
    field->SceneObject()->AddComponent<ActivateInputFieldOnBeginEdit>();
    return {container, field};
  }

  // Filled in by SetUp for each test; the fixture never deletes either object.
  VornEngine::UI::EventSystem* events = nullptr;
  RectTransform* canvas = nullptr;
};

TEST_F(ViewUtilityTest, ARowEnteringEditModeActivatesOnlyItsOwnField) {
  auto [rowA, fieldA] = RowWithField("A");
  auto [rowB, fieldB] = RowWithField("B");
  Tick();

  // BeginEdit is a static event shared by all containers, so both activators can hear this call.
  // The row passed as sender is what must single out field A.
  UIControls::VirtualizingItemContainer::BeginEdit.Raise(rowA);
  EXPECT_TRUE(fieldA->IsFocused());
  EXPECT_FALSE(fieldB->IsFocused());
  EXPECT_EQ(Selected(), fieldA->SceneObject());

  fieldB->SceneObject()->GetComponent<ActivateInputFieldOnBeginEdit>()->SetEnabled(false);
  UIControls::VirtualizingItemContainer::BeginEdit.Raise(rowB);
  EXPECT_FALSE(fieldB->IsFocused()) << "a disabled component no longer listens";
}

// Nothing else ends a row's edit: without this the row's end-of-edit handlers (a rename's undo step) never ran.
TEST_F(ViewUtilityTest, AFieldEndingItsEditEndsOnlyItsOwnRowsEdit) {
  auto [rowA, fieldA] = RowWithField("A");
  auto [rowB, fieldB] = RowWithField("B");
  // Both rows are prepared alike, so the only difference left is that row A is put into edit mode
  // and row B is not.
  for (auto* row : {rowA, rowB}) {
    row->SetItem(Reflection::Value(row->SceneObject()->Name()));
    row->SetIsSelected(true);
  }
  Tick();
  rowA->SetIsEditing(true);
  ASSERT_TRUE(rowA->IsEditing());
  int endedA = 0;
  // The event is static while the lambda refers to locals of this test, so the subscription is
  // held by a scoped object that ends with the test.
  const VornEngine::ScopedConnection ended(UIControls::VirtualizingItemContainer::EndEdit.Subscribe([&](VornEngine::Object* sender) {
    if (sender == rowA) ++endedA;
  }));

  fieldB->OnEndEdit().Invoke("typed");
  EXPECT_TRUE(rowA->IsEditing()) << "another row's field";
  EXPECT_FALSE(rowB->IsEditing()) << "a row not being edited stays so";
  fieldA->OnEndEdit().Invoke("typed");
  EXPECT_FALSE(rowA->IsEditing());
  EXPECT_EQ(endedA, 1) << "the row's end of edit is raised once, also when the hidden field ends again";
}

// What a binding of the typed name hears: Return commits the typed text before the row's edit ends; Escape commits
// nothing and shows the text the edit began with, so the next edit starts from the name.
TEST_F(ViewUtilityTest, ReturnCommitsTheTypedTextAndEscapeCancelsIt) {
  auto [row, field] = RowWithField("Row");
  row->SetItem(Reflection::Value(std::string("Row")));
  row->SetIsSelected(true);
  // The field's text differs from the item's name "Row" on purpose: after Escape, "Cube" can only
  // have come from the text the edit began with.
  field->SetText("Cube");
  Tick();
  std::vector<std::string> commits;
  // Starts false and is written only by a commit, so the final check fails both when no commit
  // arrives and when it arrives after the edit has ended.
  bool editingAtCommit = false;
  field->SceneObject()->GetComponent<ActivateInputFieldOnBeginEdit>()->OnCommit().AddListener(
      VornEngine::Delegate<void(std::string)>::FromLambda([&](std::string text) {
        commits.push_back(std::move(text));
        editingAtCommit = row->IsEditing();
      }));
  struct Case {
    VornEngine::KeyCode key;
    std::vector<std::string> commits;
    const char* shown;
  };
  // Escape has to run first. It discards "Box" and leaves "Cube", so the Return case also begins
  // from "Cube". In the other order the Escape case would begin from "Box" and its expected text
  // would be wrong. The Return case ending as "Box", not "CubeBox", also shows that typing
  // replaces the old text.
  for (const Case& c : {Case{VornEngine::KeyCode::Escape, {}, "Cube"}, Case{VornEngine::KeyCode::Return, {"Box"}, "Box"}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    commits.clear();
    row->SetIsEditing(true);
    ASSERT_TRUE(field->IsFocused());
    Tick();
    Input().Type("Box");
    Tick();
    Input().TapKey(c.key);
    Tick();
    EXPECT_FALSE(row->IsEditing());
    EXPECT_EQ(commits, c.commits);
    EXPECT_EQ(field->Text(), c.shown);
  }
  EXPECT_TRUE(editingAtCommit) << "the commit comes before the row's end of edit";
}

TEST_F(ViewUtilityTest, ABooleanShowsAsTheImagesAlphaWhateverItsColour) {
  // The two starting alphas, 1 and 0.1, show that false sets alpha to a fixed 0.5 rather than
  // scaling it: halving would also give 0.5 for the first colour, but 0.05 for the second.
  for (const VornEngine::Color colour : {VornEngine::Color(1, 0, 0, 1), VornEngine::Color(0.2f, 0.4f, 0.6f, 0.1f)}) {
    VornEngine::UI::Image* image = UIFactory::CreateImage(canvas);
    image->SetColor(colour);
    auto* converter = image->SceneObject()->AddComponent<BoolToImageAlphaConverter>();
    Tick();  // the first frame applies the current value
    EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
    converter->SetValue(true);
    EXPECT_FLOAT_EQ(image->Color().a, 1.0f);
    EXPECT_EQ(image->Color(), VornEngine::Color(colour.r, colour.g, colour.b, 1.0f)) << "only alpha changes";
    converter->SetValue(false);
    EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
  }
}

class DelayedTextUpdaterTest : public ViewUtilityTest {
 protected:
  void SetUp() override {
    ViewUtilityTest::SetUp();
    field = Field();
    // The text is set before the updater is added, so the updater has "start" to pick up when it
    // is created.
    field->SetText("start");
    updater = field->SceneObject()->AddComponent<DelayedTextUpdater>();
    updater->TextChanged.AddListener(VornEngine::Delegate<void()>::FromLambda([this] { ++changes; }));
    Tick();
  }

  Vesk_InputField* field = nullptr;
  DelayedTextUpdater* updater = nullptr;
  int changes = 0;
};

TEST_F(DelayedTextUpdaterTest, KeystrokesWithinTheDelayRaiseOneChangeAfterTheLast) {
  EXPECT_EQ(updater->Text(), "start") << "taken from the field at creation";
  // Each new text must restart the wait. By the check for no change, 0.45 s have passed since "a"
  // but only 0.25 s since "abc"; 0.1 s later the change has come. The delay therefore lies between
  // 0.25 and 0.35 s, and a timer running from the first keystroke would already have fired.
  for (const char* typed : {"a", "ab", "abc"}) {
    field->SetText(typed);
    Tick(0.1f);
  }
  Tick(0.15f);
  EXPECT_EQ(changes, 0) << "0.25 s after the last keystroke";
  EXPECT_EQ(updater->Text(), "start");
  Tick(0.1f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(updater->Text(), "abc");
  Tick(1, 0.5f);
  EXPECT_EQ(changes, 1);
}

TEST_F(DelayedTextUpdaterTest, TextFromTheViewModelGoesIntoTheFieldAndRaisesNothing) {
  updater->SetText("typed elsewhere");
  // Checked before any frame passes: this direction is immediate, and only text coming from the
  // field is delayed. The frames that follow outlast the delay, so an echo back to the listener
  // would be counted.
  EXPECT_EQ(field->Text(), "typed elsewhere");
  Tick(2, 0.5f);
  EXPECT_EQ(changes, 0);
}

TEST_F(DelayedTextUpdaterTest, APendingUpdateNeverRunsOnceTheUpdaterOrTheFieldIsGone) {
  field->SetText("a");
  SceneObject::DestroyImmediate(updater);
  Tick(2, 0.5f);
  EXPECT_EQ(changes, 0);

  // The field still holds "a" here, so that is the text the second updater starts with. Only the
  // field component is destroyed below, not its scene object, which is why the updater can still
  // be read at the end: "a" shows that the pending "b" never reached it.
  auto* second = field->SceneObject()->AddComponent<DelayedTextUpdater>();
  second->TextChanged.AddListener(VornEngine::Delegate<void()>::FromLambda([this] { ++changes; }));
  field->SetText("b");
  SceneObject::DestroyImmediate(field);
  Tick(2, 0.5f);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(second->Text(), "a");
}

TEST_F(ViewUtilityTest, SelectOnStartLeavesTouchDevicesAloneUnlessToldAndAlwaysRemovesItself) {
  struct Case {
    bool touch;
    bool ignoreOnTouch;
    bool selects;
  };
  // The touch flag is static and would carry over into other tests, so it is saved here and put
  // back at the end. The loop uses EXPECT and not ASSERT, so a failed case still reaches that last
  // line.
  const bool touch = QvCommon::Tapwell::touchSupported;
  // Only touch together with the ignore flag leaves the field unselected; either one without the
  // other selects it. The component must be gone after one frame in all three cases, including the
  // one where it selected nothing.
  for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{true, false, true}}) {
    events->SetSelectedObject(nullptr);
    QvCommon::Tapwell::touchSupported = c.touch;
    Vesk_InputField* field = Field();
    auto* select = field->SceneObject()->AddComponent<SelectInputFieldOnStart>();
    // Set before Tick, because the component makes its decision and removes itself during that
    // frame.
    select->m_ignoreIfTouchInputSupported = c.ignoreOnTouch;
    Tick();
    EXPECT_EQ(Selected() == field->SceneObject(), c.selects) << c.touch << c.ignoreOnTouch;
    EXPECT_EQ(field->SceneObject()->GetComponent<SelectInputFieldOnStart>(), nullptr);
  }
  QvCommon::Tapwell::touchSupported = touch;
}

// The values are reflected: the engine fixture starts the types they are made of.
class NamesToOptionsAdapterTest : public ViewUtilityTest {};

TEST_F(NamesToOptionsAdapterTest, NullStaysNullAndEachNameBecomesOneTextOption) {
  const Binding::Adapters::IListOfStringToListOfVesk_DropdownOptionData adapter;
  // A null input gives an empty value, which is not the same as the next case, where an empty list
  // gives a list with no options.
  EXPECT_TRUE(adapter.Convert(Reflection::Value(), nullptr).IsEmpty());
  using Options = std::vector<VornEngine::UI::OptionData>;
  EXPECT_TRUE(adapter.Convert(Reflection::Value(std::vector<std::string>{}), nullptr).Get<Options>().empty());
  // The repeated "Cube" guards against merging: three names must give three options, in the same
  // order.
  const Options options =
      adapter.Convert(Reflection::Value(std::vector<std::string>{"Cube", "Sphere", "Cube"}), nullptr).Get<Options>();
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0], VornEngine::UI::OptionData("Cube"));
  EXPECT_EQ(options[1].Text(), "Sphere");
  EXPECT_EQ(options[2].Image(), nullptr);
  // Names may also arrive wrapped in a binding sequence instead of a plain vector, and the result
  // must still be the same vector of options.
  const Reflection::Value sequence(::Binding::Sequence::Of(std::vector<std::string>{"Plane"}));
  EXPECT_EQ(adapter.Convert(sequence, nullptr).Get<Options>(), Options{VornEngine::UI::OptionData("Plane")});
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Views

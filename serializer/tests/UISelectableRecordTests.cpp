// The UI toolkit's selectable controls: the selectable base with the button, toggle, drop-down and scroll bar, their
// pinned bytes in both families, fields read ahead of their subtype fields, their events' kinds and listener calls,
// the drop-down's option list, and the copying of a screen of them built in code.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/PersistentCall.h"
#include "core/VornEventBaseExtensions.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireWriter.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/PersistentListenerMode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VornEventCallState.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/UIRecordTesting.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::GoldenRow;
using Testing::Hex;
using Testing::LevelRow;
using Id = std::int64_t;
namespace UI = VornEngine::UI;

// The base that every control's record shares. Writing or reading through it leaves the concrete
// record type to be settled by the subtype fields on the wire, not by the caller.
template <class TID>
using Root = PersistentObject<TID>;

// A null text leaves the option's text unset, while "" sets it to an empty string. The two differ
// on the wire: unset gives the option message "F2 10 00", and "" gives "F2 10 03 92 10 00".
template <class TID>
std::shared_ptr<PersistentDropdownNestedOptionData<TID>> Option(const char* text) {
  auto option = std::make_shared<PersistentDropdownNestedOptionData<TID>>();
  if (text) option->text = text;
  return option;
}

// The rows whose bytes both families share: no identifier.
template <class TID>
std::vector<GoldenRow> SelectableSharedRows() {
  using Selectable = PersistentSelectable<TID>;
  using Button = PersistentButton<TID>;
  using Toggle = PersistentToggle<TID>;
  using Dropdown = PersistentDropdown<TID>;
  using Scrollbar = PersistentScrollbar<TID>;
  using Block = PersistentColorBlock<TID>;
  // Sets an event that holds no calls. What the button then writes is the chain of kinds: field
  // 258 (92 10) holds 6 bytes, in which subtype field 1025 (8A 40 03) holds the empty click kind
  // (C2 40 00). A key is the field number times 8 plus the wire type, so 8A 40 is 10 + 64 * 128 =
  // 8202, which is 1025 * 8 + 2.
  const auto click = [](Button& button) {
    button.onClick = std::make_shared<PersistentButtonNestedButtonClickedEvent<TID>>();
  };
  // In a LevelRow the first type is the level the record is written and read through, and the
  // second is the record itself. A level above the record's own wraps it in one subtype field per
  // step, as the second row shows: 92 40 0C holds the 12 bytes of the first row. Zeros, false and
  // unset members leave no bytes, but strings and messages that are set are written even when
  // empty.
  return {
      {"a default button with a click event without calls, in its selectable", "8A 40 09 92 10 06 8A 40 03 C2 40 00",
       LevelRow<Selectable, Button>(click)},
      {"the same button under the UI behaviour", "92 40 0C 8A 40 09 92 10 06 8A 40 03 C2 40 00",
       LevelRow<PersistentUIBehaviour<TID>, Button>(click)},
      {"a toggle that is on", "B0 10 01", LevelRow<Toggle, Toggle>([](Toggle& toggle) { toggle.isOn = true; })},
      {"a toggle that is off writes nothing", "", LevelRow<Toggle, Toggle>()},
      {"a toggle's value event without calls still writes its kind", "BA 10 03 A2 40 00", LevelRow<Toggle, Toggle>([](Toggle& t) {
         // The event field is 3 bytes long because the kind is itself an empty message: a two-byte
         // key and a zero length. Without those bytes a reader could not tell which event type to
         // make.
         t.onValueChanged = std::make_shared<PersistentToggleNestedToggleEvent<TID>>();
       })},
      {"automatic navigation", "FA 10 03 80 10 03", LevelRow<Selectable, Selectable>([](Selectable& selectable) {
         selectable.navigation = std::make_shared<PersistentNavigation<TID>>();
         selectable.navigation->mode = 3;
       })},
      {"a selectable without blocks and not interactable writes nothing", "", LevelRow<Selectable, Selectable>()},
      {"an empty colour block is an empty message; sprite-swap transition, interactable", "80 11 02 8A 11 00 A8 11 01",
       LevelRow<Selectable, Selectable>([](Selectable& selectable) {
         // The members are set in another order than they are written: the bytes go by field
         // number, with the transition (272), then the colours (273), then the interactable flag
         // (277).
         selectable.colors = std::make_shared<Block>();
         selectable.transition = 2;
         selectable.interactable = true;
       })},
      {"a colour block's selected colour follows its fade duration", "AD 10 00 00 00 3F EA 10 06 85 10 00 00 80 3F",
       LevelRow<Block, Block>([](Block& block) {
         // Floats are four little-endian bytes, so 0.5 is 00 00 00 3F. The selected colour takes 6
         // bytes, a two-byte key and the float 1 (00 00 80 3F), because the channels left at 0 are
         // omitted.
         block.fadeDuration = 0.5f;
         block.selectedColor = std::make_shared<PersistentColor<long>>();
         block.selectedColor->r = 1;
       })},
      {"animation triggers' empty names are written", "82 10 00 9A 10 04 44 6F 77 6E",
       LevelRow<PersistentAnimationTriggers<TID>, PersistentAnimationTriggers<TID>>([](auto& triggers) {
         // Only the two triggers set here appear. The normal one is an empty string and still
         // takes 82 10 00, while the triggers left unset take nothing.
         triggers.normalTrigger = "";
         triggers.disabledTrigger = "Down";
       })},
      {"a drop-down on its first option writes every option, empty ones too", "F2 10 00 F2 10 03 92 10 00 F2 10 04 92 10 01 42",
       LevelRow<Dropdown, Dropdown>([](Dropdown& dropdown) {
         // Each option is its own occurrence of field 270 (F2 10), so an option without text must
         // still write an empty message. If it were dropped, the later options would move up and
         // the drop-down's value would point at the wrong one.
         dropdown.options = std::vector{Option<TID>(nullptr), Option<TID>(""), Option<TID>("B")};
       })},
      {"a drop-down's empty list, fade speed and second option", "85 11 00 00 80 3E 88 11 01",
       LevelRow<Dropdown, Dropdown>([](Dropdown& dropdown) {
         // The empty list leaves no trace in the bytes, which start directly with the fade speed
         // (0.25 is 00 00 80 3E) and then the value 1.
         dropdown.options.emplace();
         dropdown.alphaFadeSpeed = 0.25f;
         dropdown.value = 1;
       })},
      {"a scroll bar at 0 of size 0 writes no value or size", "", LevelRow<Scrollbar, Scrollbar>()},
      {"a bottom-to-top scroll bar's value, size and steps, in its selectable", "A2 40 12 B8 10 02 C5 10 00 00 00 3F CD 10 00 00 80 3E D0 10 05",
       LevelRow<Selectable, Scrollbar>([](Scrollbar& bar) {
         // The subtype field's length 0x12 is 18 bytes: 3 for the direction, 6 for the value, 6
         // for the size and 3 for the steps. Each float costs a two-byte key and four bytes.
         bar.direction = 2;
         bar.value = 0.5f;
         bar.size = 0.25f;
         bar.numberOfSteps = 5;
       })},
  };
}

// The shared rows run once for each identifier family. Rows that hold an identifier belong to one
// family only, since an integer id is a varint and a Guid is a nested message.
std::vector<GoldenRow> SelectableAllRows() {
  std::vector<GoldenRow> rows = Testing::BothFamilies(SelectableSharedRows<Id>(), SelectableSharedRows<Guid>());
  // A Guid's message with its length in front: 0x12 is 18, made of two halves that each have a
  // one-byte key (09 and 11) and eight bytes. A row only has to put the field's key before it.
  const std::string guid = "12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F";
  const std::vector<GoldenRow> ownRows = {
      {"a selectable's neighbour above 5, target graphic 4 and image 6", "FA 10 03 88 10 05 A0 11 04 B0 11 06",
       LevelRow<PersistentSelectable<Id>, PersistentSelectable<Id>>([](auto& selectable) {
         // The neighbour sits inside the navigation message (FA 10 03), while the target graphic
         // and the image are plain varints of the selectable itself.
         selectable.navigation = std::make_shared<PersistentNavigation<Id>>();
         selectable.navigation->selectOnUp = 5;
         selectable.targetGraphic = 4;
         selectable.image = 6;
       })},
      {"a toggle's graphic 3 and group 7", "88 10 03 A8 10 07", LevelRow<PersistentToggle<Id>, PersistentToggle<Id>>([](auto& toggle) {
         toggle.graphic = 3;
         toggle.group = 7;
       })},
      {"a Guid-keyed toggle's group", "AA 10 " + guid,
       LevelRow<PersistentToggle<Guid>, PersistentToggle<Guid>>([](auto& toggle) { toggle.group = Testing::CountingGuid(); })},
      {"a Guid-keyed selectable's pressed sprite", "92 11 15 8A 10 " + guid,
       LevelRow<PersistentSelectable<Guid>, PersistentSelectable<Guid>>([](auto& selectable) {
         // The sprite state's length 0x15 is 21: a two-byte key, the Guid's length byte and its 18
         // bytes.
         selectable.spriteState = std::make_shared<PersistentSpriteState<Guid>>();
         selectable.spriteState->pressedSprite = Testing::CountingGuid();
       })},
      {"a drop-down's template 2 and an option's image 8", "C8 10 02 F2 10 03 98 10 08",
       LevelRow<PersistentDropdown<Id>, PersistentDropdown<Id>>([](auto& dropdown) {
         dropdown.template_ = 2;
         // The option has no text, so its message holds just the image: 98 10 08, three bytes.
         auto option = Option<Id>(nullptr);
         option->image = 8;
         dropdown.options = std::vector{option};
       })},
      {"a Guid-keyed scroll bar's handle", "B2 10 " + guid,
       LevelRow<PersistentScrollbar<Guid>, PersistentScrollbar<Guid>>([](auto& bar) { bar.handleRect = Testing::CountingGuid(); })},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  return rows;
}

TEST(UISelectableRecordTest, EveryRowWritesItsBytesReadsBackAndFramesAsProtocolBuffers) {
  Testing::ExpectGoldenRows(SelectableAllRows());
}

// Holds no state. It exists so that each test below runs once with integer identifiers and once
// with Guids.
template <class TID>
class UISelectableChainTest : public ::testing::Test {};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(UISelectableChainTest, IdentifierTypes);

// Subtype fields may come after the base's own fields. By then the reader has already filled a
// plain selectable, so it has to make the subtype and carry over what was read or held. The cast
// to the concrete control yields null if no subtype was made, hence the ASSERT before each use.
TYPED_TEST(UISelectableChainTest, FieldsReadBeforeTheSubtypeFieldAreCarriedIntoTheControl) {
  using TID = TypeParam;
  // The selectable's interactable flag and colour block ahead of a toggle's subtype field, read from none.
  const auto toggle = std::dynamic_pointer_cast<PersistentToggle<TID>>(Testing::ReadWith<QvSLTypeModel>(
      Hex("A8 11 01 8A 11 00 92 40 03 B0 10 01"), std::shared_ptr<PersistentSelectable<TID>>()));
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->interactable);
  ASSERT_NE(toggle->colors, nullptr);
  EXPECT_FALSE(toggle->colors->selectedColor);
  EXPECT_TRUE(toggle->isOn);
  // A held selectable's members carried into the scroll bar its message names.
  auto held = std::make_shared<PersistentSelectable<TID>>();
  // These members are not in the message, so they can reach the scroll bar only from the held
  // selectable. The message has just subtype field 1028 (A2 40 06), with the value 1 as a float.
  held->transition = 3;
  held->animationTriggers = std::make_shared<PersistentAnimationTriggers<TID>>();
  held->animationTriggers->pressedTrigger = "Down";
  const auto bar = std::dynamic_pointer_cast<PersistentScrollbar<TID>>(
      Testing::ReadWith<QvSLTypeModel>(Hex("A2 40 06 C5 10 00 00 80 3F"), std::shared_ptr<PersistentSelectable<TID>>(held)));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->transition, 3);
  EXPECT_EQ(bar->animationTriggers->pressedTrigger, "Down");
  EXPECT_EQ(bar->value, 1);
}

// ---- Events ----

using Testing::Call;

TYPED_TEST(UISelectableChainTest, EachControlsEventKeepsItsCallsAndIsCheckedForItsKind) {
  using TID = TypeParam;
  // A toggle's value event with two calls: its kind first, then the calls.
  PersistentToggle<TID> toggle;
  // The checks below use fixed offsets: bytes 0 and 1 are the field's key, byte 2 its length, 3 to
  // 5 the kind and 6 the first call's key. That holds only while the event stays under 128 bytes,
  // where its length fits in one byte, so keep the calls short.
  toggle.onValueChanged = std::make_shared<PersistentToggleNestedToggleEvent<TID>>();
  toggle.onValueChanged->m_calls = std::vector{Call<TID>("Show"), Call<TID>("Hide")};
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(toggle);
  ASSERT_GT(bytes.size(), 7u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), Hex("BA 10"));
  EXPECT_EQ(Bytes(bytes.begin() + 3, bytes.begin() + 6), Hex("A2 40 00"));
  EXPECT_EQ(bytes[6], 0x0A) << "the first call follows the kind";
  const auto back = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<PersistentToggle<TID>>());
  ASSERT_NE(back->onValueChanged, nullptr);
  ASSERT_EQ(back->onValueChanged->m_calls->size(), 2u);
  EXPECT_EQ((*back->onValueChanged->m_calls)[1]->m_MethodName, "Hide");

  // Each control's event field, given another kind, no kind, or the plain event kinds, fails while the field holds
  // no event; its own kind reads.
  const PersistentScrollRectNestedScrollRectEvent<TID> otherKind;
  // An event base without a subtype writes nothing, so the field built from it is an empty
  // message, the same case as the empty click in the next test.
  const PersistentVornEventBase<TID> noKind;
  const PersistentVornEvent<TID> plain;
  // The two bytes are the key of the control's event field, and none is a null pointer that fixes
  // the control type to read. The events are passed as their base so that HoldingEvent writes
  // their kinds. Reading the control's own event from the same field shows that the throws come
  // from the kind, not from a malformed message.
  const auto expectKind = [&](std::uint8_t first, std::uint8_t second, const PersistentVornEventBase<TID>& own,
                              const auto& none) {
    using Control = typename std::remove_cvref_t<decltype(none)>::element_type;
    for (const PersistentVornEventBase<TID>* wrong : std::vector<const PersistentVornEventBase<TID>*>{&otherKind, &noKind, &plain}) {
      EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(Testing::HoldingEvent<TID>(first, second, *wrong), none),
                   VornEngine::InvalidCastException);
    }
    EXPECT_NO_THROW(Testing::ReadWith<QvSLTypeModel>(Testing::HoldingEvent<TID>(first, second, own), std::shared_ptr<Control>()));
  };
  expectKind(0x92, 0x10, PersistentButtonNestedButtonClickedEvent<TID>(), std::shared_ptr<PersistentButton<TID>>());
  expectKind(0xBA, 0x10, PersistentToggleNestedToggleEvent<TID>(), std::shared_ptr<PersistentToggle<TID>>());
  expectKind(0xFA, 0x10, PersistentDropdownNestedDropdownEvent<TID>(), std::shared_ptr<PersistentDropdown<TID>>());
  expectKind(0xDA, 0x10, PersistentScrollbarNestedScrollEvent<TID>(), std::shared_ptr<PersistentScrollbar<TID>>());
}

TYPED_TEST(UISelectableChainTest, AnEmptyClickMessageFailsInANewButtonAndKeepsTheEventOfOneThatHoldsIt) {
  using TID = TypeParam;
  using Click = PersistentButtonNestedButtonClickedEvent<TID>;
  // Field 258 with length 0: an event that names no kind. A new button has no event to fill and
  // cannot make one from this, so the read throws. A button that already holds a click event has a
  // suitable object, and the empty message changes nothing in it.
  const Bytes emptyClick = Hex("92 10 00");
  EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(emptyClick, std::shared_ptr<PersistentButton<TID>>()),
               VornEngine::InvalidCastException);
  auto holding = std::make_shared<PersistentButton<TID>>();
  const auto event = std::make_shared<Click>();
  event->m_calls = std::vector{Call<TID>("Held")};
  holding->onClick = event;
  const auto read = Testing::ReadWith<QvSLTypeModel>(emptyClick, holding);
  // Compares the pointers: the held event object itself has to remain, not an equal copy.
  EXPECT_EQ(read->onClick, event);
  ASSERT_EQ(read->onClick->m_calls->size(), 1u);
  EXPECT_EQ((*read->onClick->m_calls)[0]->m_MethodName, "Held");
}

TYPED_TEST(UISelectableChainTest, TheDropdownsOptionsAppendToTheListHeldAndANullOptionFailsAfterItsHeader) {
  using TID = TypeParam;
  using Dropdown = PersistentDropdown<TID>;
  // A null list and an empty one write nothing and read back null.
  for (const bool empty : {false, true}) {
    // Null and empty lists cannot be told apart once written, since a repeated field without
    // elements has no bytes. Code that depends on the difference loses it in a round trip.
    Dropdown dropdown;
    if (empty) dropdown.options.emplace();
    const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(dropdown);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<Dropdown>())->options);
  }
  // Three options read into a drop-down holding two: five in one list, the held ones first.
  auto held = std::make_shared<Dropdown>();
  held->options = std::vector{Option<TID>("one"), Option<TID>("two")};
  // The address of the vector object inside the held drop-down. Appending may move the elements
  // but not this object, so an equal address after the read shows that the list was extended in
  // place and not replaced.
  const auto* list = &*held->options;
  // The message holds an option with an empty text, one without a text and one with "C" (43). They
  // land at indexes 2, 3 and 4, after the two held ones.
  const auto read = Testing::ReadWith<QvSLTypeModel>(Hex("F2 10 03 92 10 00 F2 10 00 F2 10 04 92 10 01 43"), held);
  ASSERT_EQ(read->options->size(), 5u);
  EXPECT_EQ(&*read->options, list);
  EXPECT_EQ((*read->options)[0]->text, "one");
  EXPECT_EQ((*read->options)[2]->text, "");
  EXPECT_FALSE((*read->options)[3]->text);
  EXPECT_EQ((*read->options)[4]->text, "C");
  // A null option: the option before it and its field header are written, then the write fails.
  Dropdown withNull;
  withNull.options = std::vector{Option<TID>("A"), std::shared_ptr<PersistentDropdownNestedOptionData<TID>>()};
  // The writer works on a buffer owned by the test, so the bytes written before the exception can
  // still be looked at. They end in F2 10, the null option's key without a length, so output from
  // a failed write is not a complete message and must not be used.
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  EXPECT_THROW(QvSLTypeModel::Write(withNull, writer), VornEngine::NullReferenceException);
  EXPECT_EQ(bytes, Hex("F2 10 04 92 10 01 41 F2 10"));
}

// ---- Copying ----

template <class TID>
class UISelectableCopyTest : public Testing::UIRecordCopyFixture<TID> {
 protected:
  // The objects under the ids 41, 42, ... in turn, as a load maps a file's ids onto a new hierarchy.
  void Map(const std::vector<VornEngine::Object*>& objects) {
    // The test maps twice with the same ids, first for the saved screen and then for the new one,
    // so an id is released before it is bound again. The object at index i gets 41 + i; the
    // sprite's 30 and the listener target's 31 lie outside that range and keep their bindings.
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
      this->db.UnregisterDynamicResource(TestIds::Id<TID>(41 + i));
      this->db.RegisterDynamicResource(TestIds::Id<TID>(41 + i), objects[i]);
    }
  }
};
TYPED_TEST_SUITE(UISelectableCopyTest, IdentifierTypes);

// Plain pointers into one built hierarchy. The struct owns nothing: the test hands the canvas's
// object to the fixture's list for destruction.
struct Screen {
  UI::Canvas* canvas = nullptr;
  UI::Button* button = nullptr;
  UI::Toggle* toggle = nullptr;
  UI::Toggle* other = nullptr;
  UI::ToggleGroup* group = nullptr;
  UI::Dropdown* dropdown = nullptr;
  UI::Scrollbar* bar = nullptr;

  // What the controls refer to, in one order for both screens.
  std::vector<VornEngine::Object*> Parts() const {
    // The position in this list is what ties an object to its counterpart on the other screen, so
    // both sides need the same order. Most entries are read from the controls at the time of the
    // call, so the result changes when a reference is cleared or loaded. The button is last, at
    // index 12, and so has id 53; its own navigation and listener call refer to it.
    return {button->TargetGraphic(), toggle->TargetGraphic(), toggle->Graphic(), other->TargetGraphic(), other->Graphic(), group,
            dropdown->TargetGraphic(), dropdown->Template(), dropdown->CaptionText(), dropdown->ItemText(),
            bar->TargetGraphic(), bar->HandleRect(), button};
  }
};

// The toggle group is added to the canvas's object but no toggle joins it here, so a group found
// on a new toggle later can only have come from its record.
Screen BuildScreen() {
  Screen screen;
  screen.canvas = UI::UIFactory::CreateCanvas();
  auto* root = screen.canvas->SceneObject()->GetComponent<UI::RectTransform>();
  screen.button = UI::UIFactory::CreateButton(root);
  screen.toggle = UI::UIFactory::CreateToggle(root);
  screen.other = UI::UIFactory::CreateToggle(root);
  screen.group = screen.canvas->SceneObject()->AddComponent<UI::ToggleGroup>();
  screen.dropdown = UI::UIFactory::CreateDropdown(root);
  screen.bar = UI::UIFactory::CreateScrollbar(root);
  return screen;
}

TYPED_TEST(UISelectableCopyTest, AScreenOfControlsBuiltInCodeComesBackInANewHierarchyThroughIdentifiers) {
  using TID = TypeParam;
  const Screen saved = BuildScreen();
  const Screen fresh = BuildScreen();
  VornEngine::Texture2D* sheet = VornEngine::Texture2D::Create(8, 8);
  VornEngine::Sprite* sprite = VornEngine::Sprite::Create(sheet, VornEngine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
  // The fixture destroys these in list order, so the sprite goes before the texture it was cut
  // from. Only the canvases' objects are listed for the two screens; the controls are created
  // under them.
  this->made.insert(this->made.end(), {saved.canvas->SceneObject(), fresh.canvas->SceneObject(), sprite, sheet});
  this->db.RegisterDynamicResource(TestIds::Id<TID>(30), sprite);

  // The button: its settings blocks, a neighbour and a listener call on the toggle's object.
  UI::Navigation navigation;
  navigation.SetMode(UI::Navigation::Mode::Explicit);
  // The button is its own neighbour below. On loading, this reference has to lead to the new
  // button, which shows that it went through the id and was not kept as a pointer to the saved
  // one.
  navigation.SetSelectOnDown(saved.button);
  saved.button->SetNavigation(navigation);
  saved.button->SetTransition(UI::Selectable::Transition::SpriteSwap);
  UI::ColorBlock colors;
  colors.SetPressedColor({0.25f, 0.5f, 0.75f, 1});
  colors.SetColorMultiplier(0.5f);
  colors.SetFadeDuration(0.3f);
  saved.button->SetColors(colors);
  UI::SpriteState sprites;
  sprites.SetPressedSprite(sprite);
  saved.button->SetSpriteState(sprites);
  UI::AnimationTriggers triggers;
  triggers.pressedTrigger = "Push";
  saved.button->SetAnimationTriggers(triggers);
  saved.button->SetInteractable(false);
  const auto call = QvCommon::PersistentCall::CreateNew();
  call->SetTarget(saved.button);
  call->SetMethodName("set_interactable");
  QvCommon::VornEventBaseExtensions::AddPersistentCall(saved.button->OnClick(), call);
  // Two toggles in the group, the first on; the drop-down with three options; the scroll bar.
  saved.other->SetGroup(saved.group);
  saved.toggle->SetGroup(saved.group);
  saved.toggle->SetIsOn(true);
  // A precondition, not a result: the group must have left just one toggle on before saving, or
  // the later check that the second new toggle is off would say nothing about the group.
  ASSERT_FALSE(saved.other->IsOn());
  saved.toggle->SetToggleTransition(UI::Toggle::ToggleTransition::None);
  // The options are set before the value, so that index 2 has an option to select. The middle
  // option pairs an empty text with an image, covering a string that is set but empty.
  saved.dropdown->SetOptions({UI::OptionData("First"), UI::OptionData("", sprite), UI::OptionData("Third")});
  saved.dropdown->SetValue(2);
  saved.dropdown->SetAlphaFadeSpeed(0.5f);
  saved.bar->SetDirection(UI::Scrollbar::Direction::TopToBottom);
  saved.bar->SetNumberOfSteps(5);
  saved.bar->SetSize(0.4f);
  // Five evenly spaced steps from 0 to 1 are 0, 0.25, 0.5, 0.75 and 1. The value lies on one of
  // them, so rounding to a step would not alter it.
  saved.bar->SetValue(0.75f);

  // Has to come before the records are made: ReadFrom replaces object references with ids from
  // this map, and from then on the records know the parts only by id.
  this->Map(saved.Parts());
  const std::vector<std::shared_ptr<Root<TID>>> records = {
      this->template Saved<PersistentButton<TID>>(*saved.button),
      this->template Saved<PersistentToggle<TID>>(*saved.toggle),
      this->template Saved<PersistentToggle<TID>>(*saved.other),
      this->template Saved<PersistentDropdown<TID>>(*saved.dropdown),
      this->template Saved<PersistentScrollbar<TID>>(*saved.bar),
  };
  // The new screen's controls find their parts only through the ids.
  const std::vector<VornEngine::Object*> freshParts = fresh.Parts();
  for (UI::Selectable* control :
       std::vector<UI::Selectable*>{fresh.button, fresh.toggle, fresh.other, fresh.dropdown, fresh.bar})
    control->SetTargetGraphic(nullptr);
  // With every reference cleared, the comparison of parts after the load passes only if WriteTo
  // put each one back.
  fresh.toggle->SetGraphic(nullptr);
  fresh.other->SetGraphic(nullptr);
  fresh.dropdown->SetTemplate(nullptr);
  fresh.dropdown->SetCaptionText(nullptr);
  fresh.dropdown->SetItemText(nullptr);
  fresh.bar->SetHandleRect(nullptr);
  // The same ids now stand for the new screen's parts. Id 41, for example, meant the saved
  // button's target graphic while saving and means the new button's while loading.
  this->Map(freshParts);
  // In the order of the records above, since the loop pairs them by index. A new control has to be
  // added to both lists at the same place.
  const std::vector<VornEngine::Object*> targets = {fresh.button, fresh.toggle, fresh.other, fresh.dropdown, fresh.bar};
  for (std::size_t i = 0; i < records.size(); ++i) records[i]->WriteTo(Reflection::Value(targets[i]));

  // The group and the button in this list come from the struct itself and match in any case. Their
  // references are checked separately, through the toggles' Group() and the button's navigation
  // and call.
  EXPECT_EQ(fresh.Parts(), freshParts);
  EXPECT_EQ(fresh.button->Navigation().GetMode(), UI::Navigation::Mode::Explicit);
  EXPECT_EQ(fresh.button->Navigation().SelectOnDown(), fresh.button);
  EXPECT_EQ(fresh.button->GetTransition(), UI::Selectable::Transition::SpriteSwap);
  EXPECT_EQ(fresh.button->Colors().PressedColor(), (VornEngine::Color{0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(fresh.button->Colors().ColorMultiplier(), 0.5f);
  // Exact comparison is fine for 0.3, which has no exact binary form, because the float's four
  // bytes are stored unchanged and not converted.
  EXPECT_EQ(fresh.button->Colors().FadeDuration(), 0.3f);
  // The normal colour was never set on the saved block, so this covers a default that has to pass
  // through the record like a chosen value.
  EXPECT_EQ(fresh.button->Colors().NormalColor(), saved.button->Colors().NormalColor());
  // The sprite was registered once under id 30 and not mapped again, so both screens share the
  // same object.
  EXPECT_EQ(fresh.button->SpriteState().PressedSprite(), sprite);
  EXPECT_EQ(fresh.button->AnimationTriggers().pressedTrigger, "Push");
  EXPECT_FALSE(fresh.button->Interactable());
  const auto calls = QvCommon::VornEventBaseExtensions::GetPersistentCalls(fresh.button->OnClick());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]->Target(), fresh.button);
  EXPECT_EQ(calls[0]->MethodName(), "set_interactable");

  // The new toggles start on: loaded, only the one saved on is.
  EXPECT_TRUE(fresh.toggle->IsOn());
  EXPECT_FALSE(fresh.other->IsOn());
  EXPECT_EQ(fresh.toggle->Group(), fresh.group);
  EXPECT_EQ(fresh.other->Group(), fresh.group);
  EXPECT_EQ(fresh.toggle->GetToggleTransition(), UI::Toggle::ToggleTransition::None);
  EXPECT_EQ(fresh.dropdown->Options(), (std::vector<UI::OptionData>{UI::OptionData("First"), UI::OptionData("", sprite),
                                                                     UI::OptionData("Third")}));
  EXPECT_EQ(fresh.dropdown->Value(), 2);
  EXPECT_EQ(fresh.dropdown->AlphaFadeSpeed(), 0.5f);
  EXPECT_EQ(fresh.bar->GetDirection(), UI::Scrollbar::Direction::TopToBottom);
  EXPECT_EQ(fresh.bar->NumberOfSteps(), 5);
  EXPECT_EQ(fresh.bar->Size(), 0.4f);
  EXPECT_EQ(fresh.bar->Value(), 0.75f);
}

// A file's calls may name any member: after a load, each control's event runs only the registered invocable ones.
TYPED_TEST(UISelectableCopyTest, LoadedListenerCallsRunOnlyRegisteredInvocableMembers) {
  using TID = TypeParam;
  VornEngine::SceneObject* target = VornEngine::SceneObject::Create("Target");
  this->made.push_back(target);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(31), target);
  // Makes new call records for each control, so the table's rows share none. The call that must be
  // refused comes first: the second one having run then shows that a refusal does not stop the
  // calls after it. Call() sets no call state, so both set RuntimeOnly themselves.
  const auto calls = [] {
    auto destroy = Call<TID>("DestroyImmediate");
    destroy->m_Target = TestIds::Id<TID>(31);
    destroy->m_CallState = static_cast<std::int32_t>(UI::VornEventCallState::RuntimeOnly);
    auto deactivate = Call<TID>("SetActive");
    deactivate->m_Target = TestIds::Id<TID>(31);
    deactivate->m_Mode = static_cast<std::int32_t>(UI::PersistentListenerMode::Bool);
    deactivate->m_CallState = static_cast<std::int32_t>(UI::VornEventCallState::RuntimeOnly);
    // The argument cache keeps its defaults, so the bool passed to SetActive is false and the
    // target is switched off. That is the visible effect the loop looks for.
    deactivate->m_Arguments = std::make_shared<PersistentArgumentCache<TID>>();
    return std::vector{destroy, deactivate};
  };
  auto* root = UI::UIFactory::CreateCanvas()->SceneObject()->template GetComponent<UI::RectTransform>();
  this->made.push_back(root->SceneObject());
  // One row per control: record builds the data to load, live creates the control under the
  // canvas, and raise makes its event fire. The cast in raise relies on live in the same row
  // having made that type, so the two must be changed together.
  const struct {
    const char* name;
    std::function<std::shared_ptr<Root<TID>>()> record;
    std::function<VornEngine::Object*()> live;
    std::function<void(VornEngine::Object&)> raise;
  } controls[] = {
      {"button",
       [&] {
         auto button = std::make_shared<PersistentButton<TID>>();
         button->onClick = std::make_shared<PersistentButtonNestedButtonClickedEvent<TID>>();
         button->onClick->m_calls = calls();
         return button;
       },
       [&] { return UI::UIFactory::CreateButton(root); },
       [](VornEngine::Object& live) { static_cast<UI::Button&>(live).OnClick().Invoke(); }},
      {"toggle",
       [&] {
         // The record leaves isOn false, so the loaded toggle is off and SetIsOn(true) is a real
         // change that raises the event. With isOn set in the record there would be no change to
         // report.
         auto toggle = std::make_shared<PersistentToggle<TID>>();
         toggle->onValueChanged = std::make_shared<PersistentToggleNestedToggleEvent<TID>>();
         toggle->onValueChanged->m_calls = calls();
         return toggle;
       },
       [&] { return UI::UIFactory::CreateToggle(root); },
       [](VornEngine::Object& live) { static_cast<UI::Toggle&>(live).SetIsOn(true); }},
      {"drop-down",
       [&] {
         auto dropdown = std::make_shared<PersistentDropdown<TID>>();
         // Two options are needed because raise selects index 1, and the record's value stays 0 so
         // that this is a change.
         dropdown->options = std::vector{Option<TID>("A"), Option<TID>("B")};
         dropdown->onValueChanged = std::make_shared<PersistentDropdownNestedDropdownEvent<TID>>();
         dropdown->onValueChanged->m_calls = calls();
         return dropdown;
       },
       [&] { return UI::UIFactory::CreateDropdown(root); },
       [](VornEngine::Object& live) { static_cast<UI::Dropdown&>(live).SetValue(1); }},
      {"scroll bar",
       [&] {
         // The value stays 0 in the record, so moving the bar to 0.5 changes it and raises the
         // event.
         auto bar = std::make_shared<PersistentScrollbar<TID>>();
         bar->onValueChanged = std::make_shared<PersistentScrollbarNestedScrollEvent<TID>>();
         bar->onValueChanged->m_calls = calls();
         return bar;
       },
       [&] { return UI::UIFactory::CreateScrollbar(root); },
       [](VornEngine::Object& live) { static_cast<UI::Scrollbar&>(live).SetValue(0.5f); }},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(control.name);
    // The previous control's SetActive call left the target inactive. Without this reset, the last
    // check would pass for later controls even if their call never ran.
    target->SetActive(true);
    const auto record = control.record();
    // Written and read through the common base, as a stored object would be, so the control's type
    // and its event's kind both have to be recovered from the bytes.
    const auto read = Testing::ReadWith<QvSLTypeModel>(Testing::WriteWith<QvSLTypeModel>(*record),
                                                       std::shared_ptr<Root<TID>>());
    VornEngine::Object* live = control.live();
    read->WriteTo(Reflection::Value(live));
    control.raise(*live);
    // The refused DestroyImmediate call shows up as a logged error and not as an exception, so the
    // event carries on to the second call. The target being alive confirms that the named member
    // did not run.
    EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Error, "no invocable member"));
    EXPECT_TRUE(target->IsAlive());
    EXPECT_FALSE(target->ActiveSelf()) << "the invocable call after it ran";
  }
}

}  // namespace
}  // namespace Arbelt::QvSL

// The shape details panel on the panel its view builds: the field table's bounds and fallbacks, the group shown per
// type, tool and workspace, copying a position between dialogs, confirming and cancelling, and the sprite picker.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/editing_screen/ModalManagerView.h"
#include "app/editing_screen/ShapeDialogView.h"
#include "app/editing_screen/ShapeFields.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/editing_screen/tests/EditingScreenFakes.h"
#include <fmt/format.h>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "platform/device/Files.h"
#include "platform/device/RecordingImagePicker.h"
#include "platform/device/Services.h"
#include "platform/engine/Connection.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using Arbelt::QvCommon::RuntimeTool;
using PKShapeType = UIModalShapeManager::PKShapeType;
using GroupId = UIModalShapeManager::GroupId;
using Options = UIModalShapeManager::ShapeTypeOptions;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

// Fixture that builds the real canvas, modal screen and shape details panel for each test, then
// records what comes out of them: confirmed shapes in confirmed and toast messages in taken. Tests
// drive the panel through its controls or handlers and read the result from the static
// createShapeOptions, from the text in the inputs, or from those two lists.
class UIModalShapeManagerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UI::UIFactory::CreateEventSystem();
    canvas = UI::UIFactory::CreateCanvas();
    SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
    auto* toast = SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    // The toast's group and text are wired by hand here, since no view in this fixture builds
    // them.
    toast->cg = toast->SceneObject()->AddComponent<UI::CanvasGroup>();
    toast->text = SceneObject::Create("Strip")->AddComponent<UI::Text>();
    // The handler receives a string view, so the text is copied into taken; the newest message is
    // at the back. It captures the fixture, which is why the connection is kept as a member beside
    // the list it fills.
    toasts = Arbelt::QvCommon::Toast::Taken.Subscribe([this](std::string_view text) { taken.emplace_back(text); });
    screen = ModalManagerView::Build(*canvas, *SceneObject::Create("Screen"));
    screen->SceneGrid = SceneObject::Create("Grid");
    shapes = ShapeDialogView::BuildDetailsPanel(*canvas, *SceneObject::Create("Shapes"));
    Tick();
    // Takes the plain log messages that building the panel left behind, so a later TakeLog looks
    // at messages the test itself caused.
    TakeAllLogs(VornEngine::LogType::Log);
  }

  // Opens the dialog with a callback that stores a copy of the type and options. Nothing else
  // writes to confirmed, so an empty list means that no callback ran, and a stored entry keeps its
  // values when a later Open resets the shared options.
  void Open(PKShapeType type) {
    UIModalShapeManager::OnCreateShape(type, [this](PKShapeType confirmedType, const Options& options) {
      confirmed.emplace_back(confirmedType, options);
    });
  }
  void SetTool(RuntimeTool tool) {
    Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Tools()->SetCurrent(tool);
  }
  // The input of the group's row with that label.
  UI::InputField* Input(GroupId group, const char* label) {
    return Control<UI::InputField>(group, label);
  }
  // Finds a control by counting the table's fields of the same group: the third field of a group
  // in ShapeFields() is controls[2]. This relies on the view having built the controls in table
  // order. It gives null for an unknown label and for a control of another type than T; the
  // callers here use the result without checking it.
  template <class T>
  T* Control(GroupId id, const char* label) {
    std::size_t index = 0;
    for (const ShapeField& field : ShapeFields()) {
      if (field.group != id) continue;
      if (std::string(field.label) == label) return dynamic_cast<T*>(shapes->Group(id).controls[index].Get());
      ++index;
    }
    return nullptr;
  }
  // The groups now shown.
  std::vector<std::string> ShownGroups() {
    // Names are collected in GroupId order, so a test can compare the whole list at once; an empty
    // list means that the panel shows no group.
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < UIModalShapeManager::kGroupCount; ++i) {
      if (shapes->groups[i].root->ActiveSelf()) shown.push_back(UIModalShapeManager::GroupName(GroupId(i)));
    }
    return shown;
  }
  bool PanelOpen() const { return shapes->CreateShapeDetailsModal->ActiveSelf(); }

  UI::Canvas* canvas = nullptr;
  UIModalManager* screen = nullptr;
  UIModalShapeManager* shapes = nullptr;
  std::vector<std::pair<PKShapeType, Options>> confirmed;
  std::vector<std::string> taken;
  VornEngine::ScopedConnection toasts;
};

// Walks the whole field table rather than picked samples, so a new numeric row is covered as soon
// as it is added. Cube alone is opened, yet the fields of the other groups are checked too:
// OnShapeEndEdit is called directly and is expected to read them all, shown or not.
TEST_F(UIModalShapeManagerTest, EveryNumberIsClampedToItsBoundsAndUnreadableTextFallsBack) {
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  Open(PKShapeType::Cube);
  const Options defaults = UIModalShapeManager::createShapeDefaultOptions;
  std::size_t index = 0;
  GroupId last = GroupId::Cube;
  for (const ShapeField& field : ShapeFields()) {
    // The index restarts when the group changes, so the fields of one group must stand next to
    // each other in the table. A group split in two would be matched with the wrong controls.
    if (field.group != last) index = 0;
    last = field.group;
    // The index moves on before the non-numeric fields are skipped below. They have controls as
    // well, so skipping first would shift every later field of the group onto its neighbour's
    // input.
    UI::InputField* input = dynamic_cast<UI::InputField*>(shapes->Group(field.group).controls[index++].Get());
    const bool isFloat = std::holds_alternative<float Options::*>(field.member);
    const bool isInt = std::holds_alternative<int Options::*>(field.member);
    if (!isFloat && !isInt) continue;
    SCOPED_TRACE(std::string(UIModalShapeManager::GroupName(field.group)) + " " + field.label);
    ASSERT_NE(input, nullptr);
    // Reads the field through its member pointer and widens integers to float, so one list of
    // expected floats serves both kinds. The largest integer typed here, 1000000, is still exact
    // as a float.
    const auto read = [&]() -> float {
      return isFloat ? UIModalShapeManager::createShapeOptions.*std::get<float Options::*>(field.member)
                     : float(UIModalShapeManager::createShapeOptions.*std::get<int Options::*>(field.member));
    };
    const float fallback = isFloat ? defaults.*std::get<float Options::*>(field.member)
                                   : float(defaults.*std::get<int Options::*>(field.member));
    struct Typed {
      const char* text;
      float expected;
    };
    // A maximum equal to the largest float marks a field without limits. Such a field is expected
    // to keep 1e30 and -1e30 as typed, while a field with a maximum of 100 turns both 1e30 and 1e6
    // into 100.
    const bool unbounded = field.max == kFloatMax;
    // Whole-number fields read whole numbers only: "1e30" is no integer, so it falls back like any other text.
    const Typed typed[] = {
        {"1e30", isInt ? fallback : unbounded ? 1e30f : field.max},
        {"-1e30", isInt ? fallback : unbounded ? -1e30f : field.min},
        {isInt ? "1000000" : "1e6", std::min(1e6f, field.max)},
        {isInt ? "-1000000" : "-1e6", std::max(-1e6f, field.min)},
        {"abc", fallback},
        {"", fallback},
        {"NaN", fallback},
        {"Infinity", fallback},
        {"-inf", fallback},
    };
    for (const Typed& t : typed) {
      SCOPED_TRACE(t.text);
      // The text is set without raising the change event, so the value read below can come only
      // from the end-edit call that follows.
      input->SetTextWithoutNotify(t.text);
      shapes->OnShapeEndEdit(t.text);
      EXPECT_EQ(read(), t.expected);
      EXPECT_EQ(input->Text(), fmt::format("{}", isFloat ? t.expected : std::trunc(t.expected)))
          << "leaving the field shows the value used";
    }
  }
}

TEST_F(UIModalShapeManagerTest, TheDialogsEdgeCases) {
  struct Case {
    PKShapeType type;
    GroupId group;
    const char* label;
    const char* typed;
    const char* shown;
  };
  // Width 250 is cut to the maximum 100, Sides 0 is raised to 3 and Subdivisions 9 is lowered to
  // 7. Thickness 0 is in range and stays. For the whole-number Axis Divisions, 5.5 is unreadable
  // and gives the default 8 rather than 5, and the spaces around 2.5 are ignored.
  const Case cases[] = {
      {PKShapeType::Cube, GroupId::Cube, "Width", "250", "100"},
      {PKShapeType::Stair, GroupId::Stairs, "Steps", "abc", "6"},
      {PKShapeType::Prism, GroupId::Prism, "Sides", "0", "3"},
      {PKShapeType::Sphere, GroupId::Sphere, "Subdivisions", "9", "7"},
      {PKShapeType::Pipe, GroupId::Pipe, "Thickness", "0", "0"},
      {PKShapeType::Cylinder, GroupId::Cylinder, "Axis Divisions", "5.5", "8"},
      {PKShapeType::Cone, GroupId::Cone, "Radius", " 2.5 ", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open(c.type);
    UI::InputField* input = Input(c.group, c.label);
    input->SetText(c.typed);
    EXPECT_EQ(input->Text(), c.typed) << "typing is not rewritten";
    // End-edit is raised by hand, as no focus leaves the input in this test. It is this event, not
    // the typing above, that replaces the text with the value used.
    input->OnEndEdit().Invoke(input->Text());
    EXPECT_EQ(input->Text(), c.shown);
    shapes->ConfirmCreateShape();
    // Confirming leaves the panel open, so it is closed here before the next case opens its own
    // dialog.
    UIModalShapeManager::HideModals();
  }
  // Stops the test if a confirmation is missing, because the checks below index the list in the
  // order of the cases.
  ASSERT_EQ(confirmed.size(), std::size(cases));
  EXPECT_EQ(confirmed[0].second.Cube_Size_Width, 100);
  EXPECT_EQ(confirmed[1].second.Stair_Steps, 6);
  EXPECT_EQ(confirmed[2].second.Prism_Num_Sides, 3);
  EXPECT_EQ(confirmed[3].second.Sphere_Subdivisions, 7);
  EXPECT_EQ(confirmed[4].second.Pipe_Thickness, 0);
  EXPECT_EQ(confirmed[6].second.Cone_Radius, 2.5f);
}

TEST_F(UIModalShapeManagerTest, TypingParsesAtOnceWithoutRewritingAndTogglesCount) {
  Open(PKShapeType::Torus);
  // While typing, the value and the text differ on purpose: the option is already clamped to 100,
  // but the input keeps 250 so that the user can go on editing.
  Input(GroupId::Torus, "Rows")->SetText("250");
  EXPECT_EQ(UIModalShapeManager::createShapeOptions.Torus_Rows, 100);
  EXPECT_EQ(Input(GroupId::Torus, "Rows")->Text(), "250");
  Control<UI::Toggle>(GroupId::Torus, "Smooth")->SetIsOn(false);
  EXPECT_FALSE(UIModalShapeManager::createShapeOptions.Torus_Smooth);
  EXPECT_EQ(UIModalShapeManager::createShapeOptions.Torus_ManualUVs, true) << "a field without a control keeps its default";

  UIModalShapeManager::HideModals();
  // 3 is a valid number of rows, so a panel still listening would store it; the option staying at
  // 100 shows that closing cut the link.
  Input(GroupId::Torus, "Rows")->SetText("3");
  EXPECT_EQ(UIModalShapeManager::createShapeOptions.Torus_Rows, 100) << "a closed panel listens to nothing";
  Open(PKShapeType::Torus);
  EXPECT_EQ(Input(GroupId::Torus, "Rows")->Text(), "12") << "opening again starts from the defaults";
}

// Each type shows its one group under its heading: the shape's name as the picker gives it, or the command's.
TEST_F(UIModalShapeManagerTest, EachTypeShowsItsOneGroupUnderItsTitle) {
  struct Case {
    const char* name;
    PKShapeType type;
    RuntimeTool tool;
    int workspace;
    std::vector<std::string> shown;
    const char* title;
  };
  // Door has no options, so the panel opens with no group and an empty title. Translate takes its
  // group from the current tool and shows none for View. The UV types name their group themselves,
  // which is why the tool stays at Move in those rows.
  const Case cases[] = {
      {"cube", PKShapeType::Cube, RuntimeTool::Move, UIModalManager::Modeling, {"CreateCubeOptions"}, "Cube"},
      {"curved stairs", PKShapeType::CurvedStair, RuntimeTool::Move, UIModalManager::Modeling,
       {"CreateCurvedStairsOptions"}, "Curved Stairs"},
      {"text", PKShapeType::Text, RuntimeTool::Move, UIModalManager::Modeling, {"CreateTextOptions"}, "Text"},
      {"torus", PKShapeType::Torus, RuntimeTool::Move, UIModalManager::Modeling, {"CreateTorusOptions"}, "Torus"},
      {"door", PKShapeType::Door, RuntimeTool::Move, UIModalManager::Modeling, {}, ""},
      {"move", PKShapeType::Translate, RuntimeTool::Move, UIModalManager::Modeling, {"TranslateMoveOptions"}, "Move"},
      {"rotate", PKShapeType::Translate, RuntimeTool::Rotate, UIModalManager::Modeling, {"TranslateRotateOptions"},
       "Rotate"},
      {"scale", PKShapeType::Translate, RuntimeTool::Scale, UIModalManager::Modeling, {"TranslateScaleOptions"},
       "Scale"},
      {"view tool", PKShapeType::Translate, RuntimeTool::View, UIModalManager::Modeling, {}, ""},
      {"uv move", PKShapeType::UvMove, RuntimeTool::Move, UIModalManager::UVMapping, {"UvTranslateMoveOptions"},
       "UV Move"},
      {"uv rotate", PKShapeType::UvRotate, RuntimeTool::Move, UIModalManager::UVMapping, {"UvTranslateRotateOptions"},
       "UV Rotate"},
      {"uv scale", PKShapeType::UvScale, RuntimeTool::Move, UIModalManager::UVMapping, {"UvTranslateScaleOptions"},
       "UV Scale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Workspace and tool are set before Open, because the group shown for Translate depends on the
    // tool and is checked right after opening.
    screen->Mode->SetValue(c.workspace);
    SetTool(c.tool);
    Open(c.type);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(ShownGroups(), c.shown);
    ASSERT_TRUE(shapes->Title);
    EXPECT_EQ(shapes->Title->GetText(), c.title);
    shapes->CancelCreateShape();
    EXPECT_FALSE(PanelOpen());
  }
}

TEST_F(UIModalShapeManagerTest, TheUvGroupsListenOnlyInTheUvWorkspace) {
  screen->Mode->SetValue(UIModalManager::UVMapping);
  Open(PKShapeType::UvRotate);
  // The single Angle input of this group is stored in UvRotateX.
  Input(GroupId::UvRotate, "Angle")->SetText("45");
  EXPECT_EQ(UIModalShapeManager::createShapeOptions.UvRotateX, 45);
  shapes->CancelCreateShape();

  screen->Mode->SetValue(UIModalManager::Modeling);
  SetTool(RuntimeTool::Scale);
  Open(PKShapeType::Translate);
  Input(GroupId::Scale, "Y")->SetText("3");
  EXPECT_EQ(UIModalShapeManager::createShapeOptions.ScaleY, 3);
  // The input of the Move group exists although Scale is shown. Typing 3 into it must leave
  // PositionY at 0, or a hidden group could change the shape.
  Input(GroupId::Move, "Y")->SetText("3");
  EXPECT_EQ(UIModalShapeManager::createShapeOptions.PositionY, 0) << "only the current tool's group listens";
}

// Copies in the Translate dialog, cancels it and pastes in the Cube dialog, so the copied position
// has to outlive both the cancel and the reset made by the next opening.
TEST_F(UIModalShapeManagerTest, APositionCopiedInOneDialogPastesIntoAnother) {
  SetTool(RuntimeTool::Move);
  Open(PKShapeType::Translate);
  Input(GroupId::Move, "X")->SetText("1.5");
  Input(GroupId::Move, "Z")->SetText("-4");
  shapes->CopyPosition();
  EXPECT_EQ(taken.back(), "Position saved!");
  shapes->CancelCreateShape();

  Open(PKShapeType::Cube);
  // The input is back at 0 after reopening, which proves that the 1.5 seen later comes from the
  // paste and not from text left over. The Move inputs take the position here even though the Cube
  // dialog shows its own group.
  EXPECT_EQ(Input(GroupId::Move, "X")->Text(), "0");
  shapes->PastePosition();
  EXPECT_EQ(taken.back(), "Position loaded!");
  EXPECT_EQ(Input(GroupId::Move, "X")->Text(), "1.5");
  EXPECT_EQ(Input(GroupId::Move, "Z")->Text(), "-4");
  shapes->ConfirmCreateShape();
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0].first, PKShapeType::Cube);
  EXPECT_EQ(confirmed[0].second.PositionX, 1.5f);
  EXPECT_EQ(confirmed[0].second.PositionZ, -4);
}

TEST_F(UIModalShapeManagerTest, ConfirmHandsTheValuesOverAndCancelRunsNothing) {
  // Set to false first so that the check after cancelling means something: the dialog has to turn
  // it back to true itself. The same is done again below for confirming, since both ways out must
  // release the other presses.
  Arbelt::QvCommon::Tapwell::AllowOtherPresses = false;
  Open(PKShapeType::Plane);
  Input(GroupId::Plane, "Width Divisions")->SetText("4");
  shapes->CancelCreateShape();
  EXPECT_TRUE(confirmed.empty());
  EXPECT_TRUE(Arbelt::QvCommon::Tapwell::AllowOtherPresses);

  Arbelt::QvCommon::Tapwell::AllowOtherPresses = false;
  Open(PKShapeType::Plane);
  Input(GroupId::Plane, "Width Divisions")->SetText("4");
  shapes->ConfirmCreateShape();
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0].first, PKShapeType::Plane);
  EXPECT_EQ(confirmed[0].second.Plane_WidthCuts, 4);
  EXPECT_TRUE(Arbelt::QvCommon::Tapwell::AllowOtherPresses);
  EXPECT_TRUE(PanelOpen()) << "the controller closes it once it has applied the values";
}

// Without handles the panel uses position 0, rotation 0 and scale 1, the transform that changes
// nothing. The log message is checked as well, because it shows that this path was taken and not
// that handles happened to hold the same numbers.
TEST_F(UIModalShapeManagerTest, WithoutASelectionComponentTheTransformFallsBack) {
  Open(PKShapeType::Cube);
  const Options& options = UIModalShapeManager::createShapeOptions;
  // The test engine's scene window has no selection component, so there are no handles to read.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Log, "The shape panel takes no handle values"));
  EXPECT_EQ(options.PositionX, 0);
  EXPECT_EQ(options.RotateY, 0);
  EXPECT_EQ(options.ScaleX, 1);
  EXPECT_EQ(options.ScaleZ, 1);
  EXPECT_EQ(UIModalShapeManager::createShapeDefaultOptions.ScaleY, 1);
}

TEST_F(UIModalShapeManagerTest, ASpriteComesFromThePicker) {
  Device::RecordingImagePicker& picker = Device::Services::RecordedImagePicker();
  // Scripts the picker's answer before opening, since opening the Sprite dialog is what asks for
  // the picture. Without a path the user cancels. The two ticks let the answer be handled before
  // the caller checks anything.
  const auto pick = [&](std::optional<std::string> path) {
    path ? picker.ScriptImage(*path) : picker.ScriptCancel();
    Open(PKShapeType::Sprite);
    Tick();
    Tick();
  };

  pick(std::nullopt);
  EXPECT_TRUE(confirmed.empty());
  EXPECT_FALSE(PanelOpen());
  // Stops here when no request was recorded, because back() on an empty list is undefined.
  ASSERT_FALSE(picker.Requests().empty());
  EXPECT_EQ(picker.Requests().back().Title, "");
  EXPECT_EQ(picker.Requests().back().Mime, "image/*");

  const std::string broken = (DataFolder() / "broken.png").string();
  // The file exists but holds plain text, so the path is accepted and logged and the failure comes
  // from decoding it. Nothing may be confirmed in that case.
  Device::Files::WriteAllText(broken, "not a picture");
  pick(broken);
  EXPECT_TRUE(confirmed.empty());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Log, "Image path: " + broken));
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Log, "Couldn't load texture from " + broken));

  // Width and height differ, so a mix-up of the two would show in the size checks below.
  VornEngine::Texture2D* source = VornEngine::Texture2D::Create(8, 4);
  source->Apply();
  const std::vector<std::byte> png = source->EncodeToPNG();
  const std::string good = (DataFolder() / "good.png").string();
  std::vector<std::uint8_t> bytes(png.size());
  // The encoder returns std::byte and the file call takes std::uint8_t, so the bytes are copied
  // over into a vector of the same size.
  std::memcpy(bytes.data(), png.data(), png.size());
  Device::Files::WriteAllBytes(good, bytes);
  pick(good);
  // Exactly one entry: the cancelled and the broken pick added none, and the good one was
  // confirmed by the picker's answer alone, without a call to ConfirmCreateShape.
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0].first, PKShapeType::Sprite);
  VornEngine::Texture2D* texture = confirmed[0].second.SpriteTexture.Get();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 8);
  EXPECT_EQ(texture->Height(), 4);
  EXPECT_EQ(texture->Format(), VornEngine::TextureFormat::ARGB32);
  EXPECT_TRUE(texture->IsLinear());
  EXPECT_FALSE(PanelOpen());
}

// The callback is static and so would outlive the panel. The one set by Open captures the fixture,
// and calling it after the fixture is gone would use a dead object. The check comes after a tick,
// when the destruction has been carried out.
TEST_F(UIModalShapeManagerTest, DestroyingThePanelForgetsTheCallback) {
  Open(PKShapeType::Cube);
  ASSERT_TRUE(UIModalShapeManager::createShapeCallback);
  VornEngine::Object::Destroy(shapes->SceneObject());
  Tick();
  EXPECT_FALSE(UIModalShapeManager::createShapeCallback);
}

TEST_F(UIModalShapeManagerTest, ThePickerOffersTheFourteenShapesWithTheirIcons) {
  std::vector<PKShapeType> picked;
  auto* content = static_cast<UI::RectTransform*>(screen->ShapeModal->Transform());
  ShapeDialogView::BuildShapePicker(*content, [&](PKShapeType type) { picked.push_back(type); });
  // The names stand in the order of the PKShapeType values, since the loop below turns its index
  // into the type: index 3 is Prism and must report the shape type with value 3. Reordering either
  // list breaks the match.
  const char* const names[] = {"Cube", "Stairs", "Curved Stairs", "Prism", "Cylinder", "Plane", "Door",
                               "Pipe", "Cone", "Sprite", "Arch", "Sphere", "Torus", "Text"};
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(names[i]);
    VornEngine::Transform* button = content->Find(names[i]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SceneObject()->GetComponentInChildren<UI::Text>(true)->GetText(), names[i]);
    VornEngine::Transform* icon = button->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->SceneObject()->GetComponent<UI::Image>()->Sprite(), nullptr);
    // Raises the click event directly, which tests the link from button to type without pointer
    // input or layout; the next test goes through the mouse.
    button->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
    EXPECT_EQ(picked.back(), PKShapeType(i));
  }
}

TEST_F(UIModalShapeManagerTest, TappingAShapeInThePickerPicksItAndClosesThePicker) {
  std::vector<PKShapeType> picked;
  VornEngine::Transform* content =
      Testing::FindPath(screen->ShapeModal->Transform(), "Scroll/Viewport/Content");
  ASSERT_NE(content, nullptr);
  ShapeDialogView::BuildShapePicker(*static_cast<UI::RectTransform*>(content),
                                    [&](PKShapeType type) { picked.push_back(type); });
  // The picker is shown and a tick is run before the button's position is read, so that layout has
  // placed it. Press and release then fall in separate ticks, as they would for a real tap.
  UIModalManager::ShowShapeModal();
  Tick();
  const VornEngine::Vector3 at = content->Find("Cube")->Position();
  EngineTest::Input().MoveMouse({at.x, at.y});
  EngineTest::Input().PressMouseButton(0);
  Tick();
  EngineTest::Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_EQ(picked, (std::vector<PKShapeType>{PKShapeType::Cube}));
  // The callback given above only records the type, so the closing must be done by the picker's
  // own code.
  EXPECT_FALSE(screen->ShapeModal->ActiveSelf());
}

TEST_F(UIModalShapeManagerTest, ThePanelHasTheButtonsAndLabelledRows) {
  VornEngine::Transform* panel = shapes->CreateShapeDetailsModal->Transform();
  for (const char* button : {"Buttons/OK", "Buttons/Cancel", "Buttons/Copy Position", "Buttons/Paste Position"}) {
    EXPECT_NE(Testing::FindPath(panel, button), nullptr) << button;
  }
  // No dialog has been opened in this test, so the rows must exist from the moment the view is
  // built. Each part of the path is an object name, and the row is named after its label.
  VornEngine::Transform* row = Testing::FindPath(panel, "Scroll/Viewport/CreateShapeOptions/CreateTorusOptions/Inner Radius");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Find("Label")->SceneObject()->GetComponent<UI::Text>()->GetText(), "Inner Radius");
  EXPECT_NE(Testing::FindPath(panel, "Scroll/Viewport/CreateShapeOptions/CreateTextOptions/Font"), nullptr);
}

}  // namespace
// Where the device has no way to choose a picture, the Sprite shape says so and why, and asks nothing.
TEST_F(UIModalShapeManagerTest, WithoutAnImageChooserTheSpriteShapeSaysWhy) {
  Device::RecordingImagePicker& picker = Device::Services::RecordedImagePicker();
  picker.ScriptUnavailable("no file chooser (zenity or kdialog) is installed");
  Open(PKShapeType::Sprite);
  Tick();
  Tick();
  // An empty request list shows that the picker was not even asked: the panel learns beforehand
  // that choosing is unavailable, closes and confirms nothing.
  EXPECT_TRUE(picker.Requests().empty());
  EXPECT_TRUE(confirmed.empty());
  EXPECT_FALSE(PanelOpen());
  ASSERT_FALSE(taken.empty());
  // The toast joins a fixed opening with the reason given by the device, word for word, so the
  // user learns what is lacking.
  EXPECT_EQ(taken.back(), "No image could be chosen: no file chooser (zenity or kdialog) is installed");
}

}  // namespace Tavrin

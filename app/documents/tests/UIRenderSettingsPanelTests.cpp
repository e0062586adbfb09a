// The render settings panel built in code: every section control (colour pickers included) stores its value and
// arms the autosave exactly once, while code writes, loads and resets never do; the camera and image fields' clamps,
// defaults and rewrite; the clip-plane correction; section resets; the effect menu's sizing and scrolling; and sky
// indexes a damaged document may hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/documents/BuildRenderSettingsPanel.h"
#include "app/documents/RenderSettingsControl.h"
#include "app/documents/UIRenderSettings.h"
#include "app/documents/tests/PickColour.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "core/ExposeToEditor.h"
#include "core/Toast.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/RecordingShareSheet.h"
#include "platform/device/Services.h"
#include "mesh/PKShapeGenerator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/PostProcessProfile.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace {

using Tavrin::PostProcessingSettings;
using Tavrin::RenderSettingsControl;
using Tavrin::UIRenderSettings;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

// Fixture that owns one built panel and a counter of its change notifications. The tests act on
// the panel's controls or on the static record UIRenderSettings::ppSettings, then read the other
// side back. Since the record is static and not part of the panel, a test can write it directly
// without any control noticing.
class UIRenderSettingsPanelTest : public Tavrin::Testing::EngineTest {
 protected:
  // The base set-up must run first, as all objects here are created in the engine. The panel gets
  // its camera, light, volume and profile before the first Tick, so that its first frame already
  // finds them.
  void SetUp() override {
    EngineTest::SetUp();
    // Both roots handed to the builder hang under this canvas, which also carries the toast's
    // text.
    UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
    auto* menu = VornEngine::SceneObject::Create("PostEffectMenu")->AddComponent<UI::RectTransform>();
    menu->SetParent(canvas->Transform(), false);
    auto* preview = VornEngine::SceneObject::Create("RenderPreview")->AddComponent<UI::RectTransform>();
    preview->SetParent(canvas->Transform(), false);
    panel = Tavrin::BuildRenderSettingsPanel(*menu->SceneObject(), *preview->SceneObject());
    panel->RenderCamera = VornEngine::SceneObject::Create("Render Camera")->AddComponent<VornEngine::Camera>();
    panel->directionalLight = VornEngine::SceneObject::Create("Light")->AddComponent<VornEngine::Light>();
    panel->ppVolume = VornEngine::SceneObject::Create("Volume")->AddComponent<VornEngine::PostProcessVolume>();
    panel->ppVolume->SetSharedProfile(VornEngine::DataAsset::Create<VornEngine::PostProcessProfile>());
    auto* toast = VornEngine::SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    toast->text = UI::UIFactory::CreateText(static_cast<UI::RectTransform*>(canvas->Transform()), "");
    Tick();
    // Subscribed only after the first frame, so a notification raised while the panel starts up is
    // not counted and changes begins at 0 in each test.
    panel->StateChanged().Subscribe([this] { ++changes; });
  }

  // The record member of a section control, as a number; a colour as its red and alpha apart.
  static float MemberValue(const RenderSettingsControl& control) { return MemberColour(control).r; }
  // Reads whatever member the control is bound to through the variant of member pointers. A scalar
  // travels in the red channel with the rest at 0, so a toggle that is on gives {1, 0, 0, 0} and
  // option 2 of a dropdown gives {2, 0, 0, 0}; this lets one comparison serve for bool, int, float
  // and colour members.
  static VornEngine::Color MemberColour(const RenderSettingsControl& control) {
    return std::visit(
        [](auto PostProcessingSettings::*m) -> VornEngine::Color {
          const auto& value = UIRenderSettings::ppSettings.*m;
          // The declared type of value is a const reference, so it is decayed first; without that
          // the comparison would be false for colours too and they would fall into the numeric
          // cast, which would not compile.
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, PostProcessingSettings::ColorSerialized>) {
            return value.ToColor();
          } else {
            return {static_cast<float>(value), 0, 0, 0};
          }
        },
        control.Member());
  }

  // Stands in for a user leaving the field. The text is set silently and only the end-of-edit
  // event is raised, so a count of one change belongs to that event alone. Tests that want the
  // handler for a change of text call SetText instead.
  void EndEdit(UI::InputField* field, const std::string& text) {
    field->SetTextWithoutNotify(text);
    field->OnEndEdit().Invoke(text);
  }

  UIRenderSettings* panel = nullptr;
  // Notifications since the last reset to 0. Tests that check single actions zero it before each
  // one.
  int changes = 0;
};

TEST_F(UIRenderSettingsPanelTest, EveryControlStoresItsValueAndArmsTheAutosaveOnce) {
  const auto controls = RenderSettingsControl::All();
  // Fatal on a mismatch, because the loop pairs SectionControls[i] with controls[i] by position
  // and would index past the shorter list.
  ASSERT_EQ(panel->SectionControls.size(), controls.size());
  UIRenderSettings::ppSettings.enablePostProcessing = true;  // in the render workspace, so the light's values apply
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(std::string(controls[i].name));
    VornEngine::Component* control = panel->SectionControls[i].Get();
    // The name check shows that both lists are in the same order; without it a swapped pair could
    // be tested against the wrong member.
    EXPECT_EQ(control->SceneObject()->Name(), controls[i].name);
    changes = 0;
    float expected = 0;
    if (auto* toggle = dynamic_cast<UI::Toggle*>(control)) {
      // The opposite of the present state is chosen, so the write is a real change whatever the
      // default is: on expects 0, off expects 1.
      expected = toggle->IsOn() ? 0.0f : 1.0f;
      toggle->SetIsOn(!toggle->IsOn());
    } else if (auto* slider = dynamic_cast<UI::Slider*>(control)) {
      // A point inside the slider's own limits, so nothing is clamped on the way: limits 0 and 8
      // give 0 + 8 * 0.375 = 3.
      expected = controls[i].min + (controls[i].max - controls[i].min) * 0.375f;
      slider->SetValue(expected);
    } else if (auto* dropDown = dynamic_cast<UI::Dropdown*>(control)) {
      // The next option, wrapping at the end: with 7 options, 2 becomes 3 and 6 becomes (6 + 1) %
      // 7 = 0. The index therefore stays valid and differs from the current one as long as there
      // are two options.
      expected = static_cast<float>((dropDown->Value() + 1) % static_cast<int>(dropDown->Options().size()));
      dropDown->SetValue(static_cast<int>(expected));
    } else if (auto* picker = dynamic_cast<UI::ColorPicker*>(control)) {
      // A new colour, with an alpha of its own: 0x33 red, 0x80 alpha.
      Tavrin::Testing::PickColour(*picker, "33669980");
      // 0x33 is 51, so red is 51 / 255 = 0.2. The shared check below looks at red only, which is
      // why alpha (128 / 255, about 0.502) and the whole colour are compared here.
      expected = 0x33 / 255.0f;
      EXPECT_NEAR(MemberColour(controls[i]).a, 0x80 / 255.0f, 1e-6f);
      EXPECT_EQ(MemberColour(controls[i]), picker->Color());
    } else {
      // Not fatal, so the remaining controls are still exercised; the checks below then also run
      // for this one with expected at 0.
      ADD_FAILURE() << "a control of no known kind";
    }
    EXPECT_NEAR(MemberValue(controls[i]), expected, 1e-6f);
    // Exactly one: 0 would mean a control whose edits are not saved, 2 a handler attached twice or
    // a write that echoes back through another control.
    EXPECT_EQ(changes, 1);
  }
  // The colour applied at once: the light takes its picked colour.
  EXPECT_EQ(panel->directionalLight->Color(), UIRenderSettings::ppSettings.lightingColor.ToColor());

  // From here on the values are changed by code instead of by a control. The count is read once
  // after all the calls, so a single stray notification from any of them fails the test.
  changes = 0;
  panel->LoadPostProcessingValues(true);
  // Section numbers run from 0 to 10, the eleven children of the section list. Resetting them all
  // should undo the edits made in the loop above.
  for (int section = 0; section <= 10; ++section) panel->ResetOptions(section);
  panel->UpdateSettings(true);
  EXPECT_EQ(changes, 0);
  const PostProcessingSettings defaults;
  for (const RenderSettingsControl& control : controls) {
    // The generic lambda compares each member in its own type and without tolerance. A control
    // whose member no section resets would still hold the value set above and show up here.
    std::visit([&](auto PostProcessingSettings::*m) { EXPECT_TRUE(UIRenderSettings::ppSettings.*m == defaults.*m); },
               control.Member());
  }
}

// The opposite direction to the test above: the record is written first and the load has to bring
// the controls into line without counting as an edit.
TEST_F(UIRenderSettingsPanelTest, ControlsShowTheRecordWhenLoaded) {
  UIRenderSettings::ppSettings.bloomThreshold = 2.5f;
  UIRenderSettings::ppSettings.enableVignette = true;
  UIRenderSettings::ppSettings.colorGradingTonemapping = 2;
  UIRenderSettings::ppSettings.vignetteColor = {0.25f, 0.5f, 0.75f, 1};
  // 1.1f is really about 1.10000002, so the text check below also pins that the field shows the
  // short form.
  UIRenderSettings::ppSettings.cameraPositionX = 1.1f;
  panel->LoadPostProcessingValues(true);
  const auto controls = RenderSettingsControl::All();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    VornEngine::Component* control = panel->SectionControls[i].Get();
    if (auto* toggle = dynamic_cast<UI::Toggle*>(control)) {
      EXPECT_EQ(toggle->IsOn(), MemberValue(controls[i]) != 0);
    }
    if (auto* slider = dynamic_cast<UI::Slider*>(control)) {
      // A slider cannot stand outside its limits, so a record value beyond them is expected at the
      // nearer end: 12 on a slider from 0 to 10 shows as 10.
      EXPECT_FLOAT_EQ(slider->Value(), std::clamp(MemberValue(controls[i]), controls[i].min, controls[i].max))
          << controls[i].name;
    }
    if (auto* dropDown = dynamic_cast<UI::Dropdown*>(control)) {
      EXPECT_EQ(dropDown->Value(), static_cast<int>(MemberValue(controls[i]))) << controls[i].name;
    }
    if (auto* picker = dynamic_cast<UI::ColorPicker*>(control)) {
      EXPECT_EQ(picker->Color(), MemberColour(controls[i])) << controls[i].name;
    }
  }
  EXPECT_EQ(panel->CameraPositionX->Text(), "1.1");
  EXPECT_EQ(changes, 0);
}

TEST_F(UIRenderSettingsPanelTest, TextFieldsClampFallBackAndRewriteOnEndOfEditing) {
  // One typed text and what must come of it. Exactly one of member and intMember is set, the other
  // is null, because the camera values are floats and the image sizes are ints. The field is a
  // pointer to member, so the table needs no panel.
  struct Case {
    VornEngine::Ref<UI::InputField> UIRenderSettings::*field;
    const char* typed;
    float PostProcessingSettings::*member;
    int PostProcessingSettings::*intMember;
    float expected;
    const char* shown;
  };
  // Text that is no number and a number out of range take different paths. For the camera size
  // "abc" falls back to 0.1 while "0" is read and raised to the lowest size, 0.01. Rotation 400
  // stops at 360, width 0 rises to 1 and 20000 drops to 10000, and a height of "tall" becomes
  // 1080.
  const Case cases[] = {
      {&UIRenderSettings::CameraCameraSize, "abc", &PostProcessingSettings::cameraSize, nullptr, 0.1f, "0.1"},
      {&UIRenderSettings::CameraCameraSize, "0", &PostProcessingSettings::cameraSize, nullptr, 0.01f, "0.01"},
      {&UIRenderSettings::CameraRotationX, "400", &PostProcessingSettings::cameraRotationX, nullptr, 360, "360"},
      {&UIRenderSettings::CameraPositionY, "-12.5", &PostProcessingSettings::cameraPositionY, nullptr, -12.5f, "-12.5"},
      {&UIRenderSettings::CameraPositionZ, "x", &PostProcessingSettings::cameraPositionZ, nullptr, 0, "0"},
      {&UIRenderSettings::RenderResolutionWidth, "0", nullptr, &PostProcessingSettings::renderResolutionWidth, 1, "1"},
      {&UIRenderSettings::RenderResolutionWidth, "20000", nullptr, &PostProcessingSettings::renderResolutionWidth,
       10000, "10000"},
      {&UIRenderSettings::RenderResolutionHeight, "tall", nullptr, &PostProcessingSettings::renderResolutionHeight,
       1080, "1080"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    changes = 0;
    UI::InputField* field = (panel->*c.field).Get();
    EndEdit(field, c.typed);
    // Picks whichever pointer the case set; the int is widened to float so that one comparison
    // covers both. All the sizes used are small enough for a float to hold exactly.
    const float taken = c.member ? UIRenderSettings::ppSettings.*c.member
                                 : static_cast<float>(UIRenderSettings::ppSettings.*c.intMember);
    EXPECT_FLOAT_EQ(taken, c.expected);
    // The field is rewritten with the value that was taken, so the screen and the record cannot
    // disagree after an edit.
    EXPECT_EQ(field->Text(), c.shown);
    EXPECT_EQ(changes, 1);
  }
  // The field of view keeps what was typed.
  EndEdit(panel->CameraCameraFieldOfView.Get(), "wide");
  // The number falls back to 0.1 as for the other camera fields, but here the text is left alone,
  // so the field and the record differ until the next load or edit.
  EXPECT_FLOAT_EQ(UIRenderSettings::ppSettings.cameraFieldOfView, 0.1f);
  EXPECT_EQ(panel->CameraCameraFieldOfView->Text(), "wide");
}

TEST_F(UIRenderSettingsPanelTest, ClipPlanesAreTypedOrFittedAndFarAlwaysBeyondNear) {
  // Manual mode has to be on first: only then are the two plane fields open for typing.
  panel->CameraClippingManualOn->SetIsOn(true);
  EXPECT_TRUE(UIRenderSettings::ppSettings.cameraClippingManualEnabled);
  EXPECT_FALSE(panel->CameraClippingPlaneNear->ReadOnly());
  // SetText, not EndEdit: the far plane is taken from the change of text itself, as the check for
  // 3.01 further down shows.
  panel->CameraClippingPlaneFar->SetText("5");
  EndEdit(panel->CameraClippingPlaneNear.Get(), "9999.995");
  // Near is held at 9999.99, which leaves room for a far plane 0.01 beyond it within the limit of
  // 10000.
  EXPECT_FLOAT_EQ(UIRenderSettings::ppSettings.cameraClippingPlaneNear, 9999.99f);
  // Far was 5, now in front of near, so it is pushed to 9999.99 + 0.01 = 10000, and its field is
  // rewritten to match.
  EXPECT_FLOAT_EQ(UIRenderSettings::ppSettings.cameraClippingPlaneFar, 10000);
  EXPECT_EQ(panel->CameraClippingPlaneFar->Text(), "10000");

  EndEdit(panel->CameraClippingPlaneNear.Get(), "3");
  panel->CameraClippingPlaneFar->SetText("2");
  // The same rule from the other side: with near at 3, a far plane of 2 becomes 3 + 0.01 = 3.01.
  // It is far that gives way, not near.
  EXPECT_FLOAT_EQ(UIRenderSettings::ppSettings.cameraClippingPlaneFar, 3.01f);

  // Back to fitted planes: the fields turn read-only, since the numbers now come from the camera.
  panel->CameraClippingManualOn->SetIsOn(false);
  EXPECT_TRUE(panel->CameraClippingPlaneNear->ReadOnly());
  EXPECT_TRUE(panel->CameraClippingPlaneFar->ReadOnly());
  // Fitted to the render camera's planes; the record follows the camera.
  EXPECT_FLOAT_EQ(UIRenderSettings::ppSettings.cameraClippingPlaneFar, panel->RenderCamera->FarClipPlane());
  EXPECT_GT(UIRenderSettings::ppSettings.cameraClippingPlaneFar, UIRenderSettings::ppSettings.cameraClippingPlaneNear);
}

TEST_F(UIRenderSettingsPanelTest, ProjectionShowsItsRow) {
  panel->CameraProjectionType->SetValue(1);
  EXPECT_EQ(UIRenderSettings::ppSettings.cameraProjectionType, 1);
  EXPECT_TRUE(panel->RenderCamera->Orthographic());
  // The two rows exclude each other: an orthographic camera has a size and no field of view.
  EXPECT_FALSE(panel->CameraFieldOfViewRow->ActiveSelf());
  EXPECT_TRUE(panel->CameraSizeRow->ActiveSelf());
  EXPECT_EQ(changes, 1);
}

TEST_F(UIRenderSettingsPanelTest, ResettingASectionBringsBackItsDefaultsOnly) {
  // A reference to the static record, so the checks below see what the resets write and not a
  // copy.
  PostProcessingSettings& s = UIRenderSettings::ppSettings;
  s.bloomClamp = 3;
  // Both flags default to true, so both are cleared here to make the reset visible.
  s.bloomFastModeEnabled = s.bloomFastMode = false;
  s.enableBloom = true;
  s.lightingIntensity = 4;
  s.chromaticAberrationFastMode = false;
  // Section 3 is bloom. The values of lighting and chromatic aberration are also off their
  // defaults, and must survive this call to show that a reset stays within its section.
  panel->ResetOptions(3);
  EXPECT_FLOAT_EQ(s.bloomClamp, 65472);
  EXPECT_TRUE(s.bloomFastModeEnabled && s.bloomFastMode);
  EXPECT_FALSE(s.enableBloom);
  EXPECT_FLOAT_EQ(s.lightingIntensity, 4);
  EXPECT_FALSE(s.chromaticAberrationFastMode);
  EXPECT_EQ(changes, 0);
  // Sections 4 and 0 then bring back the two values that were left alone, which shows that they
  // were resettable all along.
  panel->ResetOptions(4);
  EXPECT_TRUE(s.chromaticAberrationFastMode);
  panel->ResetOptions(0);
  EXPECT_FLOAT_EQ(s.lightingIntensity, 1);
}

TEST_F(UIRenderSettingsPanelTest, ASkyIndexOutsideTheListLoadsAsTheFirst) {
  // Pairs of stored and loaded index. The accepted range is -1 to 6: 7 is the first index past the
  // end and becomes 0, as do 9 and -5, while -1 is a value of its own and is kept.
  const std::pair<int, int> cases[] = {{9, 0}, {7, 0}, {-5, 0}, {-1, -1}, {6, 6}};
  for (auto [stored, loaded] : cases) {
    UIRenderSettings::ppSettings.skyboxIndex = stored;
    panel->LoadPostProcessingValues(true);
    EXPECT_EQ(UIRenderSettings::ppSettings.skyboxIndex, loaded) << stored;
  }
}

TEST_F(UIRenderSettingsPanelTest, HandlersAreNeverAttachedTwice) {
  // The fixture's panel is listening already, so these are the second and third attachments. A
  // handler that piled up would make the single flip below count more than once.
  panel->AddListeners();
  panel->AddListeners();
  auto* lighting = dynamic_cast<UI::Toggle*>(panel->SectionControls[0].Get());
  lighting->SetIsOn(!lighting->IsOn());
  EXPECT_EQ(changes, 1);
  // One removal must be enough to silence the control, and a second one must do no harm. The count
  // then stays at 1 although the toggle flips again.
  panel->RemoveListeners();
  panel->RemoveListeners();
  lighting->SetIsOn(!lighting->IsOn());
  EXPECT_EQ(changes, 1);
  // Leaves the panel listening, as the test found it.
  panel->AddListeners();
}

namespace fs = std::filesystem;

// The width and height a PNG's header states, and whether its colour type is RGB without alpha.
struct PngHeader {
  int width = 0;
  int height = 0;
  bool rgb = false;
};

// Reads just the fixed start of a PNG: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
// then width at 16, height at 20, bit depth at 24 and colour type at 25, 26 bytes in all. The
// buffer starts zeroed, so a missing file gives a size of 0 x 0 and fails the caller's checks
// instead of giving random numbers.
PngHeader ReadPngHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char bytes[26] = {};
  in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  // PNG stores its numbers with the highest byte first, so the bytes 0, 0, 0, 64 give 64 and 0, 0,
  // 1, 0 give 256.
  auto be = [&](int at) { return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]; };
  // Colour type 2 is RGB; RGBA would be 6.
  return {be(16), be(20), bytes[25] == 2};
}

// The image goes into the export folder beside what is there already (exports, the user's own files, a link), which
// stays; a toast names the written file.
TEST_F(UIRenderSettingsPanelTest, RenderToFileWritesTheImageBesideTheFolderFilesSaysWhereAndSharesIt) {
  const std::string folder = Device::AppFolders::Export();
  // A folder next to the export folder, reached from inside it through the link made below.
  // Anything that emptied the export folder by following links would take kept.txt with it.
  const fs::path outside = fs::path(folder).parent_path() / "outside";
  fs::create_directories(fs::path(folder) / "sub");
  fs::create_directories(outside);
  std::ofstream(outside / "kept.txt") << "kept";
  std::ofstream(fs::path(folder) / "stray.png") << "old";
  std::ofstream(fs::path(folder) / "sub" / "inner.txt") << "old";
  fs::create_directory_symlink(outside, fs::path(folder) / "link");

  // Written straight to the record and not typed, so no edit is counted and the final check of
  // changes speaks for the render alone.
  UIRenderSettings::ppSettings.renderResolutionWidth = 64;
  UIRenderSettings::ppSettings.renderResolutionHeight = 32;
  panel->RenderToFile();

  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  // The iteration order of a directory is not fixed, hence the sorted set. Comparing the whole set
  // also catches leftovers, such as a temporary file beside the image.
  EXPECT_EQ(names, (std::set<std::string>{"export.png", "link", "stray.png", "sub"}));
  EXPECT_TRUE(fs::exists(outside / "kept.txt"));
  EXPECT_TRUE(fs::exists(fs::path(folder) / "sub" / "inner.txt"));
  EXPECT_TRUE(TakeToast("Render saved as export/export.png"));
  // The panel's preview shows the picture at its size.
  ASSERT_NE(panel->RenderRenderTexture->Texture(), nullptr);
  EXPECT_EQ(panel->RenderRenderTexture->Texture()->Width(), 64);
  EXPECT_EQ(panel->RenderRenderTexture->Texture()->Height(), 32);
  // The header is read from the file itself, so the size is confirmed on disk as well as in the
  // preview.
  const PngHeader header = ReadPngHeader(folder + "/export.png");
  EXPECT_EQ(header.width, 64);
  EXPECT_EQ(header.height, 32);
  EXPECT_TRUE(header.rgb);

  const auto& requests = Device::Services::RecordedShareSheet().Requests();
  // Fatal, because the checks below read the first request.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Text, "");
  EXPECT_EQ(requests[0].Files, std::vector<std::string>{folder + "/export.png"});
  EXPECT_TRUE(requests[0].ShowChooser);
  EXPECT_EQ(requests[0].ChooserTitle, "Select App");
  EXPECT_EQ(requests[0].Mime, "image/*");
  // Rendering changes no setting, so it must not arm the autosave.
  EXPECT_EQ(changes, 0);
}

// The same panel drawing through the offscreen GL device.
class UIRenderSettingsGlTest : public UIRenderSettingsPanelTest {
 protected:
  // The only difference in set-up from the base fixture; the tests of this class compare pixels
  // and so need a device that really draws.
  bool UsesGlDevice() const override { return true; }

  // Renders to the file and reads the image back.
  VornEngine::Texture2D* RenderedImage() {
    // Each call writes to the same path, so a second call replaces the first file. The image
    // returned earlier is already decoded into a texture of its own and is not affected.
    panel->RenderToFile();
    std::ifstream in(Device::AppFolders::Export() + "/export.png", std::ios::binary);
    std::vector<char> read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(read.size());
    // std::byte has no implicit conversion from char, so the bytes are cast one by one into a
    // buffer of the same length.
    std::transform(read.begin(), read.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    // The 2 x 2 size is only a start: loading takes the real size from the file, which the caller
    // checks as 64 x 32.
    VornEngine::Texture2D* image = VornEngine::Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, false);
    EXPECT_TRUE(image->LoadImage(bytes));
    return image;
  }
};

TEST_F(UIRenderSettingsGlTest, TheRenderedImageShowsTheScene) {
  // A cube where the default render camera looks: the image differs from the one without it.
  SceneObject* cube =
      Arbelt::PlykitIntegration::PKShapeGenerator::CreateShape(Arbelt::PlykitIntegration::PKShapeType::Cube);
  cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  Tick();
  EndEdit(panel->RenderResolutionWidth.Get(), "64");
  EndEdit(panel->RenderResolutionHeight.Get(), "32");
  const VornEngine::Texture2D* withCube = RenderedImage();
  ASSERT_EQ(withCube->Width(), 64);
  ASSERT_EQ(withCube->Height(), 32);
  // Hiding the cube is the one change between the two renders, so a difference in the pixels comes
  // from it.
  cube->SetActive(false);
  const VornEngine::Texture2D* without = RenderedImage();
  float largest = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      const VornEngine::Color a = withCube->GetPixel(x, y);
      const VornEngine::Color b = without->GetPixel(x, y);
      // The sum of the red, green and blue differences, from 0 to 3, with alpha left out. Keeping
      // the largest and not the mean means that a cube covering few pixels still counts.
      largest = std::max(largest, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
    }
  }
  // One clearly changed pixel is enough, for example differences of 0.1, 0.1 and 0.05, which add
  // up to 0.25.
  EXPECT_GT(largest, 0.2f);
}

// A file where the export folder should be is left as it is, the render is not shared, and a toast says so.
TEST_F(UIRenderSettingsPanelTest, ARenderThatCannotBeWrittenIsToldAndLosesNothing) {
  const fs::path folder = Device::AppFolders::Export();
  // The folder has to go first, or the stream below could not create a file under its name.
  fs::remove_all(folder);
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // render starts.
  std::ofstream(folder) << "a file";
  panel->RenderToFile();
  EXPECT_TRUE(TakeToast("Unable to save the render"));
  EXPECT_EQ(Device::Files::ReadAllText(folder.string()), "a file");
  EXPECT_TRUE(Device::Services::RecordedShareSheet().Requests().empty());
  TakeAllLogs(VornEngine::LogType::Warning);
}

TEST_F(UIRenderSettingsPanelTest, AnImageTooLargeForTheDeviceIsRefusedAndThePreviewKeepsItsAspect) {
  // The limit is far below the field's own maximum of 10000, so the typed sizes pass the field and
  // only meet the device's limit later.
  VornEngine::SystemInfo::SetMaxTextureSize(1000);
  std::ofstream(fs::path(Device::AppFolders::Export()) / "previous.png") << "kept";
  EndEdit(panel->RenderResolutionWidth.Get(), "4000");
  EndEdit(panel->RenderResolutionHeight.Get(), "2000");
  VornEngine::RenderTexture* preview = panel->RenderCamera->TargetTexture();
  ASSERT_NE(preview, nullptr);
  // The longer side is brought to the limit and the shorter one follows: 1000 / 4000 = 0.25, and
  // 2000 * 0.25 = 500.
  EXPECT_EQ(preview->Width(), 1000);
  EXPECT_EQ(preview->Height(), 500);
  EXPECT_EQ(panel->RenderRenderTexture->Texture(), preview);

  panel->RenderToFile();
  // Unlike the preview, the file is not scaled down: the render is refused before anything is
  // written or shared.
  EXPECT_TRUE(TakeToast("Image too large to render"));
  EXPECT_TRUE(fs::exists(fs::path(Device::AppFolders::Export()) / "previous.png"));
  EXPECT_FALSE(fs::exists(fs::path(Device::AppFolders::Export()) / "export.png"));
  EXPECT_TRUE(Device::Services::RecordedShareSheet().Requests().empty());
  // The requested size stays in the record; only the preview was made smaller.
  EXPECT_EQ(UIRenderSettings::ppSettings.renderResolutionWidth, 4000);
}

// The preview's frame takes the shape of the picture it shows, as large as the room in the screen's corner allows: a
// wide render is not drawn small inside an upright frame, and an upright screen keeps it clear of the scene bar.
TEST_F(UIRenderSettingsPanelTest, ThePreviewFrameTakesThePicturesShapeInItsRoom) {
  // The image sits inside the frame, so the frame is its parent, and that is what gets resized.
  auto* frame = static_cast<UI::RectTransform*>(panel->RenderRenderTexture->Transform()->Parent());
  struct Case {
    const char* screen;
    int width, height;
    float dpi;
    const char* pictureWidth;
    const char* pictureHeight;
    VornEngine::Vector2 frame;
  };
  // The frame is the largest rectangle of the picture's shape that fits the room. On the sideways
  // phone a 1920 x 1080 picture is 280 wide and 280 * 9 / 16 = 157.5 high, while 600 x 1200 is
  // bound by the height, 280, and is 140 wide. Upright, the width stops at 200, giving 112.5, but
  // the tall picture still reaches 280.
  const Case cases[] = {
      {"phone sideways", 1920, 1080, 400, "1920", "1080", {280, 157.5f}},
      {"phone sideways", 1920, 1080, 400, "600", "1200", {140, 280}},
      {"phone upright", 1080, 1920, 400, "1920", "1080", {200, 112.5f}},
      {"phone upright", 1080, 1920, 400, "600", "1200", {140, 280}},
      {"tablet sideways", 2048, 1536, 264, "500", "500", {365, 365}},
      {"tablet upright", 1536, 2048, 264, "1920", "1080", {260, 146.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + ", " + c.pictureWidth + " x " + c.pictureHeight);
    // The screen is set before the sizes are typed, so the frame is measured after both the room
    // and the picture are known.
    SetScreen(c.width, c.height, c.dpi);
    EndEdit(panel->RenderResolutionWidth.Get(), c.pictureWidth);
    EndEdit(panel->RenderResolutionHeight.Get(), c.pictureHeight);
    EXPECT_NEAR(frame->SizeDelta().x, c.frame.x, 0.01f);
    EXPECT_NEAR(frame->SizeDelta().y, c.frame.y, 0.01f);
  }
}

TEST_F(UIRenderSettingsPanelTest, TheRenderCameraGoesOffOnceAFramePassesWithoutARender) {
  Tick(4, 1.0f / 30);  // the start's render and its step are over
  EXPECT_FALSE(panel->RenderCamera->Enabled());
  // A change of settings turns the camera on at once, without waiting for a frame.
  panel->UpdateSettings(false);
  EXPECT_TRUE(panel->RenderCamera->Enabled());
  Tick();
  // Still on after one frame, which gives the camera its chance to draw; the second frame without
  // a new change turns it off.
  EXPECT_TRUE(panel->RenderCamera->Enabled());
  Tick();
  EXPECT_FALSE(panel->RenderCamera->Enabled());
  EXPECT_NE(panel->RenderRenderTexture->Texture(), nullptr);  // the preview keeps the last image

  // Overlapping steps share the flag and still end with the camera off.
  panel->UpdateSettings(false);
  Tick();
  // Asks again while the first step is one frame into its wait, so two steps are under way.
  // Neither may leave the camera on for good.
  panel->UpdateSettings(false);
  EXPECT_TRUE(panel->RenderCamera->Enabled());
  Tick(4, 1.0f / 30);
  EXPECT_FALSE(panel->RenderCamera->Enabled());
}

// The sky rows shown, in the order exponent, exposure, tint, tint 2, tint 3.
std::vector<bool> SkyRows(const UIRenderSettings& panel) {
  std::vector<bool> shown;
  // The names fix the order of the result; the order in the control list does not matter.
  for (std::string_view name : {"SkyboxExponent", "SkyboxExposure", "SkyboxTint", "SkyboxTint2", "SkyboxTint3"}) {
    const auto controls = RenderSettingsControl::All();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      // The control's parent is its row, and it is the row that is shown or hidden. A name that
      // matches nothing adds no entry, so the result comes out shorter and fails the comparison.
      if (controls[i].name == name)
        shown.push_back(panel.SectionControls[i]->Transform()->Parent()->SceneObject()->ActiveSelf());
    }
  }
  return shown;
}

TEST_F(UIRenderSettingsPanelTest, TheSkySectionShowsTheRowsAndSizeOfItsKind) {
  struct Case {
    int index;
    float height;
    std::vector<bool> rows;
  };
  // Each index with its panel height and its visible rows. Index 0 and 5 share one layout, 1 and 2
  // add the exponent and further tints, and -1 shows no row at all.
  const Case cases[] = {{-1, 200, {false, false, false, false, false}},
                        {0, 820, {false, true, true, false, false}},
                        {1, 1390, {true, false, true, true, false}},
                        {2, 1960, {true, false, true, true, true}},
                        {5, 820, {false, true, true, false, false}}};
  // Position 6 is a fixed place in the control list; the name check after it fails early if the
  // list is reordered.
  auto* skyIndex = dynamic_cast<UI::Dropdown*>(panel->SectionControls[6].Get());
  ASSERT_NE(skyIndex, nullptr);
  ASSERT_EQ(skyIndex->SceneObject()->Name(), "SkyboxIndex");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    changes = 0;
    if (c.index >= 0) {
      skyIndex->SetValue(c.index);
      EXPECT_EQ(changes, 1);
    } else {
      // The value -1 is not among the list's options, so it is written to the record and the
      // resizing is called directly.
      UIRenderSettings::ppSettings.skyboxIndex = -1;
      panel->UpdateSkyboxPanelSize();
    }
    EXPECT_EQ(UIRenderSettings::ppSettings.skyboxIndex, c.index);
    EXPECT_EQ(panel->SkyboxMainPanel->SizeDelta(), VornEngine::Vector2(680, c.height));
    EXPECT_EQ(SkyRows(*panel), c.rows);
    EXPECT_EQ(panel->currentSubpanel.Get(), panel->SkyboxMainPanel.Get());
    // Opened, the laid-out section keeps its kind's height.
    panel->ShowOption(1);
    // Measured after the layout has run, so this catches a layout that overrides the height that
    // was set.
    EXPECT_FLOAT_EQ(panel->SkyboxMainPanel->Rect().height, c.height);
  }
}

TEST_F(UIRenderSettingsPanelTest, ShowOptionOpensOneSectionSizesTheMenuAndScrollsToTheTop) {
  auto* safeArea = VornEngine::SceneObject::Create("SafeArea")->AddComponent<UI::RectTransform>();
  safeArea->SetSizeDelta({1000, 1135});
  panel->SafeArea = safeArea;
  // The menu's first child is the scroll view, and the view's first child is the list that holds
  // the sections.
  VornEngine::Transform* sections = panel->PostProcessingEffects->GetChild(0)->GetChild(0);
  ASSERT_EQ(sections->ChildCount(), 11);
  auto* bloom = static_cast<UI::RectTransform*>(sections->GetChild(3));
  EXPECT_EQ(bloom->SceneObject()->Name(), "Bloom");
  // The section's height is what the layout gives it: pinned here.
  auto* bloomHeight = bloom->SceneObject()->AddComponent<UI::LayoutElement>();

  struct Case {
    int width, height;
    float sectionHeight;
    float menuHeight;
  };
  // Landscape: the full height is the safe area's between the scene window's bar and the top bar; upright on a
  // phone it is halved.
  const float full = 1135 - Tavrin::ScreenLayout::kStatsStripBottom - Tavrin::ScreenLayout::kTopBarHeight;
  // A section of 400 gives a menu of 526, which is 126 more than the section. At 1000 the limit
  // takes over, and on the upright phone the same 400 is already held to half the limit.
  const Case cases[] = {{2400, 1080, 400, 526}, {2400, 1080, 1000, full}, {1080, 2400, 400, full / 2}};
  for (const Case& c : cases) {
    SetScreen(c.width, c.height, 420);
    // Minimum and preferred height are set together, so the layout has no room to choose another
    // one.
    bloomHeight->SetMinHeight(c.sectionHeight);
    bloomHeight->SetPreferredHeight(c.sectionHeight);
    panel->ShowOption(3);
    for (int i = 0; i < sections->ChildCount(); ++i)
      EXPECT_EQ(sections->GetChild(i)->SceneObject()->ActiveSelf(), i == 3);
    EXPECT_FLOAT_EQ(bloom->Rect().height, c.sectionHeight);
    EXPECT_FLOAT_EQ(panel->PostProcessingEffects->SizeDelta().y, c.menuHeight) << c.width << " " << c.sectionHeight;
    EXPECT_EQ(panel->currentSubpanel.Get(), bloom);
  }
  // Under a top bar the device layout grew (its second row on a phone), the menu stops as much lower.
  auto* device = VornEngine::SceneObject::Create("DeviceLayout")->AddComponent<Tavrin::UIDeviceResize>();
  // The panel reads the drop through this static instance, so it has to be set before ShowOption.
  Tavrin::UIDeviceResize::Instance = VornEngine::Ref<Tavrin::UIDeviceResize>(device);
  device->topBarDrop = 121;
  SetScreen(2400, 1080, 420);
  bloomHeight->SetMinHeight(1000);
  bloomHeight->SetPreferredHeight(1000);
  panel->ShowOption(3);
  EXPECT_FLOAT_EQ(panel->PostProcessingEffects->SizeDelta().y, full - 121);
  // Cleared because the instance is static: the 121 would otherwise also be taken off the heights
  // checked below.
  Tavrin::UIDeviceResize::Instance = {};

  // A section laid out from its own rows: taller than the menu may be, so the menu is capped and scrolls.
  SetScreen(2400, 1080, 420);
  const float capped = 600;
  // Worked backwards from the limit: adding both bars to 600 makes the free height between them
  // exactly 600.
  safeArea->SetSizeDelta({1000, capped + Tavrin::ScreenLayout::kStatsStripBottom + Tavrin::ScreenLayout::kTopBarHeight});
  panel->ShowOption(5);
  auto* grading = static_cast<UI::RectTransform*>(sections->GetChild(5));
  EXPECT_GT(grading->Rect().height, capped);
  EXPECT_FLOAT_EQ(panel->PostProcessingEffects->SizeDelta().y, capped);
  auto* view = panel->PostProcessingEffects->GetChild(0)->SceneObject()->GetComponent<UI::ScrollRect>();
  ASSERT_NE(view, nullptr);
  UI::Scrollbar* bar = view->VerticalScrollbar();
  ASSERT_NE(bar, nullptr);
  // The bar belongs to the menu and not to the scrolling content, so it stays put while the list
  // moves.
  EXPECT_EQ(bar->Transform()->Parent(), panel->PostProcessingEffects.Get());
  Tick();
  // The bar runs from 1 at the top to 0 at the bottom.
  bar->SetValue(0);  // the user scrolls to the bottom
  Tick();
  auto* list = static_cast<UI::RectTransform*>(sections);
  // A positive offset shows that the list really moved, so the return to 0 below means something.
  EXPECT_GT(list->AnchoredPosition().y, 0);
  // Opening a section, the same or another, starts at its top.
  const int reopened[] = {5, 9};
  // Section 5 is the one already open, 9 is another. Both start from the bottom, as the bar is put
  // back to 0 each time.
  for (int option : reopened) {
    bar->SetValue(0);
    Tick();
    panel->ShowOption(option);
    // The bar jumps at once; the list is checked after a frame, so a late layout that scrolled it
    // away again would be caught.
    EXPECT_FLOAT_EQ(bar->Value(), 1) << option;
    Tick();
    EXPECT_NEAR(list->AnchoredPosition().y, 0, 0.01f) << option;
  }
  EXPECT_EQ(changes, 0);
}

// The camera section's four action buttons stand apart, one under the other, so none reads as part of the next.
TEST_F(UIRenderSettingsPanelTest, TheCameraActionsStandApart) {
  VornEngine::Transform* sections = panel->PostProcessingEffects->GetChild(0)->GetChild(0);
  // The camera section is the last in the list, so its number is the child count less one.
  panel->ShowOption(sections->ChildCount() - 1);
  Tick();
  VornEngine::Transform* actions = sections->GetChild(sections->ChildCount() - 1)->Find("CameraActions");
  ASSERT_NE(actions, nullptr);
  ASSERT_EQ(actions->ChildCount(), 4);
  for (int i = 1; i < actions->ChildCount(); ++i) {
    const auto* above = static_cast<UI::RectTransform*>(actions->GetChild(i - 1));
    const auto* below = static_cast<UI::RectTransform*>(actions->GetChild(i));
    // Bottom edge of the upper button minus top edge of the lower one, with y growing upwards.
    // With heights of 40 and pivots of 0.5, positions 0 and -50 give -20 - (-30) = 10; an overlap
    // would come out negative.
    const float gap = (above->AnchoredPosition().y - above->Rect().height * above->Pivot().y) -
                      (below->AnchoredPosition().y + below->Rect().height * (1 - below->Pivot().y));
    EXPECT_GE(gap, 4.0f) << below->SceneObject()->Name();
  }
}

TEST_F(UIRenderSettingsPanelTest, TheCameraFieldsAndTheEditingViewFollowEachOther) {
  auto* view = VornEngine::SceneObject::Create("Editing Camera");
  // The panel is handed no reference to this camera; the tag marks it as the editing view.
  view->SetTag("MainCamera");
  view->AddComponent<VornEngine::Camera>();
  view->Transform()->SetPosition({1, 2, 3});
  view->Transform()->SetEulerAngles({10, 20, 0});
  panel->UpdateCameraPositionToView();
  EXPECT_EQ(panel->CameraPositionY->Text(), "2");
  EXPECT_FLOAT_EQ(UIRenderSettings::ppSettings.cameraPositionZ, 3);
  // Angles come back out of a stored rotation with small rounding errors, hence the tolerance.
  EXPECT_NEAR(UIRenderSettings::ppSettings.cameraRotationY, 20, 1e-3);
  // One notification for the whole copy, although several fields are written.
  EXPECT_EQ(changes, 1);

  EndEdit(panel->CameraPositionX.Get(), "-4");
  panel->UpdateViewToCameraPosition();
  EXPECT_FLOAT_EQ(view->Transform()->Position().x, -4);
  // Set silently, so no end of editing replaces the bad text before the view is asked to follow
  // it.
  panel->CameraPositionX->SetTextWithoutNotify("left");
  changes = 0;
  panel->UpdateViewToCameraPosition();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "\"left\""));
  // Text that is no number leaves the view where the last good copy put it, and nothing is counted
  // as an edit.
  EXPECT_FLOAT_EQ(view->Transform()->Position().x, -4);
  EXPECT_EQ(changes, 0);
}

}  // namespace

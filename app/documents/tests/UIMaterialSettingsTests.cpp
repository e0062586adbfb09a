// The materials panel built in code over a palette and a tool that records the palette and texture commands: the
// selection's clamping, the frame and controls per entry, user changes written into the material and arming the
// autosave once, the texture options and the gallery's cancel, failure and downscale, adding and deleting entries.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/documents/BuildMaterialSettingsPanel.h"
#include "app/documents/tests/PaletteScene.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/documents/tests/PickColour.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/Toast.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/device/RecordingImagePicker.h"
#include "platform/device/Services.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace {

using Arbelt::DeDudaziv::MaterialPalette;
using Tavrin::UIMaterialSettings;
using Tavrin::UIModalManager;
using VornEngine::Material;
using VornEngine::SceneObject;
using VornEngine::Texture2D;
namespace UI = VornEngine::UI;

// Applies the palette and texture commands at once and runs their callbacks, as the tool does.
class PaletteTool : public Arbelt::DeDudaziv::Testing::NeutralPlykitTool {
 public:
  // Textures in the order the commands delivered them, from both add overloads. Removing a texture
  // from a material does not take it off this list, so its size counts add commands rather than
  // textures in use.
  std::vector<VornEngine::Texture*> addedTextures;

  // The entry is in the palette before the callback runs, so a callback that reads the palette
  // already finds the new last index.
  Material* AddMaterial(MaterialPalette* palette, Callback callback) override {
    Material* material = palette->AddNewMaterial();
    palette->Materials.emplace_back(material);
    callback();
    return material;
  }
  // Entries are matched by address, and the callback runs after the erase, even when nothing
  // matched. The third material passed in is ignored here.
  void RemoveMaterial(MaterialPalette* palette, Material* material, Material*, Callback callback) override {
    std::erase_if(palette->Materials, [&](const auto& entry) { return entry.Get() == material; });
    callback();
  }
  // Forwards to the overload below, so a texture made from a size and a picked picture end up in
  // the same record and run the callback once.
  void AddAlbedoTexture(Material* material, int width, int height, Callback callback) override {
    AddAlbedoTexture(material, Texture2D::Create(width, height, VornEngine::TextureFormat::ARGB32, false, true),
                     std::move(callback));
  }
  // The texture is set before the callback, because a callback that refreshes the panel reads the
  // size and the button states from the material.
  void AddAlbedoTexture(Material* material, VornEngine::Texture* texture, Callback callback) override {
    addedTextures.push_back(texture);
    material->SetMainTexture(texture);
    callback();
  }
  void RemoveAlbedoTexture(Material* material, Callback callback) override {
    material->SetMainTexture(nullptr);
    callback();
  }
};

class UIMaterialSettingsTest : public Tavrin::Testing::EngineTest {
 protected:
  // The tool is registered and the modal, dialog and palette exist before the panel is built over
  // them. The change counter is subscribed last, after a first frame, so whatever the panel raises
  // while starting up is not counted.
  void SetUp() override {
    EngineTest::SetUp();
    Arbelt::QvCommon::IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(&tool);
    UI::Canvas* canvas = UI::UIFactory::CreateCanvas();
    auto& root = *static_cast<UI::RectTransform*>(canvas->Transform());
    Tavrin::Testing::WorkspaceMode(root, UIModalManager::Materials);
    auto* modal = SceneObject::Create("ActionOptionsModal")->AddComponent<Arbelt::QvCommon::ActionOptionsModal>();
    modal->ActionOptionsModalObject = SceneObject::Create("Options");
    modal->ActionOptionsToolbar = SceneObject::Create("OptionsToolbar")->AddComponent<UI::RectTransform>();
    Tavrin::Testing::ReadableConfirmDialog(root);
    palette = Tavrin::Testing::ThreeEntryPalette();
    panel = Tavrin::Testing::MaterialsPanel(root);
    Tick();
    panel->StateChanged().Subscribe([this] { ++changes; });
  }
  // The container holds a pointer to a member of this fixture, so the tool is unregistered before
  // the fixture goes away. The static instance pointer is cleared because it would otherwise carry
  // over into the next test.
  void TearDown() override {
    Arbelt::QvCommon::IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(
        static_cast<const Arbelt::DeDudaziv::IPlykitTool*>(&tool));
    UIModalManager::Instance = nullptr;
    EngineTest::TearDown();
  }

  // The index is not checked: it must be at least 0 and below the current palette size, which
  // tests shrink as they go.
  Material* Entry(int index) const { return palette->Materials[static_cast<std::size_t>(index)].Get(); }
  // What the frame shows, at its built size: the header, or the header and the editing controls.
  VornEngine::Vector2 Shown() const {
    return static_cast<UI::RectTransform*>(panel->Subpanel->Transform()->Parent())->SizeDelta();
  }
  // Goes through the dropdown as a user's choice does, so the panel's own handler moves the
  // selection and refreshes. SetSelectedIndex on the panel is the direct route.
  void Select(int index) { panel->MaterialIndexDropdown->SetValue(index); }
  std::string RemoveLabel() const {
    return panel->RemoveAlbedoTextureButton->SceneObject()->GetComponentInChildren<UI::Text>()->GetText();
  }
  // Writes a PNG into the temporary directory and returns its path. A file of the same name is
  // overwritten, so each picture a test needs at one time must have its own name.
  std::string WriteImage(int width, int height, const std::string& name) {
    Texture2D* image = Texture2D::Create(width, height, VornEngine::TextureFormat::RGBA32, false);
    const auto bytes = image->EncodeToPNG();
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed out. Binary mode keeps newline translation from altering the PNG
    // bytes.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  PaletteTool tool;
  MaterialPalette* palette = nullptr;
  UIMaterialSettings* panel = nullptr;
  // State changes since the end of SetUp; a test that selects an entry first sets this back to 0
  // before it counts edits.
  int changes = 0;
};

TEST_F(UIMaterialSettingsTest, SelectionIsClampedAndAReadKeepsTheCorrection) {
  struct Case {
    int set, expected;
  };
  for (Case c : {Case{-3, 0}, Case{1, 1}, Case{2, 2}, Case{99, 2}}) {
    // With three entries the valid range is 0 to 2, so -3 becomes 0 and 99 becomes 2. The last
    // case leaves entry 2 selected, which the steps after the loop rely on.
    panel->SetSelectedIndex(c.set);
    EXPECT_EQ(panel->SelectedIndex(), c.expected) << c.set;
  }
  EXPECT_EQ(UIMaterialSettings::Selected(), Entry(2));
  // An undo removed the selected entry: the next read pulls the index back to the new last one.
  palette->Materials.pop_back();
  // The index was 2 and two entries remain, so this read yields 1. The material is then looked up
  // with the corrected index.
  EXPECT_EQ(panel->SelectedIndex(), 1);
  EXPECT_EQ(panel->GetCurrentMaterial(), Entry(1));
  // An empty palette selects nothing, and the commands that need a selection do nothing.
  palette->Materials.clear();
  EXPECT_EQ(panel->SelectedIndex(), -1);
  EXPECT_EQ(panel->GetSelected(), nullptr);
  EXPECT_FALSE(panel->HasAlbedoTexture());
  // With no selection there is no material to hand to the tool, so these calls have to return
  // before they use one.
  panel->DeleteMaterial();
  panel->AddAlbedoTextureSize(512, 512);
  panel->Refresh();
  EXPECT_TRUE(tool.addedTextures.empty());
}

TEST_F(UIMaterialSettingsTest, ShowsTheShortFrameForTheDefaultEntryAndTheControlsForOthers) {
  EXPECT_EQ(panel->MaterialIndexDropdown->Options().size(), 3u);
  // The paint dropdown belongs to the paint panel, which this scene does not build, so the
  // materials panel has to work while this reference is empty.
  EXPECT_EQ(panel->MaterialPaintIndexDropdown.Get(), nullptr);
  EXPECT_EQ(Shown(), (VornEngine::Vector2{870, 200}));
  EXPECT_FALSE(panel->Subpanel->ActiveSelf());
  EXPECT_FALSE(panel->DeleteButton->IsInteractable());
  EXPECT_NE(panel->MaterialPreview->Sprite(), nullptr) << "entry 0 is previewed too";

  // Set on the material before it is selected, so the sliders can show these values only if
  // selecting loads them.
  Entry(1)->SetFloat("_Metallic", 0.25f);
  Entry(1)->SetFloat("_Glossiness", 0.75f);
  const VornEngine::Sprite* entry0Preview = panel->MaterialPreview->Sprite();
  Select(1);
  EXPECT_NE(panel->MaterialPreview->Sprite(), entry0Preview) << "each refresh shows a new preview";
  // Checked before the next frame, while the old sprite is only queued for destruction and its
  // pointer is still valid. Being alive, it also cannot share its address with the new sprite,
  // which makes the comparison above meaningful.
  EXPECT_TRUE(entry0Preview->IsDestroyQueued());
  Tick();
  EXPECT_EQ(Shown(), (VornEngine::Vector2{870, 770}));
  EXPECT_TRUE(panel->Subpanel->ActiveSelf());
  EXPECT_TRUE(panel->DeleteButton->IsInteractable());
  EXPECT_FLOAT_EQ(panel->Metallic->Value(), 0.25f);
  EXPECT_FLOAT_EQ(panel->Smoothness->Value(), 0.75f);
  EXPECT_EQ(panel->MaterialName->Text(), "Brick");
  // The add and remove buttons swap places: without a main texture only the add button is active,
  // with one only the remove button.
  EXPECT_TRUE(panel->AddAlbedoTextureButton->SceneObject()->ActiveSelf());
  EXPECT_FALSE(panel->RemoveAlbedoTextureButton->SceneObject()->ActiveSelf());

  // Written straight to the material, past the panel's commands, so the panel needs an explicit
  // refresh to show it.
  Entry(1)->SetMainTexture(Texture2D::Create(2048, 1024));
  panel->Refresh();
  EXPECT_FALSE(panel->AddAlbedoTextureButton->SceneObject()->ActiveSelf());
  EXPECT_TRUE(panel->RemoveAlbedoTextureButton->IsInteractable());
  EXPECT_EQ(RemoveLabel(), "Remove Texture\n2048x1024");
  EXPECT_EQ(panel->GetAlbedoTextureSize(), (VornEngine::Vector2{2048, 1024}));

  // "_Mode" is shown rounded, halves to even.
  for (auto [mode, shown] : {std::pair{2.5f, 2}, {1.5f, 2}, {0.5f, 0}, {2.6f, 3}}) {
    // Rounding halves away from zero would give 3 for 2.5 and 1 for 0.5, so those two values tell
    // the rules apart; 1.5 gives 2 either way.
    Entry(1)->SetFloat("_Mode", mode);
    panel->Refresh();
    EXPECT_EQ(panel->RenderingModeDropdown->Value(), shown) << mode;
  }
}

TEST_F(UIMaterialSettingsTest, UserChangesWriteTheMaterialAndArmTheAutosaveOnce) {
  Select(1);
  // Selecting an entry may itself raise a change, so counting starts here.
  changes = 0;
  // Attaching again after a workspace switch must not double the handlers.
  panel->AddListeners();
  panel->RemoveListeners();
  panel->AddListeners();
  panel->AddListeners();
  panel->Metallic->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Entry(1)->GetFloat("_Metallic"), 0.5f);
  // A handler attached twice would count this one edit more than once.
  EXPECT_EQ(changes, 1);
  panel->Smoothness->SetValue(0.2f);
  EXPECT_FLOAT_EQ(Entry(1)->GetFloat("_Glossiness"), 0.2f);
  panel->MaterialName->SetText("Stone");
  EXPECT_EQ(Entry(1)->Name(), "Stone");
  // Renaming also relabels the entry in the dropdown, and the total of 5 below shows that the
  // relabelling raises no change of its own.
  EXPECT_EQ(panel->MaterialIndexDropdown->Options()[1].Text(), "Stone");
  panel->RenderingModeDropdown->SetValue(3);
  EXPECT_FLOAT_EQ(Entry(1)->GetFloat("_Mode"), 3.0f);
  // The digits are red, green, blue and alpha in pairs: FF is 1, 80 is 128/255, 00 is 0 and 40 is
  // 64/255.
  Tavrin::Testing::PickColour(*panel->Albedo, "FF800040");
  EXPECT_EQ(Entry(1)->Color(), VornEngine::Color(1, 128 / 255.0f, 0, 64 / 255.0f));
  // One change for each edit: metallic, smoothness, name, rendering mode and colour.
  EXPECT_EQ(changes, 5);
  // Code writes to the controls, detached or not, run nothing; a load shows the material's colour again.
  panel->Albedo->SetColorWithoutNotify(VornEngine::Color(0, 0, 1, 1));
  EXPECT_EQ(Entry(1)->Color(), VornEngine::Color(1, 128 / 255.0f, 0, 64 / 255.0f));
  // The material still holds the picked colour, so loading replaces the blue in the control. The
  // count stays at 5 to the end, so a load must not raise a change either.
  panel->LoadMaterialValues();
  EXPECT_EQ(panel->Albedo->Color(), Entry(1)->Color());
  panel->RemoveListeners();
  panel->Metallic->SetValue(0.9f);
  Tavrin::Testing::PickColour(*panel->Albedo, "00000000");
  EXPECT_FLOAT_EQ(Entry(1)->GetFloat("_Metallic"), 0.5f);
  EXPECT_EQ(Entry(1)->Color(), VornEngine::Color(1, 128 / 255.0f, 0, 64 / 255.0f));
  EXPECT_EQ(changes, 5);
}

TEST_F(UIMaterialSettingsTest, TextureOptionsComeInOrderAndAddOnlyOneTexture) {
  Select(2);
  panel->AddAlbedoTexture();
  auto& buttons = Arbelt::QvCommon::ActionOptionsModal::Instance->buttons;
  std::vector<std::string> labels;
  for (const auto& button : buttons) labels.push_back(button->Go->GetComponentInChildren<UI::Text>()->GetText());
  EXPECT_EQ(labels, (std::vector<std::string>{"512", "1024 Default", "2048", "Image"}));
  // Position 1 is "1024 Default" in the order just checked, so reordering the options would change
  // what this click adds.
  buttons[1]->Click();
  ASSERT_EQ(tool.addedTextures.size(), 1u);
  EXPECT_EQ(Entry(2)->MainTexture()->Width(), 1024);
  EXPECT_EQ(RemoveLabel(), "Remove Texture\n1024x1024");
  // Both ways of adding are tried, by size and by picture, while the material already has a
  // texture; neither may reach the tool.
  panel->AddAlbedoTextureSize(512, 512);
  panel->AddSprite();
  EXPECT_EQ(tool.addedTextures.size(), 1u) << "a material keeps its one texture";
  panel->RemoveAlbedoTextureButton->OnClick().Invoke();
  EXPECT_EQ(Entry(2)->MainTexture(), nullptr);
  EXPECT_TRUE(panel->AddAlbedoTextureButton->SceneObject()->ActiveSelf());
}

// Where the device has no way to choose a picture, the texture button says so and why, and asks nothing.
TEST_F(UIMaterialSettingsTest, WithoutAnImageChooserAddingAPictureSaysWhy) {
  auto* toast = SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
  toast->cg = toast->SceneObject()->AddComponent<UI::CanvasGroup>();
  toast->text = SceneObject::Create("Strip")->AddComponent<UI::Text>();
  std::vector<std::string> taken;
  // Declared after the vector it fills, so it disconnects before the vector is destroyed. The
  // signal is static and outlives the test, and the text is copied because a string view does not
  // own its characters.
  const VornEngine::ScopedConnection toasts =
      Arbelt::QvCommon::Toast::Taken.Subscribe([&taken](std::string_view text) { taken.emplace_back(text); });
  Tick();
  Select(1);
  Device::RecordingImagePicker& picker = Device::Services::RecordedImagePicker();
  picker.ScriptUnavailable("there is no display for a file chooser");
  panel->AddSprite();
  Tick(2, 1.0f / 30);
  // The panel has to find out that no chooser is available before it makes a request, so not even
  // a request is recorded.
  EXPECT_TRUE(picker.Requests().empty());
  EXPECT_TRUE(tool.addedTextures.empty());
  EXPECT_EQ(taken, std::vector<std::string>{"No image could be chosen: there is no display for a file chooser"});
}

TEST_F(UIMaterialSettingsTest, GalleryPictureCancelFailureAndDownscale) {
  Select(1);
  Device::RecordingImagePicker& picker = Device::Services::RecordedImagePicker();
  picker.ScriptCancel();
  panel->AddSprite();
  Tick(2, 1.0f / 30);
  // Stops the test here if no request was made, since the next lines index the first one.
  ASSERT_EQ(picker.Requests().size(), 1u);
  EXPECT_EQ(picker.Requests()[0].Title, "");
  EXPECT_EQ(picker.Requests()[0].Mime, "image/*");
  EXPECT_TRUE(tool.addedTextures.empty());

  const std::string broken = (std::filesystem::temp_directory_path() / "material_panel_broken.png").string();
  // The file exists but cannot be decoded, so the failure comes from reading the picture and not
  // from a missing path.
  std::ofstream(broken) << "not an image";
  picker.ScriptImage(broken);
  panel->AddSprite();
  Tick(2, 1.0f / 30);
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Log, "Couldn't load texture from " + broken));
  EXPECT_TRUE(tool.addedTextures.empty());
  TakeAllLogs(VornEngine::LogType::Warning);

  // A picture wider than the cap arrives scaled to it, keeping its aspect.
  picker.ScriptImage(WriteImage(5000, 100, "material_panel_wide.png"));
  panel->AddSprite();
  Tick(2, 1.0f / 30);
  ASSERT_EQ(tool.addedTextures.size(), 1u);
  EXPECT_EQ(tool.addedTextures[0]->Width(), UIMaterialSettings::kLargestPickedSide);
  // The height follows the width's ratio: 100 times the cap divided by 5000, rounded. The width is
  // compared with the constant but 82 is written out, so a different cap needs a new number here.
  EXPECT_EQ(tool.addedTextures[0]->Height(), 82);
  EXPECT_FALSE(static_cast<Texture2D*>(tool.addedTextures[0])->MipmapCount() > 1);
}

TEST_F(UIMaterialSettingsTest, AddingAndDeletingEntriesMoveTheSelection) {
  panel->AddNewMaterial();
  ASSERT_EQ(palette->Materials.size(), 4u);
  EXPECT_EQ(panel->SelectedIndex(), 3);
  EXPECT_EQ(panel->MaterialName->Text(), Entry(3)->Name());
  EXPECT_EQ(panel->MaterialIndexDropdown->Options().size(), 4u);

  // This only opens the dialog; the entry goes when the dialog is submitted.
  panel->DeleteMaterialConfirm();
  EXPECT_EQ(Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmDialogTitle->GetText(), "Confirm Delete");
  EXPECT_EQ(Arbelt::QvCommon::ConfirmDialog::Instance->ConfirmDialogText->GetText(),
            "Are you sure you want to delete this material?");
  Arbelt::QvCommon::ConfirmDialog::Submit();
  ASSERT_EQ(palette->Materials.size(), 3u);
  // The removed entry was the last, index 3, so the selection falls back to the new last one,
  // index 2.
  EXPECT_EQ(panel->SelectedIndex(), 2);
  EXPECT_EQ(panel->MaterialName->Text(), "Glass");

  // The default entry is never deleted.
  Select(0);
  // Called directly, past the delete button that is disabled for entry 0, so the method itself has
  // to refuse.
  panel->DeleteMaterial();
  EXPECT_EQ(palette->Materials.size(), 3u);

  // An entry removed behind the panel's back (an undo) is caught on the next frame.
  palette->Materials.pop_back();
  // No refresh is called. Entry 0 is selected and its index stays valid, so the panel has to
  // notice the shorter palette itself to rebuild its options.
  Tick();
  EXPECT_EQ(panel->MaterialIndexDropdown->Options().size(), 2u);
}

}  // namespace

/*
 * Keeps the material panel's controls and the palette's materials in step. A control event writes
 * one property straight into the selected material, then the handlers are detached, the controls
 * are filled again from the palette and the handlers go back on. Changes to the entries or their
 * textures go through the modelling tool instead, with a callback that brings the panel back in
 * step along the same refresh path. The selected index is the state shared by nearly all of this,
 * and reading it also clamps it to the current palette, so a handler can run after entries have
 * come or gone.
 */
#include "app/documents/UIMaterialSettings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/documents/AttachHandler.h"
#include "app/documents/UIRenderSettings.h"
#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/Toast.h"
#include "core/UIButtonInfo.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/device/Files.h"
#include "platform/device/Services.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ModelPreviewRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

namespace {

using Arbelt::DeDudaziv::IPlykitTool;
using Arbelt::DeDudaziv::MaterialPalette;
using VornEngine::Delegate;
using VornEngine::Material;
using VornEngine::Ref;
using VornEngine::Texture2D;

// A missing palette counts as an empty one, so callers need just one check; SelectedIndex turns
// the zero into -1.
int PaletteCount() {
  MaterialPalette* palette = MaterialPalette::Instance.Get();
  return palette ? static_cast<int>(palette->Materials.size()) : 0;
}

// Accepts any index, including the -1 of an empty palette. The count is 0 without a palette, so
// Instance is dereferenced only when there is one.
Material* PaletteEntry(int index) {
  if (index < 0 || index >= PaletteCount()) return nullptr;
  return MaterialPalette::Instance->Materials[static_cast<std::size_t>(index)].Get();
}

IPlykitTool* Tool() { return Arbelt::QvCommon::IOC::Resolve<IPlykitTool>(); }

bool InPaletteWorkspace() {
  const int mode = UIModalManager::GetMode();
  return mode == UIModalManager::Materials || mode == UIModalManager::TexturePainting;
}


// Sets the clickable state together with the visibility, so a button that comes back into view is
// not still greyed out from the time it was hidden.
void SetShown(VornEngine::UI::Button* button, bool shown) {
  if (!button) return;
  button->SetInteractable(shown);
  button->SceneObject()->SetActive(shown);
}

// A copy at most kLargestPickedSide on its longest side, bilinear; the image itself when it is small enough.
std::vector<VornEngine::Color> PickedPixels(const Texture2D& image, int& width, int& height) {
  width = image.Width();
  height = image.Height();
  const int longest = std::max(width, height);
  // The caller's width and height already hold the image's own size here, so they match the pixels
  // on this path too.
  if (longest <= UIMaterialSettings::kLargestPickedSide) return image.GetPixels();
  // For example, an 8000x6000 image gives a scale of 0.512 and becomes 4096x3072, which keeps its
  // proportions.
  const double scale = static_cast<double>(UIMaterialSettings::kLargestPickedSide) / longest;
  // At least one pixel remains on the short side: 10000x1 scales to a height of 0.41, which would
  // round to 0 and leave no picture.
  width = std::max(1, static_cast<int>(std::lround(width * scale)));
  height = std::max(1, static_cast<int>(std::lround(height * scale)));
  std::vector<VornEngine::Color> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The half-pixel offset samples at pixel centres: for a width of 4, u runs 0.125, 0.375,
      // 0.625, 0.875 and stays clear of the edges. Pixels are stored row by row, y in the outer
      // loop, and AddPickedImage hands them to SetPixels in that order.
      pixels.push_back(image.GetPixelBilinear((x + 0.5f) / width, (y + 0.5f) / height));
    }
  }
  VornEngine::Debug::Log("Image scaled from " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                         " to " + std::to_string(width) + "x" + std::to_string(height));
  return pixels;
}

}  // namespace

// Writes the mutable index although it is const. With index 5 and three entries it returns 2, and
// 2 remains even if the palette grows again later. The empty palette needs its own branch because
// std::clamp requires the lower bound not to exceed the upper; the stored -1 becomes 0 once there
// are entries.
int UIMaterialSettings::SelectedIndex() const {
  const int count = PaletteCount();
  selectedIndex = count == 0 ? -1 : std::clamp(selectedIndex, 0, count - 1);
  return selectedIndex;
}

void UIMaterialSettings::SetSelectedIndex(int index) {
  selectedIndex = index;
  // Called for its side effect: the getter clamps the raw index just stored.
  SelectedIndex();
}

Material* UIMaterialSettings::Selected() {
  UIMaterialSettings* panel = Instance.Get();
  return panel ? panel->GetCurrentMaterial() : nullptr;
}

Material* UIMaterialSettings::GetCurrentMaterial() const { return PaletteEntry(SelectedIndex()); }

// Entry 0 reports no texture even if its material has one, so the texture size and the remove
// button are limited to editable entries.
bool UIMaterialSettings::HasAlbedoTexture() const {
  Material* material = SelectedIndex() >= 1 ? GetCurrentMaterial() : nullptr;
  return material && material->MainTexture();
}

VornEngine::Vector2 UIMaterialSettings::GetAlbedoTextureSize() const {
  if (!HasAlbedoTexture()) return {0, 0};
  // Neither pointer needs a check: HasAlbedoTexture has just found both through the same clamped
  // index.
  const VornEngine::Texture* texture = GetCurrentMaterial()->MainTexture();
  return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

void UIMaterialSettings::OnFirstFrame() {
  selectedIndex = 0;
  Instance = this;
  // The palette has to be registered before Refresh, which counts its entries and reads the
  // selected one. The handlers go on last, when the controls already show their values.
  if (VornEngine::SceneObject* holder = VornEngine::SceneObject::Find("MaterialPalette")) {
    MaterialPalette::Instance = holder->GetComponent<MaterialPalette>();
  }
  Refresh();
  AddListeners();
}

void UIMaterialSettings::OnUpdate() {
  if (!InPaletteWorkspace() || !MaterialIndexDropdown) return;
  // Compares counts alone, which is cheap enough for each frame. Refresh fills the drop-down with
  // one option per entry, so the counts agree again and the next frame does nothing. Edits that
  // keep the count, such as a rename, refresh through their own handlers.
  if (static_cast<int>(MaterialIndexDropdown->Options().size()) != PaletteCount()) Refresh();
}

void UIMaterialSettings::OnDestroy() {
  RemoveListeners();
  // Another panel may have registered itself in the meantime; its registration must survive this
  // one's end.
  if (Instance.Get() == this) Instance = nullptr;
}

// Leaves the handlers as they are; Reattach and the other callers that react to a control detach
// them around this call. Outside the palette workspaces the controls are not filled, but the
// preview and the autosave signal still run.
void UIMaterialSettings::Refresh() {
  LoadMaterialValues();
  ShowHideControls();
  UpdatePreview();
  TriggerAutosave();
}

void UIMaterialSettings::LoadMaterialValues() {
  // Read before the workspace check, so the stored selection is pulled back into the palette even
  // when the controls are left alone.
  const int index = SelectedIndex();
  if (!InPaletteWorkspace()) return;
  std::vector<std::string> names;
  for (int i = 0; i < PaletteCount(); ++i) names.push_back(PaletteEntry(i)->Name());
  for (VornEngine::UI::Dropdown* dropDown : {MaterialIndexDropdown.Get(), MaterialPaintIndexDropdown.Get()}) {
    if (!dropDown) continue;
    dropDown->ClearOptions();
    dropDown->AddOptions(names);
    // Through 0, so the shown entry is redrawn even when the index did not change.
    dropDown->SetValueWithoutNotify(0);
    dropDown->SetValueWithoutNotify(index);
  }
  // For entry 0 the colour, slider and mode controls keep their last values; ShowHideControls
  // hides or disables them in that case.
  Material* material = index >= 1 ? PaletteEntry(index) : nullptr;
  if (!material) return;
  if (Albedo) Albedo->SetColorWithoutNotify(material->Color());
  if (Metallic) Metallic->SetValueWithoutNotify(material->GetFloat("_Metallic"));
  if (Smoothness) Smoothness->SetValueWithoutNotify(material->GetFloat("_Glossiness"));
  if (RenderingModeDropdown) {
    // The mode is kept as a float in the material, so it is rounded rather than cut off: 1.9999
    // selects option 2, not 1.
    RenderingModeDropdown->SetValueWithoutNotify(static_cast<int>(std::nearbyint(material->GetFloat("_Mode"))));
  }
}

void UIMaterialSettings::ShowHideControls() {
  // False for the default entry and for the -1 of an empty palette; both then hide the two texture
  // buttons. For an editable entry exactly one of the two is wanted, depending on whether it has a
  // texture.
  const bool editable = SelectedIndex() >= 1;
  // The frame's layout sees the editing controls shown or hidden and sizes the frame for them.
  if (Subpanel) Subpanel->SetActive(editable);
  if (DeleteButton) DeleteButton->SetInteractable(editable);
  if (RenderingModeDropdown) RenderingModeDropdown->SetInteractable(editable);
  const bool hasTexture = HasAlbedoTexture();
  SetShown(AddAlbedoTextureButton.Get(), editable && !hasTexture);
  SetShown(RemoveAlbedoTextureButton.Get(), editable && hasTexture);
  if (hasTexture && RemoveAlbedoTextureButton) {
    const VornEngine::Vector2 size = GetAlbedoTextureSize();
    // The size arrives as floats; without the casts std::to_string would print 1024 as
    // "1024.000000".
    const std::string label = "Remove Texture\n" + std::to_string(static_cast<int>(size.x)) + "x" +
                              std::to_string(static_cast<int>(size.y));
    if (auto* text = RemoveAlbedoTextureButton->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>()) {
      text->SetText(label);
    }
  }
}

void UIMaterialSettings::UpdatePreview() {
  Material* material = GetCurrentMaterial();
  if (!material) return;
  // Comes before the render, so the reflections are up to date when the sphere is drawn.
  if (IRenderSettings* render = UIRenderSettings::Instance.Get()) render->UpdateSkyboxReflections();
  VornEngine::ModelPreviewRenderer renderer;
  renderer.SetBackgroundColor({0.3f, 0.3f, 0.3f, 0});
  UpdatePreviewImage(renderer.RenderMaterial(material, VornEngine::ModelPreviewRenderer::Shape::Sphere, 300, 300));
}

// Takes over the texture: it stays with the shown sprite until the next preview replaces it.
// Passing null keeps the current preview.
void UIMaterialSettings::UpdatePreviewImage(Texture2D* texture) {
  // A failed swap keeps the old preview: it only shows, so nothing is lost.
  try {
    if (!MaterialPreview || !texture) return;
    if (VornEngine::Sprite* old = MaterialPreview->Sprite()) {
      // The texture is reached through the old sprite, so it goes first. Each refresh renders a
      // new 300x300 picture, and dragging a slider refreshes at each step, so pictures left behind
      // would pile up quickly.
      VornEngine::Object::Destroy(old->Texture());
      VornEngine::Object::Destroy(old);
    }
    MaterialPreview->SetSprite(VornEngine::Sprite::Create(
        texture, VornEngine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        {0.5f, 0.5f}, 100));
  } catch (const std::exception&) {
  }
}

void UIMaterialSettings::AddListeners() {
  SetListening(ListenersAdded, true, [this](bool attach) { Listen(attach); });
}

void UIMaterialSettings::RemoveListeners() {
  SetListening(ListenersAdded, false, [this](bool attach) { Listen(attach); });
}

// Attaching and detaching share this body, so an event added here is covered in both directions
// with the same object and method. Controls that the scene does not provide are skipped. The paint
// workspace's drop-down gets no handler here.
void UIMaterialSettings::Listen(bool attach) {
  using Self = UIMaterialSettings;
  if (MaterialIndexDropdown) {
    AttachHandler(MaterialIndexDropdown->OnValueChanged(), Delegate<void(int)>::Bind(this, &Self::UpdateMaterialIndex), attach);
  }
  if (MaterialName) {
    AttachHandler(MaterialName->OnValueChanged(),
           Delegate<void(std::string)>::Bind(this, &Self::UpdateMaterialName), attach);
  }
  if (Albedo) {
    AttachHandler(Albedo->OnColorChanged(), Delegate<void(VornEngine::Color)>::Bind(this, &Self::UpdateAlbedo), attach);
  }
  if (Metallic) AttachHandler(Metallic->OnValueChanged(), Delegate<void(float)>::Bind(this, &Self::UpdateMetallic), attach);
  if (Smoothness) {
    AttachHandler(Smoothness->OnValueChanged(), Delegate<void(float)>::Bind(this, &Self::UpdateSmoothness), attach);
  }
  if (AddAlbedoTextureButton) {
    AttachHandler(AddAlbedoTextureButton->OnClick(), Delegate<void()>::Bind(this, &Self::AddAlbedoTexture), attach);
  }
  if (RemoveAlbedoTextureButton) {
    AttachHandler(RemoveAlbedoTextureButton->OnClick(), Delegate<void()>::Bind(this, &Self::RemoveAlbedoTexture), attach);
  }
  if (RenderingModeDropdown) {
    AttachHandler(RenderingModeDropdown->OnValueChanged(),
           Delegate<void(int)>::Bind(this, &Self::UpdateRenderingModeIndex), attach);
  }
}

// Call it after the new value has been written to the material, because Refresh reads the
// controls' values back from there.
void UIMaterialSettings::Reattach() {
  RemoveListeners();
  Refresh();
  AddListeners();
}

void UIMaterialSettings::UpdateMaterialIndex(int index) {
  // The new index must be stored first: the name, the values and the preview below are all read
  // through it.
  SetSelectedIndex(index);
  RemoveListeners();
  // The name field is filled here and in AfterPaletteChange, not in Refresh. A rename also ends in
  // Refresh, which therefore does not overwrite the field while the user types.
  if (Material* material = GetCurrentMaterial(); material && MaterialName) {
    MaterialName->SetTextWithoutNotify(material->Name());
  }
  Refresh();
  AddListeners();
}

// Writes the material directly, as the colour, slider and mode handlers below do, without going
// through the modelling tool. The refresh rebuilds both drop-downs, so they show the new name at
// once.
void UIMaterialSettings::UpdateMaterialName(const std::string& name) {
  if (Material* material = GetCurrentMaterial()) material->SetName(name);
  Reattach();
}

void UIMaterialSettings::UpdateAlbedo(const VornEngine::Color& color) {
  if (Material* material = GetCurrentMaterial()) material->SetColor(color);
  Reattach();
}

void UIMaterialSettings::UpdateMetallic(float value) {
  if (Material* material = GetCurrentMaterial()) material->SetFloat("_Metallic", value);
  Reattach();
}

void UIMaterialSettings::UpdateSmoothness(float value) {
  if (Material* material = GetCurrentMaterial()) material->SetFloat("_Glossiness", value);
  Reattach();
}

void UIMaterialSettings::UpdateRenderingModeIndex(int mode) {
  if (Material* material = GetCurrentMaterial()) {
    // The drop-down's position is cast straight to the enum, and LoadMaterialValues puts "_Mode"
    // back into the same drop-down. The order of the options, the enum's values and the stored
    // number must therefore stay the same.
    MaterialPalette::SetupMaterialWithBlendMode(*material, static_cast<MaterialPalette::BlendMode>(mode));
  }
  Reattach();
}

std::function<void()> UIMaterialSettings::WhenPaletteChanged() {
  // The tool runs it again on undo and redo, when the panel may be gone.
  return [self = Ref<UIMaterialSettings>(this)] {
    if (UIMaterialSettings* panel = self.Get()) panel->AfterPaletteChange();
  };
}

void UIMaterialSettings::AfterPaletteChange() {
  // The palette's list is refreshed before the index is clamped against it. If the last of four
  // entries was selected and has just been removed, index 3 becomes 2, and the name and values
  // shown below belong to that entry.
  if (MaterialPalette* palette = MaterialPalette::Instance.Get()) palette->RefreshMaterials();
  SelectedIndex();
  RemoveListeners();
  if (Material* material = GetCurrentMaterial(); material && MaterialName) {
    MaterialName->SetTextWithoutNotify(material->Name());
  }
  Refresh();
  AddListeners();
}

// Does not select the new entry; callers do that themselves. Without a tool or a palette it
// returns before touching the handlers, otherwise Reattach leaves them attached, even if the
// caller had detached them.
Material* UIMaterialSettings::AddMaterial() {
  IPlykitTool* tool = Tool();
  MaterialPalette* palette = MaterialPalette::Instance.Get();
  if (!tool || !palette) return nullptr;
  Ref<UIMaterialSettings> self(this);
  Material* added = tool->AddMaterial(palette, [self] {
    if (UIMaterialSettings* panel = self.Get()) panel->Reattach();
  });
  palette->RefreshMaterials();
  SelectedIndex();
  Reattach();
  return added;
}

void UIMaterialSettings::AddNewMaterial() {
  RemoveListeners();
  if (!AddMaterial()) {
    // AddMaterial can fail before it reaches its own Reattach, so the handlers detached above are
    // put back here.
    AddListeners();
    return;
  }
  // The new entry is at the end: a palette that grew from three to four entries selects index 3.
  // AfterPaletteChange then shows its name and values.
  SetSelectedIndex(PaletteCount() - 1);
  AfterPaletteChange();
}

// The dialog remembers the panel, not the material: what gets deleted is the entry selected at the
// moment of confirming.
void UIMaterialSettings::DeleteMaterialConfirm() {
  Ref<UIMaterialSettings> self(this);
  Arbelt::QvCommon::ConfirmDialog::ShowDialog("Confirm Delete", "Are you sure you want to delete this material?", true,
                                              [self] {
                                                if (UIMaterialSettings* panel = self.Get()) panel->DeleteMaterial();
                                              });
}

void UIMaterialSettings::DeleteMaterial() {
  IPlykitTool* tool = Tool();
  Material* material = GetSelected();
  // The default entry stays: faces that lose their material fall back to it.
  if (!tool || !material || SelectedIndex() < 1) return;
  // Entry 0 goes along as the replacement material. The refresh runs directly below as well as
  // being handed over as the callback, so the selection is corrected before this method returns.
  tool->RemoveMaterial(MaterialPalette::Instance.Get(), material, PaletteEntry(0), WhenPaletteChanged());
  AfterPaletteChange();
}

void UIMaterialSettings::AddAlbedoTexture() {
  using Arbelt::QvCommon::ActionOptionsModal;
  using Arbelt::QvCommon::UIButtonInfo;
  Ref<UIMaterialSettings> self(this);
  // The button's callback runs after this method has returned, so it holds its own copies of self
  // and action. It closes the options even when the panel has gone.
  auto option = [&](VornEngine::Sprite* icon, const char* label, std::function<void(UIMaterialSettings&)> action) {
    return UIButtonInfo::CreateButton(
        OptionButtonTemplate.Get(), icon, label, nullptr, [] { return true; }, [] { return true; },
        [self, action] {
          if (UIMaterialSettings* panel = self.Get()) action(*panel);
          ActionOptionsModal::Hide();
        },
        "");
  };
  ActionOptionsModal::Show({
      option(s_512.Get(), "512", [](UIMaterialSettings& p) { p.AddAlbedoTextureSize(512, 512); }),
      option(s_1024.Get(), "1024 Default", [](UIMaterialSettings& p) { p.AddAlbedoTextureSize(1024, 1024); }),
      option(s_2048.Get(), "2048", [](UIMaterialSettings& p) { p.AddAlbedoTextureSize(2048, 2048); }),
      option(s_sprite.Get(), "Image", [](UIMaterialSettings& p) { p.AddSprite(); }),
  });
}

void UIMaterialSettings::AddAlbedoTextureSize(int width, int height) {
  Material* material = GetCurrentMaterial();
  IPlykitTool* tool = Tool();
  // Checked when the option is chosen, since the selection can differ from the time the options
  // opened. A material that already has a texture is left alone; its texture has to be removed
  // first.
  if (!material || material->MainTexture() || !tool) return;
  tool->AddAlbedoTexture(material, width, height, WhenPaletteChanged());
}

void UIMaterialSettings::AddSprite() {
  Material* material = GetCurrentMaterial();
  if (!material || material->MainTexture()) return;
  if (const std::optional<std::string> reason = Device::Services::ImagePicker().Unavailable()) {
    Arbelt::QvCommon::Toast::ShowToast(ScreenTexts::kNoImageChooser + *reason);
    return;
  }
  Ref<UIMaterialSettings> self(this);
  // The answer comes through a callback, possibly without a path; then nothing is added. Holding a
  // Ref lets the callback find out that the panel no longer exists.
  Device::Services::ImagePicker().PickImage("", "image/*", [self](const std::optional<std::string>& path) {
    VornEngine::Debug::Log("Image path: " + path.value_or(""));
    if (UIMaterialSettings* panel = self.Get(); panel && path) panel->AddPickedImage(*path);
  });
}

void UIMaterialSettings::AddPickedImage(const std::string& path) {
  Material* material = GetCurrentMaterial();
  IPlykitTool* tool = Tool();
  // Repeats AddSprite's check, because the selection may have changed while the chooser was open.
  // The picture goes to the material selected now.
  if (!material || material->MainTexture() || !tool) return;
  std::vector<std::uint8_t> bytes;
  // A failed read leaves bytes empty and so joins the failed decode below, which destroys the
  // temporary image and logs the path.
  try {
    bytes = Device::Files::ReadAllBytes(path);
  } catch (const std::exception&) {
  }
  // The 1x1 size is just a start; PickedPixels asks the image for its size after the file has been
  // loaded into it.
  Texture2D* image = Texture2D::Create(1, 1, VornEngine::TextureFormat::RGBA32, false, true);
  if (bytes.empty() || !image->LoadImage(std::as_bytes(std::span(bytes)))) {
    VornEngine::Object::Destroy(image);
    VornEngine::Debug::Log("Couldn't load texture from " + path);
    return;
  }
  int width = 0;
  int height = 0;
  const std::vector<VornEngine::Color> pixels = PickedPixels(*image, width, height);
  // The pixels are already copied, so the decoded picture is released before the final texture is
  // created and the two textures are not held together.
  VornEngine::Object::Destroy(image);
  Texture2D* texture = Texture2D::Create(width, height, VornEngine::TextureFormat::ARGB32, false, true);
  texture->SetPixels(pixels);
  texture->Apply();
  // The texture is handed to the tool together with the material; nothing here destroys it
  // afterwards.
  tool->AddAlbedoTexture(material, texture, WhenPaletteChanged());
}

// Relies on ShowHideControls to offer the button only for an editable entry that has a texture;
// the panel then catches up through the callback.
void UIMaterialSettings::RemoveAlbedoTexture() {
  Material* material = GetCurrentMaterial();
  IPlykitTool* tool = Tool();
  if (!material || !tool) return;
  tool->RemoveAlbedoTexture(material, WhenPaletteChanged());
}

}  // namespace Tavrin

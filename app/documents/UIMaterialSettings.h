#pragma once
// The Materials workspace's panel. It edits the palette's materials in place (the panel keeps no copy of their
// values): selects an entry, renames it, sets its colour, metallic, smoothness and blend mode, gives it a blank or
// picked albedo texture or removes it, adds and deletes entries through the modelling tool (which records the undo
// steps) and shows a rendered preview. It also fills the Texture Painting workspace's material drop-down. Entry 0,
// the document's default material, can be previewed but not edited or deleted. Every refresh raises StateChanged,
// which arms the document's autosave; code that writes the controls detaches the handlers meanwhile.

#include <functional>
#include <string>

#include "app/editing_screen/IMaterialSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace VornEngine {
class Texture2D;
}  // namespace VornEngine

namespace Tavrin {

class UIMaterialSettings : public VornEngine::ScriptBehaviour, public IMaterialSettings {
 public:
  using MaterialSettingsStateChanged = VornEngine::Event<>;

  static inline VornEngine::Ref<UIMaterialSettings> Instance;
  // Pictures from the gallery are scaled down to this longest side, so that one image cannot exhaust memory.
  static constexpr int kLargestPickedSide = 4096;

  // ---- Scene references ----
  VornEngine::Ref<VornEngine::UI::Image> MaterialPreview;
  // Holds the editing controls, shown while an entry of the document's own is chosen.
  VornEngine::Ref<VornEngine::SceneObject> Subpanel;
  VornEngine::Ref<VornEngine::UI::Button> DeleteButton, AddAlbedoTextureButton, RemoveAlbedoTextureButton;
  VornEngine::Ref<VornEngine::UI::Dropdown> MaterialIndexDropdown;
  // The Texture Painting workspace's material drop-down: only filled and set here.
  VornEngine::Ref<VornEngine::UI::Dropdown> MaterialPaintIndexDropdown;
  VornEngine::Ref<VornEngine::UI::Dropdown> RenderingModeDropdown;
  VornEngine::Ref<VornEngine::UI::InputField> MaterialName;
  VornEngine::Ref<VornEngine::UI::ColorPicker> Albedo;
  VornEngine::Ref<VornEngine::UI::Slider> Metallic, Smoothness;
  // The template of the texture options' buttons, and their icons.
  VornEngine::Ref<VornEngine::SceneObject> OptionButtonTemplate;
  VornEngine::Ref<VornEngine::Sprite> s_512, s_1024, s_2048, s_sprite;

  // ---- Selection ----
  // Clamped to the palette on set; the getter corrects the stored index the same way and keeps the correction.
  // -1 with an empty palette.
  int SelectedIndex() const override;
  void SetSelectedIndex(int index) override;
  // The Instance's selected palette material; none without a panel or with an empty palette.
  static VornEngine::Material* Selected();
  VornEngine::Material* GetSelected() override { return Selected(); }
  VornEngine::Material* GetCurrentMaterial() const;
  bool HasAlbedoTexture() const;
  // Zero unless an entry above 0 is selected.
  VornEngine::Vector2 GetAlbedoTextureSize() const;

  // ---- Showing ----
  void Refresh() override;
  void LoadMaterialValues();
  void ShowHideControls();
  void UpdatePreview() override;
  void AddListeners() override;
  void RemoveListeners() override;
  bool AreListenersAdded() const { return ListenersAdded; }
  VornEngine::Event<>& StateChanged() override { return m_stateChanged; }

  // ---- Value handlers ----
  void UpdateMaterialIndex(int index);
  void UpdateMaterialName(const std::string& name);
  void UpdateAlbedo(const VornEngine::Color& color);
  void UpdateMetallic(float value);
  void UpdateSmoothness(float value);
  void UpdateRenderingModeIndex(int mode);

  // ---- Palette entries ----
  // Appends an entry through the tool ("Add Material") and returns it; none without a tool.
  VornEngine::Material* AddMaterial();
  void AddNewMaterial();
  void DeleteMaterialConfirm();
  void DeleteMaterial();

  // ---- Albedo texture ----
  // Offers the blank sizes and a gallery picture.
  void AddAlbedoTexture();
  void AddAlbedoTextureSize(int width, int height);
  void AddSprite();
  void RemoveAlbedoTexture();

 protected:
  void OnFirstFrame() override;
  // Catches entries added or removed by undo, redo, loading or the paint panel.
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // Runs the change with the handlers detached, refreshes, then attaches them again.
  void Reattach();
  // Pulls the selection back inside the palette and shows the selected name, then Reattach.
  void AfterPaletteChange();
  // The tool's callback for palette and texture changes: AfterPaletteChange while the panel lives.
  std::function<void()> WhenPaletteChanged();
  void AddPickedImage(const std::string& path);
  void UpdatePreviewImage(VornEngine::Texture2D* texture);
  void Listen(bool attach);
  void TriggerAutosave() { m_stateChanged.Raise(); }

  mutable int selectedIndex = 0;
  bool ListenersAdded = false;
  MaterialSettingsStateChanged m_stateChanged;
};

}  // namespace Tavrin

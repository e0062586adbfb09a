#pragma once
// The render workspace's settings panel. It owns the render settings record in force, which the document service
// replaces on a load and copies on a save, shows it in one section of controls per render topic, stores every
// change a user makes, applies the record to the scene and raises StateChanged so the document's autosave is armed.
// Code that sets controls detaches the handlers meanwhile, so loads and resets never raise it.

#include <vector>

#include "app/documents/PostProcessingSettings.h"
#include "app/editing_screen/IRenderSettings.h"
#include "app/editing_screen/MobileSceneInputCustom.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/ReflectionProbe.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Tavrin {

class UIRenderSettings : public VornEngine::ScriptBehaviour, public IRenderSettings {
 public:
  using RenderSettingsStateChanged = VornEngine::Event<>;

  static VornEngine::Ref<UIRenderSettings> Instance;
  // The record in force; default-made at start-up and whenever a panel starts.
  static PostProcessingSettings ppSettings;

  // ---- Scene references ----
  VornEngine::Ref<VornEngine::Camera> RenderCamera;
  VornEngine::Ref<VornEngine::PostProcessVolume> ppVolume;
  VornEngine::Ref<VornEngine::Light> directionalLight;
  // The preview image and the fitter that keeps it at the render's aspect.
  VornEngine::Ref<VornEngine::UI::RawImage> RenderRenderTexture;
  VornEngine::Ref<VornEngine::UI::RatioFitter> RenderFitter;
  VornEngine::Ref<VornEngine::ReflectionProbe> reflectionProbe;
  // The editing view's touch input, whose scene component moves and frames the view.
  VornEngine::Ref<Arbelt::QvHandles::MobileSceneInputCustom> mobileSceneInputCustom;
  // The screen's safe area, the effect menu and the sky section, for sizing the menu.
  VornEngine::Ref<VornEngine::UI::RectTransform> SafeArea, PostProcessingEffects, SkyboxMainPanel;
  // The plain sky, then one per sky type (see PostProcessingSettings::UpdateValues).
  std::vector<VornEngine::Ref<VornEngine::Material>> Skyboxes;
  // One per RenderSettingsControl::All() entry, in that order: a toggle, slider, drop-down or colour picker.
  std::vector<VornEngine::Ref<VornEngine::Component>> SectionControls;
  // The camera and image section.
  VornEngine::Ref<VornEngine::UI::InputField> CameraPositionX, CameraPositionY, CameraPositionZ;
  VornEngine::Ref<VornEngine::UI::InputField> CameraRotationX, CameraRotationY, CameraRotationZ;
  VornEngine::Ref<VornEngine::UI::InputField> CameraCameraSize, CameraCameraFieldOfView;
  VornEngine::Ref<VornEngine::UI::InputField> CameraClippingPlaneNear, CameraClippingPlaneFar;
  VornEngine::Ref<VornEngine::UI::InputField> RenderResolutionWidth, RenderResolutionHeight;
  VornEngine::Ref<VornEngine::UI::Toggle> CameraClippingManualOn, CameraClippingManualOff;
  VornEngine::Ref<VornEngine::UI::Dropdown> CameraProjectionType;
  // The rows holding the field-of-view and the size fields: each shown for its projection only.
  VornEngine::Ref<VornEngine::SceneObject> CameraFieldOfViewRow, CameraSizeRow;

  // A render was made since the turn-off step last looked; every render's step shares it.
  bool RenderedThisFrame = false;
  // The section last opened, or null.
  VornEngine::Ref<VornEngine::UI::RectTransform> currentSubpanel;

  // Shows the record in force and applies it; with detach the control handlers are off meanwhile.
  void LoadPostProcessingValues(bool detach);

  // Renders the image at the record's size as it was last applied, writes it as "export.png" into the export folder
  // (over the last render; the folder's other files stay), says so in a toast that names the file, and hands it to
  // the share sheet. A size the device cannot render is refused with a toast, and nothing is written; a write that
  // fails is told in a toast too.
  void RenderToFile();
  // The camera fields take the editing view camera's position and rotation.
  void UpdateCameraPositionToView();
  // The editing view moves to the camera fields' position and X and Y rotation; a field that is not a number
  // stops it, logged.
  void UpdateViewToCameraPosition();
  // The editing view frames every active object.
  void FocusAll();
  // Shows the sky rows and size of the current sky kind, then sizes the effect menu for the sky section.
  void UpdateSkyboxPanelSize();

  // ---- Handlers of the camera and image section ----
  void UpdateCameraClippingManual(bool on);
  void UpdateCameraProjectionType(int value);
  // A text field's change applies as typed; its end of editing also rewrites the fields with the values taken.
  void UpdateCameraField(const std::string& text);
  void EndEditCameraField(const std::string& text);

  // ---- IRenderSettings ----
  void AddListeners() override;
  void RemoveListeners() override;
  void UpdateSettings(bool updateTextBoxes) override;
  void UpdateSkyboxReflections() override;
  void ShowOption(int option) override;
  void ResetOptions(int option) override;
  void SetPostProcessingEnabled(bool enabled) override { ppSettings.enablePostProcessing = enabled; }
  bool IsOptionEnabled(int option) const override;
  VornEngine::Event<>& StateChanged() override { return m_stateChanged; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  // A section open when the screen changes size is closed with the other modal panels.
  void OnUpdate() override;

 private:
  // A section control's new value: stored, applied, then StateChanged.
  void StoreSectionValue(std::size_t control, float value);
  void StoreSectionColour(std::size_t control, const VornEngine::Color& colour);
  void ApplySectionChange(std::size_t control);
  void ShowProjectionRows();
  void ShowSectionControl(std::size_t control);
  // Renders the camera once into a new target of that size; null when the device cannot make one.
  VornEngine::RenderTexture* RenderOnce(int width, int height);
  void SetRenderCameraOn(bool on);
  void ShapePreview(float ratio);
  void SizeMenuFor(VornEngine::UI::RectTransform& section);
  // The section view's scroll bar to the top (value 1), when the view has one.
  void ScrollSectionsToTop(VornEngine::Transform& view);
  // Turns the render camera off once a frame has passed without a render.
  VornEngine::Routine TurnOffAfterRenders();
  void WriteCameraFields();
  void WriteResolutionFields();
  // Attaches or detaches every control's handler.
  void Listen(bool attach);
  void TriggerAutosave() { m_stateChanged.Raise(); }

  bool ListenersAdded = false;
  RenderSettingsStateChanged m_stateChanged;
  // Per section control, the delegates attached, kept so that the same ones are detached.
  struct SectionHandlers {
    VornEngine::Delegate<void(bool)> toggle;
    VornEngine::Delegate<void(float)> slider;
    VornEngine::Delegate<void(int)> dropDown;
    VornEngine::Delegate<void(VornEngine::Color)> colour;
  };
  std::vector<SectionHandlers> m_sectionHandlers;
};

}  // namespace Tavrin

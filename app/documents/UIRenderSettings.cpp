/*
 * Keeps one shared record of camera, sky, light and post-processing settings in step with the
 * panel's controls, and renders the scene with it as a preview or as a shared PNG. Section
 * controls write straight into the record, whereas the camera and resolution text fields are read
 * back by UpdateSettings, which then applies the record and renders through RenderOnce. Showing
 * the record runs the other way and must fill the text fields before UpdateSettings reads them.
 * SectionControls and the RenderSettingsControl table run in parallel, so one index names a
 * control and its member.
 */
#include "app/documents/UIRenderSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <string>
#include <variant>

#include "app/documents/AttachHandler.h"
#include "app/documents/RenderSettingsControl.h"
#include "app/editing_screen/AutoAdjustCameraPlanes.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "core/DeviceTypeChecker.h"
#include "core/Toast.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/Services.h"
#include "platform/device/ShareRequest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PostProcessLayer.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "scene_view/FocusMode.h"
#include "scene_view/RuntimeSelectionComponent.h"

namespace Tavrin {

VornEngine::Ref<UIRenderSettings> UIRenderSettings::Instance;
// The record belongs to the class, not to a panel object, so its values are reachable without one.
// OnFirstFrame puts it back to the defaults.
PostProcessingSettings UIRenderSettings::ppSettings;

namespace {

// The preview's frame: the largest of the picture's width-to-height ratio in the room of its corner, so the picture
// fills it.
VornEngine::Vector2 PreviewFrame(float ratio, bool tablet, bool upright) {
  // The room is the corner's width by its height on an upright screen, and a square with the
  // height as its side otherwise.
  const VornEngine::Vector2 uprightRoom =
      tablet ? ScreenLayout::kRenderPreviewTablet : ScreenLayout::kRenderPreviewPhone;
  const VornEngine::Vector2 room{upright ? uprightRoom.x : uprightRoom.y, uprightRoom.y};
  // Written as a negated comparison so that a NaN ratio is caught too, along with zero, negative
  // and infinite ones. The whole room is then the answer.
  if (!(ratio > 0) || !std::isfinite(ratio)) return room;
  // In a room of 400 by 300 (1.33) a ratio of 2 is limited by the width and gives 400 by 200,
  // while a ratio of 1 is limited by the height and gives 300 by 300.
  return ratio >= room.x / room.y ? VornEngine::Vector2{room.x, room.x / ratio}
                                  : VornEngine::Vector2{room.y * ratio, room.y};
}

using S = PostProcessingSettings;
using Field = VornEngine::Ref<VornEngine::UI::InputField> UIRenderSettings::*;

// The camera fields read as numbers: an unreadable text gives the default, and a not-zero row turns 0 into 0.1.
struct NumberField {
  Field field;
  // A member pointer into the record, so one row ties a text field to its value and Read and the
  // writing loops need no code per field.
  float S::*member;
  float min;
  float max;
  float fallback;
  // Set for values that must not be 0. It also changes what Read passes as the fallback, from 0 to
  // 0.1.
  bool notZero;
};

// The order matters: kRewrittenFields picks rows 0 to 6 by index and leaves out the field of view,
// the last row. Insert new rows with that table in mind.
constexpr NumberField kCameraFields[] = {
    {&UIRenderSettings::CameraPositionX, &S::cameraPositionX, -10000, 10000, 0, false},
    {&UIRenderSettings::CameraPositionY, &S::cameraPositionY, -10000, 10000, 0, false},
    {&UIRenderSettings::CameraPositionZ, &S::cameraPositionZ, -10000, 10000, 0, false},
    {&UIRenderSettings::CameraRotationX, &S::cameraRotationX, -360, 360, 0, false},
    {&UIRenderSettings::CameraRotationY, &S::cameraRotationY, -360, 360, 0, false},
    {&UIRenderSettings::CameraRotationZ, &S::cameraRotationZ, -360, 360, 0, false},
    {&UIRenderSettings::CameraCameraSize, &S::cameraSize, 0.01f, 1000, 0, true},
    {&UIRenderSettings::CameraCameraFieldOfView, &S::cameraFieldOfView, 0.01f, 179, 0, true},
};
// The clip distances stand outside kCameraFields because they are read from their fields only in
// manual mode; otherwise they are computed from the scene.
constexpr NumberField kFarField{
    &UIRenderSettings::CameraClippingPlaneFar, &S::cameraClippingPlaneFar, 0.01f, 10000, 0, true};
constexpr NumberField kNearField{
    &UIRenderSettings::CameraClippingPlaneNear, &S::cameraClippingPlaneNear, 0.01f, 10000, 0, true};

// The fields that UpdateSettings rewrites, in order.
constexpr NumberField kRewrittenFields[] = {kCameraFields[0], kCameraFields[1], kCameraFields[2],
                                            kCameraFields[3], kCameraFields[4], kCameraFields[5],
                                            kNearField,       kFarField,        kCameraFields[6]};

// Every text field, for attaching the handlers.
constexpr Field kTextFields[] = {
    &UIRenderSettings::CameraPositionX,         &UIRenderSettings::CameraPositionY,
    &UIRenderSettings::CameraPositionZ,         &UIRenderSettings::CameraRotationX,
    &UIRenderSettings::CameraRotationY,         &UIRenderSettings::CameraRotationZ,
    &UIRenderSettings::CameraCameraSize,        &UIRenderSettings::CameraCameraFieldOfView,
    &UIRenderSettings::CameraClippingPlaneNear, &UIRenderSettings::CameraClippingPlaneFar,
    &UIRenderSettings::RenderResolutionWidth,   &UIRenderSettings::RenderResolutionHeight,
};

// Plain decimal text: the shortest that reads back as the same number.
std::string Text(float value) { return fmt::format("{}", value); }

// Writes without raising the change event, so showing a value does not come back as an edit. A
// panel built without the field is passed over.
void SetText(VornEngine::UI::InputField* field, const std::string& text) {
  if (field) field->SetTextWithoutNotify(text);
}

// A not-zero row's unreadable text gives 0.1 as a typed 0 would: a zero size, field of view or clip distance would
// leave the camera unable to render. A panel built without the field keeps the record's value.
float Read(const UIRenderSettings& panel, const NumberField& row) {
  const VornEngine::UI::InputField* input = (panel.*row.field).Get();
  if (!input) return UIRenderSettings::ppSettings.*row.member;
  const float fallback = row.notZero && row.fallback == 0 ? 0.1f : row.fallback;
  return UIModalShapeManager::GetTextFloatValue(input, fallback, row.min, row.max, row.notZero);
}

// Sizes are held to 1 to 10000. A panel without the field keeps the current value, while the
// fallback is for a text that is no number.
int ReadSize(const VornEngine::UI::InputField* input, int current, int fallback) {
  return input ? UIModalShapeManager::GetTextIntValue(input, fallback, 1, 10000) : current;
}

// The members that a section's reset brings back beyond its controls: the fast-mode pairs, which have none.
void ResetUncontrolled(int section, S& settings, const S& defaults) {
  // These members have no row in the control table, so the loop in ResetOptions cannot reach them.
  // Sections 3 and 4 are bloom and chromatic aberration, counted from 0 as in IsOptionEnabled.
  if (section == 3) {
    settings.bloomFastModeEnabled = defaults.bloomFastModeEnabled;
    settings.bloomFastMode = defaults.bloomFastMode;
  } else if (section == 4) {
    settings.chromaticAberrationFastModeEnabled = defaults.chromaticAberrationFastModeEnabled;
    settings.chromaticAberrationFastMode = defaults.chromaticAberrationFastMode;
  }
}

}  // namespace

// Handlers go on last, after the defaults are in the controls. LoadPostProcessingValues gets false
// because nothing is attached yet to take off.
void UIRenderSettings::OnFirstFrame() {
  Instance = this;
  ppSettings = PostProcessingSettings();
  LoadPostProcessingValues(false);
  AddListeners();
}

void UIRenderSettings::OnDestroy() {
  // Clears the shared pointer only if it still names this panel, so a newer panel that has already
  // taken it over stays registered.
  if (Instance.Get() == this) Instance = nullptr;
}

// ---- Showing the record ----

void UIRenderSettings::ShowSectionControl(std::size_t control) {
  // The caller counts through the control table, which may be longer than the panel's list of
  // controls; the extra entries are passed over here.
  if (control >= SectionControls.size()) return;
  VornEngine::Component* shown = SectionControls[control].Get();
  const S::Member member = RenderSettingsControl::All()[control].Member();
  // The member's type is settled at compile time and the control's kind at run time. Colours go
  // only to a picker; bools, ints and floats go to whichever of toggle, slider or drop-down stands
  // there. An empty slot or another kind of component fails each cast and is left alone.
  std::visit(
      [&](auto S::*m) {
        using T = std::remove_reference_t<decltype(ppSettings.*m)>;
        const T& value = ppSettings.*m;
        if constexpr (std::is_same_v<T, S::ColorSerialized>) {
          if (auto* picker = dynamic_cast<VornEngine::UI::ColorPicker*>(shown)) {
            picker->SetColorWithoutNotify(value.ToColor());
          }
        } else if (auto* toggle = dynamic_cast<VornEngine::UI::Toggle*>(shown)) {
          toggle->SetIsOnWithoutNotify(static_cast<bool>(value));
        } else if (auto* slider = dynamic_cast<VornEngine::UI::Slider*>(shown)) {
          slider->SetValueWithoutNotify(static_cast<float>(value));
        } else if (auto* dropDown = dynamic_cast<VornEngine::UI::Dropdown*>(shown)) {
          dropDown->SetValueWithoutNotify(static_cast<int>(value));
        }
      },
      member);
}

// Shows the whole record, then applies it. The camera fields have to be written before
// UpdateSettings, which reads them back: with the old texts still in place they would overwrite
// the record that was to be shown. Pass true when handlers may be attached, so that they are off
// for the duration.
void UIRenderSettings::LoadPostProcessingValues(bool detach) {
  if (detach) RemoveListeners();
  // A sky the drop-down cannot show (or the sky list lacks) would be applied as the plain sky while the drop-down
  // shows another: take the first instead. -1 stays, since it is a valid value the record may hold.
  if (ppSettings.skyboxIndex < static_cast<int>(S::SkyboxTypes::Default) ||
      ppSettings.skyboxIndex > static_cast<int>(S::SkyboxTypes::Skybox4)) {
    ppSettings.skyboxIndex = S::defaultSkyboxIndex;
  }
  for (std::size_t i = 0; i < RenderSettingsControl::All().size(); ++i) ShowSectionControl(i);
  WriteCameraFields();
  if (CameraProjectionType) CameraProjectionType->SetValueWithoutNotify(ppSettings.cameraProjectionType);
  ShowProjectionRows();
  UpdateSettings(true);
  if (detach) AddListeners();
}

// Covers the field of view as well, which UpdateSettings never rewrites, so this is where a loaded
// or reset value for it reaches the screen.
void UIRenderSettings::WriteCameraFields() {
  for (const NumberField& row : kCameraFields) SetText((this->*row.field).Get(), Text(ppSettings.*row.member));
  if (CameraClippingManualOn) CameraClippingManualOn->SetIsOnWithoutNotify(ppSettings.cameraClippingManualEnabled);
  if (CameraClippingManualOff) CameraClippingManualOff->SetIsOnWithoutNotify(!ppSettings.cameraClippingManualEnabled);
  SetText(CameraClippingPlaneFar.Get(), Text(ppSettings.cameraClippingPlaneFar));
  SetText(CameraClippingPlaneNear.Get(), Text(ppSettings.cameraClippingPlaneNear));
  WriteResolutionFields();
}

void UIRenderSettings::WriteResolutionFields() {
  SetText(RenderResolutionHeight.Get(), std::to_string(ppSettings.renderResolutionHeight));
  SetText(RenderResolutionWidth.Get(), std::to_string(ppSettings.renderResolutionWidth));
}

// The field of view has a meaning only in perspective and the size only in the other projection,
// so exactly one of the two rows is shown.
void UIRenderSettings::ShowProjectionRows() {
  const bool perspective = ppSettings.cameraProjectionType == static_cast<int>(S::CameraProjectionType::Projection);
  if (CameraFieldOfViewRow) CameraFieldOfViewRow->SetActive(perspective);
  if (CameraSizeRow) CameraSizeRow->SetActive(!perspective);
}

// ---- Applying ----

void UIRenderSettings::UpdateSettings(bool updateTextBoxes) {
  // The text fields, not the record, are the source of the camera values here. Code that changes a
  // camera member directly must also write its field first, or this loop puts the old value back.
  for (const NumberField& row : kCameraFields) ppSettings.*row.member = Read(*this, row);
  if (ppSettings.cameraClippingManualEnabled) {
    ppSettings.cameraClippingPlaneFar = Read(*this, kFarField);
    ppSettings.cameraClippingPlaneNear = Read(*this, kNearField);
  } else if (RenderCamera) {
    // The camera is moved to the typed pose before the planes are fitted, since the fit works on
    // the camera itself. Without this the distances would belong to the previous pose. They are
    // then copied into the record, so switching to manual starts from the last fitted values.
    RenderCamera->Transform()->SetPosition(
        {ppSettings.cameraPositionX, ppSettings.cameraPositionY, ppSettings.cameraPositionZ});
    RenderCamera->Transform()->SetEulerAngles(
        {ppSettings.cameraRotationX, ppSettings.cameraRotationY, ppSettings.cameraRotationZ});
    AutoAdjustCameraPlanes::AdjustPlanes(*RenderCamera, AutoAdjustCameraPlanes::CalculateSceneBounds());
    ppSettings.cameraClippingPlaneFar = RenderCamera->FarClipPlane();
    ppSettings.cameraClippingPlaneNear = RenderCamera->NearClipPlane();
  }
  for (Field field : {&UIRenderSettings::CameraClippingPlaneNear, &UIRenderSettings::CameraClippingPlaneFar}) {
    if (VornEngine::UI::InputField* input = (this->*field).Get())
      input->SetReadOnly(!ppSettings.cameraClippingManualEnabled);
  }
  ppSettings.renderResolutionHeight = ReadSize(RenderResolutionHeight.Get(), ppSettings.renderResolutionHeight, 1080);
  ppSettings.renderResolutionWidth = ReadSize(RenderResolutionWidth.Get(), ppSettings.renderResolutionWidth, 1920);
  // Keeps far beyond near. Near 50 with far 20 gives far 50.01. Near 10000 would push far past its
  // limit of 10000, so the pair becomes 9999.99 and 10000 instead.
  if (ppSettings.cameraClippingPlaneFar <= ppSettings.cameraClippingPlaneNear) {
    ppSettings.cameraClippingPlaneFar = ppSettings.cameraClippingPlaneNear + 0.01f;
    if (ppSettings.cameraClippingPlaneFar >= 10000) {
      ppSettings.cameraClippingPlaneNear = 9999.99f;
      ppSettings.cameraClippingPlaneFar = 10000;
    }
  }
  // Left out while the user is still typing: rewriting would turn a half-typed "0." into "0" and
  // the decimals could never be entered.
  if (updateTextBoxes) {
    // The field of view keeps what was typed.
    for (const NumberField& row : kRewrittenFields) SetText((this->*row.field).Get(), Text(ppSettings.*row.member));
    WriteResolutionFields();
  }
  if (ppVolume && RenderCamera && directionalLight) {
    std::vector<VornEngine::Material*> skies;
    // An empty sky slot is passed on as null instead of being dropped, so the positions in the
    // list stay those of Skyboxes.
    for (const auto& sky : Skyboxes) skies.push_back(sky.Get());
    ppSettings.UpdateValues(*ppVolume, *RenderCamera, *directionalLight, skies);
  }
  if (updateTextBoxes) UpdateSkyboxPanelSize();
  // The preview: at the record's size, or the largest the device renders at the same aspect.
  const float scale = std::min(
      1.0f, static_cast<float>(VornEngine::SystemInfo::MaxTextureSize()) /
                static_cast<float>(std::max(ppSettings.renderResolutionWidth, ppSettings.renderResolutionHeight)));
  // With a device limit of 4096, a record of 8192 by 4096 has a scale of 0.5 and previews at 4096
  // by 2048. The floor of 1 is for very thin pictures: 10000 by 1 would otherwise truncate to a
  // height of 0.
  RenderOnce(std::max(1, static_cast<int>(static_cast<float>(ppSettings.renderResolutionWidth) * scale)),
             std::max(1, static_cast<int>(static_cast<float>(ppSettings.renderResolutionHeight) * scale)));
}

// ---- Rendering ----

void UIRenderSettings::SetRenderCameraOn(bool on) {
  // The post-processing layer is switched together with the camera, so the effects are on for a
  // render and neither stays on between renders.
  if (!RenderCamera) return;
  RenderCamera->SetEnabled(on);
  if (auto* layer = RenderCamera->GetComponent<VornEngine::PostProcessLayer>()) layer->SetEnabled(on);
}

// Renders one picture into a new target, shows it in the preview and returns it, or null if there
// is no camera or the target cannot be made. The target stays bound to the camera, which is how
// the next call finds it to destroy; callers must not destroy it or keep it beyond that call.
VornEngine::RenderTexture* UIRenderSettings::RenderOnce(int width, int height) {
  if (!RenderCamera) return nullptr;
  SetRenderCameraOn(true);
  if (VornEngine::RenderTexture* old = RenderCamera->TargetTexture()) {
    // The old target is taken off the preview and the camera before it is destroyed, so neither is
    // left pointing at it. It goes before the new one is made, so two large targets need not exist
    // at once.
    if (RenderRenderTexture) RenderRenderTexture->SetTexture(nullptr);
    RenderCamera->SetTargetTexture(nullptr);
    old->Release();
    VornEngine::Object::Destroy(old);
  }
  VornEngine::RenderTexture* target = nullptr;
  try {
    target = VornEngine::RenderTexture::Create(width, height, 24);
  } catch (const VornEngine::ArgumentException& error) {
    VornEngine::Debug::LogWarning(std::string("Render target not made: ") + error.what());
    return nullptr;
  }
  RenderCamera->SetTargetTexture(target);
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  if (RenderFitter) RenderFitter->SetRatio(ratio);
  ShapePreview(ratio);
  if (RenderRenderTexture) RenderRenderTexture->SetTexture(target);
  RenderCamera->Render();
  // Tells a TurnOffAfterRenders routine that is already waiting that another render has happened,
  // so it waits again instead of switching the camera off.
  RenderedThisFrame = true;
  StartRoutine(TurnOffAfterRenders());
  return target;
}

// The preview's frame takes the picture's shape in the room the screen leaves it, so the picture fills it.
void UIRenderSettings::ShapePreview(float ratio) {
  // The frame is the parent of the preview image. Without an image, or with a parent that has no
  // rectangle, there is nothing to shape.
  VornEngine::Transform* parent = RenderRenderTexture ? RenderRenderTexture->Transform()->Parent() : nullptr;
  auto* frame = dynamic_cast<VornEngine::UI::RectTransform*>(parent);
  if (frame == nullptr) return;
  const bool tablet =
      Arbelt::QvCommon::DeviceTypeChecker::GetDeviceType() == Arbelt::QvCommon::ENUM_Device_Type::Tablet;
  const bool upright = VornEngine::Screen::Height() > VornEngine::Screen::Width();
  frame->SetSizeDelta(PreviewFrame(ratio, tablet, upright));
}

// Switches the camera off once a wait passes without a render. For a single render the flag is
// still set at the first resume and is cleared there; at the second it is found clear and the
// camera goes off.
VornEngine::Routine UIRenderSettings::TurnOffAfterRenders() {
  co_yield nullptr;
  while (RenderedThisFrame) {
    RenderedThisFrame = false;
    co_yield nullptr;
  }
  SetRenderCameraOn(false);
}

// Renders at the record's full size, writes the PNG and opens the share sheet. Unlike the preview
// it never scales down: a side beyond the device's limit is refused with a message, so the file
// always has the size that was asked for.
void UIRenderSettings::RenderToFile() {
  const int width = ppSettings.renderResolutionWidth;
  const int height = ppSettings.renderResolutionHeight;
  const int largest = VornEngine::SystemInfo::MaxTextureSize();
  VornEngine::RenderTexture* target = width <= largest && height <= largest ? RenderOnce(width, height) : nullptr;
  if (!target) {
    Arbelt::QvCommon::Toast::ShowToast("Image too large to render");
    return;
  }

  VornEngine::Texture2D* image = VornEngine::Texture2D::Create(width, height, VornEngine::TextureFormat::RGB24, false);
  // ReadPixels copies from the active render target, so the new one is made active for the read
  // and the previous one is put back afterwards.
  VornEngine::RenderTexture* active = VornEngine::RenderTexture::Active();
  VornEngine::RenderTexture::SetActive(target);
  image->ReadPixels(VornEngine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  VornEngine::RenderTexture::SetActive(active);
  const std::vector<std::byte> png = image->EncodeToPNG();
  VornEngine::Object::Destroy(image);
  std::vector<std::uint8_t> bytes(png.size());
  std::transform(png.begin(), png.end(), bytes.begin(), [](std::byte b) { return static_cast<std::uint8_t>(b); });
  std::string path;
  // Finding the folder and writing the file are both covered. On failure the method ends here, so
  // the share sheet is never offered a file that was not written.
  try {
    // Over the last render only: the folder's other files (exports, the user's own) stay.
    path = Device::AppFolders::Export() + "/export.png";
    Device::Files::WriteAllBytes(path, bytes);
  } catch (const std::exception& error) {
    VornEngine::Debug::LogWarning(std::string("The render was not written: ") + error.what());
    Arbelt::QvCommon::Toast::ShowToast("Unable to save the render");
    return;
  }
  // The machine's part of the path would overflow the toast on a phone; the user finds the file from the data folder.
  Arbelt::QvCommon::Toast::ShowToast("Render saved as " + Device::AppFolders::InDataFolder(path));

  Device::ShareRequest request;
  request.Files = {path};
  request.ShowChooser = true;
  request.ChooserTitle = "Select App";
  request.Mime = "image/*";
  Device::Services::ShareSheet().Share(request);
}

// ---- Camera buttons ----

void UIRenderSettings::UpdateCameraPositionToView() {
  VornEngine::Camera* view = VornEngine::Camera::Main();
  if (!view) return;
  // The view's pose goes in through the text fields because UpdateSettings takes the camera from
  // them. It therefore gets the same limits as typed values, such as 10000 either way for a
  // position.
  RemoveListeners();
  const VornEngine::Vector3 position = view->Transform()->Position();
  const VornEngine::Vector3 rotation = view->Transform()->EulerAngles();
  SetText(CameraPositionX.Get(), Text(position.x));
  SetText(CameraPositionY.Get(), Text(position.y));
  SetText(CameraPositionZ.Get(), Text(position.z));
  SetText(CameraRotationX.Get(), Text(rotation.x));
  SetText(CameraRotationY.Get(), Text(rotation.y));
  SetText(CameraRotationZ.Get(), Text(rotation.z));
  TriggerAutosave();
  UpdateSettings(true);
  AddListeners();
}

void UIRenderSettings::UpdateViewToCameraPosition() {
  VornEngine::Camera* view = VornEngine::Camera::Main();
  if (!view) return;
  // Position x, y, z and then rotation x and y. The z rotation is not used: the view is always set
  // with a roll of 0.
  float values[5] = {};
  const Field fields[5] = {&UIRenderSettings::CameraPositionX, &UIRenderSettings::CameraPositionY,
                           &UIRenderSettings::CameraPositionZ, &UIRenderSettings::CameraRotationX,
                           &UIRenderSettings::CameraRotationY};
  // All five texts are parsed before anything moves, so one unreadable field leaves the view
  // exactly as it was.
  for (int i = 0; i < 5; ++i) {
    const VornEngine::UI::InputField* input = (this->*fields[i]).Get();
    const std::string text = input ? input->Text() : std::string();
    if (!Formats::CultureText::TryParseFloat(text, values[i])) {
      VornEngine::Debug::LogError("The camera field does not hold a number: \"" + text + "\"");
      return;
    }
  }
  view->Transform()->SetPosition({values[0], values[1], values[2]});
  view->Transform()->SetEulerAngles({values[3], values[4], 0});
  if (mobileSceneInputCustom && mobileSceneInputCustom->Component()) {
    mobileSceneInputCustom->Component()->SetCameraPositionAndRotation(view->Transform()->Position(),
                                                                      view->Transform()->EulerAngles());
  }
  TriggerAutosave();
}

void UIRenderSettings::FocusAll() {
  if (mobileSceneInputCustom && mobileSceneInputCustom->Component()) {
    mobileSceneInputCustom->Component()->Focus(Arbelt::QvHandles::FocusMode::AllActive);
  }
}

// ---- Handlers ----

void UIRenderSettings::StoreSectionValue(std::size_t control, float value) {
  // Toggles, sliders and drop-downs all arrive here as a float, which is cast to the member's own
  // type: an option 2 comes as 2.0 and is stored as 2, a toggle as 1 or 0. A colour member takes
  // no number and is left as it is.
  std::visit(
      [&](auto S::*m) {
        using T = std::remove_reference_t<decltype(ppSettings.*m)>;
        if constexpr (!std::is_same_v<T, S::ColorSerialized>) ppSettings.*m = static_cast<T>(value);
      },
      RenderSettingsControl::All()[control].Member());
  ApplySectionChange(control);
}

void UIRenderSettings::StoreSectionColour(std::size_t control, const VornEngine::Color& colour) {
  std::visit(
      [&](auto S::*m) {
        using T = std::remove_reference_t<decltype(ppSettings.*m)>;
        // The counterpart of StoreSectionValue: only a colour member is written, any other type is
        // left alone.
        if constexpr (std::is_same_v<T, S::ColorSerialized>) ppSettings.*m = S::ColorSerialized(colour);
      },
      RenderSettingsControl::All()[control].Member());
  ApplySectionChange(control);
}

// Runs after the record has taken the new value. Section 1 is the skybox, whose reflections are
// refreshed only after UpdateSettings has applied the sky, since the probe would otherwise capture
// the old one. UpdateSettings(false) does not resize the sky section, so the two controls that
// affect its layout ask for it here.
void UIRenderSettings::ApplySectionChange(std::size_t control) {
  const std::string_view name = RenderSettingsControl::All()[control].name;
  if (name == "EnableSkybox") UpdateSkyboxPanelSize();
  UpdateSettings(false);
  if (RenderSettingsControl::All()[control].section == 1) UpdateSkyboxReflections();
  if (name == "SkyboxIndex") {
    RemoveListeners();
    UpdateSkyboxPanelSize();
    AddListeners();
  }
  TriggerAutosave();
}

// Rewrites the text boxes too, because turning manual off replaces the typed clip distances with
// computed ones.
void UIRenderSettings::UpdateCameraClippingManual(bool on) {
  ppSettings.cameraClippingManualEnabled = on;
  UpdateSettings(true);
  TriggerAutosave();
}

void UIRenderSettings::UpdateCameraProjectionType(int value) {
  ppSettings.cameraProjectionType = value;
  ShowProjectionRows();
  UpdateSettings(false);
  TriggerAutosave();
}

// Runs on each change of text, so the value takes effect at once but the boxes are left as typed.
// EndEditCameraField writes the corrected values back when the edit ends.
void UIRenderSettings::UpdateCameraField(const std::string&) {
  UpdateSettings(false);
  TriggerAutosave();
}

void UIRenderSettings::EndEditCameraField(const std::string&) {
  UpdateSettings(true);
  TriggerAutosave();
}

// Calling it twice attaches nothing twice. The flag also protects m_sectionHandlers: clearing it
// while attached would lose the delegates that Listen needs to take off again.
void UIRenderSettings::AddListeners() {
  if (ListenersAdded) return;
  ListenersAdded = true;
  m_sectionHandlers.clear();
  for (std::size_t i = 0; i < SectionControls.size() && i < RenderSettingsControl::All().size(); ++i) {
    // One delegate is made per kind of event, though a control uses just the one that fits it;
    // Listen chooses by the control's type. Each captures the index by value, which ties it to its
    // row in the table.
    m_sectionHandlers.push_back(
        {VornEngine::Delegate<void(bool)>::FromLambda([this, i](bool on) { StoreSectionValue(i, on); }),
         VornEngine::Delegate<void(float)>::FromLambda([this, i](float value) { StoreSectionValue(i, value); }),
         VornEngine::Delegate<void(int)>::FromLambda(
             [this, i](int value) { StoreSectionValue(i, static_cast<float>(value)); }),
         VornEngine::Delegate<void(VornEngine::Color)>::FromLambda(
             [this, i](VornEngine::Color colour) { StoreSectionColour(i, colour); })});
  }
  Listen(true);
}

void UIRenderSettings::RemoveListeners() {
  if (!ListenersAdded) return;
  ListenersAdded = false;
  Listen(false);
}

// Attaching and detaching share this one walk, so the two cannot drift apart. The section
// delegates are the stored ones because they wrap lambdas; the others are bound to a method of
// this panel and made anew on each call.
void UIRenderSettings::Listen(bool attach) {
  using VornEngine::Delegate;
  for (std::size_t i = 0; i < m_sectionHandlers.size(); ++i) {
    VornEngine::Component* control = SectionControls[i].Get();
    if (auto* toggle = dynamic_cast<VornEngine::UI::Toggle*>(control)) {
      AttachHandler(toggle->OnValueChanged(), m_sectionHandlers[i].toggle, attach);
    } else if (auto* slider = dynamic_cast<VornEngine::UI::Slider*>(control)) {
      AttachHandler(slider->OnValueChanged(), m_sectionHandlers[i].slider, attach);
    } else if (auto* dropDown = dynamic_cast<VornEngine::UI::Dropdown*>(control)) {
      AttachHandler(dropDown->OnValueChanged(), m_sectionHandlers[i].dropDown, attach);
    } else if (auto* picker = dynamic_cast<VornEngine::UI::ColorPicker*>(control)) {
      AttachHandler(picker->OnColorChanged(), m_sectionHandlers[i].colour, attach);
    }
  }
  for (Field field : kTextFields) {
    if (VornEngine::UI::InputField* input = (this->*field).Get()) {
      AttachHandler(input->OnValueChanged(), Delegate<void(std::string)>::Bind(this, &UIRenderSettings::UpdateCameraField),
             attach);
      AttachHandler(input->OnEndEdit(), Delegate<void(std::string)>::Bind(this, &UIRenderSettings::EndEditCameraField),
             attach);
    }
  }
  if (CameraClippingManualOn) {
    AttachHandler(CameraClippingManualOn->OnValueChanged(),
           Delegate<void(bool)>::Bind(this, &UIRenderSettings::UpdateCameraClippingManual), attach);
  }
  if (CameraProjectionType) {
    AttachHandler(CameraProjectionType->OnValueChanged(),
           Delegate<void(int)>::Bind(this, &UIRenderSettings::UpdateCameraProjectionType), attach);
  }
}

// ---- Sections ----

void UIRenderSettings::ResetOptions(int option) {
  // Only the members of the chosen section go back to their defaults; the rest of the record is
  // kept. The reload then shows and applies the result with the handlers detached. A number that
  // matches no section resets nothing but still reloads.
  const S defaults;
  const auto controls = RenderSettingsControl::All();
  for (const RenderSettingsControl& control : controls) {
    if (control.section != option) continue;
    std::visit([&](auto S::*m) { ppSettings.*m = defaults.*m; }, control.Member());
  }
  ResetUncontrolled(option, ppSettings, defaults);
  LoadPostProcessingValues(true);
}

// In the Materials mode the probe is set to its custom source. In other modes it is set to
// realtime and rendered at once, so a changed sky shows in reflections without waiting for another
// trigger.
void UIRenderSettings::UpdateSkyboxReflections() {
  if (!reflectionProbe) return;
  if (UIModalManager::GetMode() == UIModalManager::Materials) {
    reflectionProbe->SetMode(VornEngine::ReflectionProbeMode::Custom);
  } else {
    reflectionProbe->SetMode(VornEngine::ReflectionProbeMode::Realtime);
    reflectionProbe->RenderProbe();
  }
}

void UIRenderSettings::ShowOption(int option) {
  RemoveListeners();
  if (PostProcessingEffects) {
    PostProcessingEffects->SceneObject()->SetActive(true);
    VornEngine::Transform* menu = PostProcessingEffects.Get();
    // The sections are the children of the menu's first grandchild, with the scroll view between
    // them. Both levels are checked before they are used.
    if (menu->ChildCount() > 0 && menu->GetChild(0)->ChildCount() > 0) {
      VornEngine::Transform* sections = menu->GetChild(0)->GetChild(0);
      // All sections are hidden first, so at most one is showing. An option outside the list
      // leaves them all hidden.
      for (int i = 0; i < sections->ChildCount(); ++i) sections->GetChild(i)->SceneObject()->SetActive(false);
      if (option >= 0 && option < sections->ChildCount()) {
        VornEngine::Transform* section = sections->GetChild(option);
        section->SceneObject()->SetActive(true);
        // The section's height is known once the list is laid out with it shown.
        if (auto* list = dynamic_cast<VornEngine::UI::RectTransform*>(sections)) {
          VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
        }
        if (auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(section)) SizeMenuFor(*rect);
      }
      ScrollSectionsToTop(*menu->GetChild(0));
    }
  }
  AddListeners();
}

// Fits the menu to the section, up to the room available. With 1600 free, a section of 820 gives
// 820 * 1.25 + 26 = 1051, and one of 1390 would need 1763.5 and is cut to 1600. An upright phone
// halves the room to 800, so both get 800 and scroll.
void UIRenderSettings::SizeMenuFor(VornEngine::UI::RectTransform& section) {
  currentSubpanel = &section;
  if (!PostProcessingEffects || !SafeArea) return;
  // Between the scene window's bar, which the menu stands on, and the top bar, as low as the device layout grew it.
  const UIDeviceResize* device = UIDeviceResize::Instance.Get();
  const float topBar = ScreenLayout::kTopBarHeight + (device ? device->topBarDrop : 0);
  float full = SafeArea->Rect().height - ScreenLayout::kStatsStripBottom - (device ? device->sceneBarRise : 0) - topBar;
  const bool upright = VornEngine::Screen::Height() > VornEngine::Screen::Width();
  if (upright && Arbelt::QvCommon::DeviceTypeChecker::GetDeviceType() == Arbelt::QvCommon::ENUM_Device_Type::Phone) {
    full /= 2;
  }
  const float height = std::min(full, section.Rect().height * 1.25f + 26);
  PostProcessingEffects->SetSizeDelta({PostProcessingEffects->SizeDelta().x, height});
}

void UIRenderSettings::ScrollSectionsToTop(VornEngine::Transform& view) {
  auto* scroll = view.SceneObject()->GetComponent<VornEngine::UI::ScrollRect>();
  // A vertical scrollbar stands at 1 for the top and 0 for the bottom.
  if (scroll && scroll->VerticalScrollbar()) scroll->VerticalScrollbar()->SetValue(1);
}

void UIRenderSettings::UpdateSkyboxPanelSize() {
  static constexpr std::string_view kSkyRows[] = {"SkyboxExponent", "SkyboxExposure", "SkyboxTint", "SkyboxTint2",
                                                  "SkyboxTint3"};
  // Per sky kind: the section's height and which of the rows above it shows.
  struct Layout {
    float height;
    bool shown[std::size(kSkyRows)];
  };
  const int index = ppSettings.skyboxIndex;
  // Index -1 shows none of the rows, 1 and 2 have layouts of their own, and every other index
  // shares the last one, with exposure and the first tint.
  const Layout layout = index == -1  ? Layout{200, {false, false, false, false, false}}
                        : index == 1 ? Layout{1390, {true, false, true, true, false}}
                        : index == 2 ? Layout{1960, {true, false, true, true, true}}
                                     : Layout{820, {false, true, true, false, false}};
  const auto controls = RenderSettingsControl::All();
  for (std::size_t i = 0; i < controls.size() && i < SectionControls.size(); ++i) {
    for (std::size_t row = 0; row < std::size(kSkyRows); ++row) {
      if (controls[i].name != kSkyRows[row] || !SectionControls[i]) continue;
      // The control's parent is switched, not the control, so the whole row disappears along with
      // anything else in it.
      if (VornEngine::Transform* parent = SectionControls[i]->Transform()->Parent()) {
        parent->SceneObject()->SetActive(layout.shown[row]);
      }
    }
  }
  if (!SkyboxMainPanel) return;
  SkyboxMainPanel->SetSizeDelta({680, layout.height});
  // In a laid-out list the section keeps that height through its layout element.
  if (auto* element = SkyboxMainPanel->SceneObject()->GetComponent<VornEngine::UI::LayoutElement>()) {
    element->SetMinHeight(layout.height);
    element->SetPreferredHeight(layout.height);
  }
  SizeMenuFor(*SkyboxMainPanel);
}

void UIRenderSettings::OnUpdate() {
  if (!UIDeviceResize::ResolutionChangedThisFrame) return;
  // The room for the preview depends on the screen's orientation, so the frame is shaped again
  // from the ratio that the last render left in the fitter. No new render is needed.
  if (RenderFitter) ShapePreview(RenderFitter->Ratio());
  if (!currentSubpanel) return;
  UIModalManager::HideModals();
  if (PostProcessingEffects && PostProcessingEffects->SceneObject()->ActiveSelf()) currentSubpanel = nullptr;
}

bool UIRenderSettings::IsOptionEnabled(int option) const {
  // The sections in panel order: lighting, skybox, ambient occlusion, bloom, chromatic aberration, colour grading,
  // depth of field, grain, lens distortion, vignette.
  const bool flags[] = {ppSettings.enableLighting,
                        ppSettings.enableSkybox,
                        ppSettings.enableAmbientOcclusion,
                        ppSettings.enableBloom,
                        ppSettings.enableChromaticAberration,
                        ppSettings.enableColorGrading,
                        ppSettings.enableDepthOfField,
                        ppSettings.enableGrain,
                        ppSettings.enableLensDistortion,
                        ppSettings.enableVignette};
  // The range is checked before the array is read, so -1 or 10 gives false. The flags must stay in
  // the order of the sections, since the option is used directly as their index.
  return option >= 0 && option < static_cast<int>(std::size(flags)) && flags[option];
}

}  // namespace Tavrin

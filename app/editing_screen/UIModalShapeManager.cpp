/*
 * Drives the shape options panel from one pair of shared option sets: the current values and the
 * defaults that unreadable numbers fall back to. Opening resets both sets, takes the transform and
 * UV values from the scene's handles, writes them to the controls and shows the group that fits
 * the shape type. Edits come back through listeners that read the controls into the current set,
 * and confirming hands that set to the stored callback. The field table ties options to controls
 * by position, so its rows and each group's control list must keep the same order. Sprites bypass
 * the panel and go from the image picker straight to the callback.
 */
#include "app/editing_screen/UIModalShapeManager.h"

#include <cmath>
#include <exception>
#include <span>

#include <fmt/format.h>

#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/ShapeFields.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/UVResizeHandle.h"
#include "platform/device/Files.h"
#include "platform/device/Services.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Tavrin {

using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::Tapwell;
using VornEngine::Vector3;
using GroupId = UIModalShapeManager::GroupId;
namespace UI = VornEngine::UI;

namespace {

// Gives null for an index past the group's list, an unset reference or a control of another type,
// so a partly wired group is tolerated and the callers test the result.
template <class T>
T* Control(const UIModalShapeManager::OptionsGroup& group, std::size_t index) {
  return index < group.controls.size() ? dynamic_cast<T*>(group.controls[index].Get()) : nullptr;
}

// Calls visit(field, group, index in group) for every row of the table.
template <class Visit>
void ForEachField(UIModalShapeManager& manager, Visit visit) {
  // The index restarts whenever the group changes, so rows of one group must stand together. Rows
  // Cube, Cube, Stairs get 0, 1, 0; a later Cube row would start at 0 again and reach the first
  // Cube control.
  std::size_t index = 0;
  GroupId last = GroupId::Cube;
  for (const ShapeField& field : ShapeFields()) {
    if (field.group != last) index = 0;
    last = field.group;
    visit(field, manager.Group(field.group), index++);
  }
}

// None stands for a missing editor or tool set as well, which ToolGroup turns into no group.
RuntimeTool CurrentTool() {
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  Arbelt::QvCommon::RuntimeTools* tools = editor ? editor->Tools() : nullptr;
  return tools ? tools->Current() : RuntimeTool::None;
}

void SetTransform(UIModalShapeManager::ShapeTypeOptions& options, Vector3 position, Vector3 rotation, Vector3 scale) {
  options.PositionX = position.x, options.PositionY = position.y, options.PositionZ = position.z;
  options.RotateX = rotation.x, options.RotateY = rotation.y, options.RotateZ = rotation.z;
  options.ScaleX = scale.x, options.ScaleY = scale.y, options.ScaleZ = scale.z;
}

void SetUv(UIModalShapeManager::ShapeTypeOptions& options, VornEngine::Vector2 position, float rotation,
           VornEngine::Vector2 scale) {
  options.UvPositionX = position.x, options.UvPositionY = position.y;
  options.UvRotateX = rotation;
  options.UvScaleX = scale.x, options.UvScaleY = scale.y;
}

}  // namespace

// ---- Number fields ----

float UIModalShapeManager::GetTextFloatValue(const UI::InputField* input, float defaultValue, float min, float max,
                                             bool cannotBeZero) {
  // The default comes back unclamped when the input is null or its text doesn't parse. The zero
  // test follows the clamp, so it also catches a zero that the clamp produced: "-5" in the range 0
  // to 10 becomes 0, and then 0.1 if zero is barred.
  float value = 0.0f;
  if (!input || !Formats::CultureText::TryParseFloat(input->Text(), value)) return defaultValue;
  value = std::clamp(value, min, max);
  return cannotBeZero && value == 0.0f ? 0.1f : value;
}

// Same fallback as the float version: "150" in the range 1 to 100 gives 100, while unreadable text
// gives the default as it is. The minimum must not exceed the maximum, as std::clamp requires.
int UIModalShapeManager::GetTextIntValue(const UI::InputField* input, int defaultValue, int min, int max) {
  int value = 0;
  if (!input || !Formats::CultureText::TryParseInt(input->Text(), value)) return defaultValue;
  return std::clamp(value, min, max);
}

// ---- Opening ----

void UIModalShapeManager::OnFirstFrame() { instance = this; }

// The callback is shared by the class, so it is dropped only by the registered manager; another
// instance being destroyed leaves the pending request alone.
void UIModalShapeManager::OnDestroy() {
  RemoveListeners();
  if (instance.Get() == this) createShapeCallback = nullptr;
}

void UIModalShapeManager::OnCreateShape(PKShapeType shapeType, ShapeCallback callback) {
  if (shapeType == PKShapeType::Sprite) {
    // Where nothing can ask for a picture, the answer would be a silent dismissal: say why instead.
    if (const std::optional<std::string> reason = Device::Services::ImagePicker().Unavailable()) {
      Arbelt::QvCommon::Toast::ShowToast(ScreenTexts::kNoImageChooser + *reason);
      return;
    }
    // The callback moves into the lambda because the answer may arrive after this function has
    // returned. No manager is needed on this path.
    Device::Services::ImagePicker().PickImage(
        "", "image/*", [callback = std::move(callback)](const std::optional<std::string>& path) {
          OnSpritePicked(path, callback);
        });
    return;
  }
  // Returning before anything is reset leaves the earlier request's type, options and callback as
  // they were.
  UIModalShapeManager* manager = instance.Get();
  if (!manager) return;
  // Both sets are reset first because FillFromHandles overwrites just the transform and UV values;
  // the shape's own dimensions keep the defaults set here.
  createShapeOptions = ShapeTypeOptions();
  createShapeDefaultOptions = ShapeTypeOptions();
  manager->FillFromHandles();
  createShapeType = shapeType;
  createShapeCallback = std::move(callback);
  // Type and options must be in place by now: the controls are filled from the options, and the
  // group to show and listen to is chosen by the type.
  manager->SetModalValues();
  manager->ShowCreateShapeModals();
}

// Fills the transform and the UV values in two separate attempts, so a failure in one doesn't cost
// the other. Missing objects are thrown as exceptions to share one fallback with errors raised by
// the handles. The angles come from the rotation handle while it is active and enabled, otherwise
// from the scale handle's transform.
void UIModalShapeManager::FillFromHandles() {
  try {
    Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    Arbelt::QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
    if (!window) throw VornEngine::InvalidOperationException("There is no active window.");
    auto* selection = window->IOCContainer().Resolve<Arbelt::QvCommon::IRuntimeSelectionComponent>();
    if (!selection) throw VornEngine::InvalidOperationException("The active window has no selection component.");
    Arbelt::QvHandles::PositionHandle* position = selection->PositionHandle();
    Arbelt::QvHandles::RotationHandle* rotation = selection->RotationHandle();
    Arbelt::QvHandles::ScaleHandle* scale = selection->ScaleHandle();
    if (!position || !rotation || !scale) throw VornEngine::InvalidOperationException("The window lacks a handle.");
    // EulerAngles already brings each angle into [0, 360).
    const Vector3 angles = rotation->SceneObject()->ActiveInHierarchy() && rotation->Enabled()
                               ? rotation->TargetRotation().EulerAngles()
                               : scale->Transform()->Rotation().EulerAngles();
    // The defaults get the same pose as the current values, so a position field that is emptied
    // falls back to where the handle stood at opening, not to zero.
    for (ShapeTypeOptions* options : {&createShapeOptions, &createShapeDefaultOptions}) {
      SetTransform(*options, position->Position(), angles, scale->TargetScale());
    }
  } catch (const std::exception& error) {
    // The error may come after the first set was written, so both are put back to the neutral pose
    // and can't disagree.
    for (ShapeTypeOptions* options : {&createShapeOptions, &createShapeDefaultOptions}) {
      SetTransform(*options, Vector3::zero, Vector3::zero, Vector3::one);
    }
    VornEngine::Debug::Log(fmt::format("The shape panel takes no handle values: {0}", error.what()));
  }
  Arbelt::PlykitIntegration::CustomUVEditor* uvEditor = Arbelt::PlykitIntegration::CustomUVEditor::Instance.Get();
  // Without a UV editor the UV values stay as the reset options have them.
  if (!uvEditor) return;
  try {
    Arbelt::PlykitIntegration::UVResizeHandle* handle = uvEditor->uvResizeHandle.Get();
    if (!handle) throw VornEngine::InvalidOperationException("The UV editor has no resize handle.");
    for (ShapeTypeOptions* options : {&createShapeOptions, &createShapeDefaultOptions}) {
      SetUv(*options, handle->GetUvCenterPosition(), handle->GetUvRotation(), handle->GetUvScalePosition());
    }
  } catch (const std::exception& error) {
    // As with the transform, both sets return to neutral UV values: no offset, no rotation, scale
    // 1.
    for (ShapeTypeOptions* options : {&createShapeOptions, &createShapeDefaultOptions}) {
      SetUv(*options, {0, 0}, 0, {1, 1});
    }
    VornEngine::Debug::Log(fmt::format("The shape panel takes no UV handle values: {0}", error.what()));
  }
}

void UIModalShapeManager::OnSpritePicked(const std::optional<std::string>& path, const ShapeCallback& callback) {
  // No path means that no picture was chosen; the callback isn't called.
  if (!path) return;
  VornEngine::Debug::Log("Image path: " + *path);
  // The 2 by 2 size is a placeholder; the copy below takes its dimensions from this texture after
  // the image has loaded.
  VornEngine::Texture2D* loaded = VornEngine::Texture2D::Create(2, 2, VornEngine::TextureFormat::RGBA32, true);
  bool read = false;
  try {
    const std::vector<std::uint8_t> bytes = Device::Files::ReadAllBytes(*path);
    read = loaded->LoadImage(std::as_bytes(std::span(bytes)));
  } catch (const std::exception&) {
    // A file that can't be read and data that can't be decoded end in the same branch below, which
    // frees the temporary texture and skips the callback.
    read = false;
  }
  if (!read) {
    VornEngine::Object::DestroyImmediate(loaded);
    VornEngine::Debug::Log("Couldn't load texture from " + *path);
    return;
  }
  // The pixels are copied into a second texture of another format. The loaded one must live until
  // GetPixels32 has been read, and is destroyed once the copy is applied.
  VornEngine::Texture2D* texture =
      VornEngine::Texture2D::Create(loaded->Width(), loaded->Height(), VornEngine::TextureFormat::ARGB32, false, true);
  texture->SetPixels32(loaded->GetPixels32());
  texture->Apply();
  VornEngine::Object::DestroyImmediate(loaded);
  // A fresh option set carries the texture, so the values behind an open panel are untouched.
  ShapeTypeOptions options;
  options.SpriteTexture = texture;
  if (callback) callback(PKShapeType::Sprite, options);
}

// ---- Writing and reading the controls ----

void UIModalShapeManager::SetModalValues() {
  // Writes all groups in the table, not just the visible one. The setters that don't notify keep
  // these writes from coming back as user edits.
  ForEachField(*this, [](const ShapeField& field, OptionsGroup& group, std::size_t index) {
    // The member pointer's type picks the control: bool a toggle, FontType a drop-down, string and
    // numbers an input field. A new option type would land in the last branch and be treated as a
    // number.
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(createShapeOptions.*member)>;
          const T& value = createShapeOptions.*member;
          if constexpr (std::is_same_v<T, bool>) {
            if (auto* toggle = Control<UI::Toggle>(group, index)) toggle->SetIsOnWithoutNotify(value);
          } else if constexpr (std::is_same_v<T, ShapeTypeOptions::FontType>) {
            if (auto* fonts = Control<UI::Dropdown>(group, index)) fonts->SetValueWithoutNotify(static_cast<int>(value));
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto* input = Control<UI::InputField>(group, index)) input->SetTextWithoutNotify(value);
          } else {
            if (auto* input = Control<UI::InputField>(group, index)) input->SetTextWithoutNotify(fmt::format("{}", value));
          }
        },
        field.member);
  });
}

// Reads all groups back, hidden ones included. Where a control is missing, toggles, fonts and text
// keep their present value, while numbers go to the default, because the parse helpers return it
// for a null input.
void UIModalShapeManager::ParseModalValues() {
  ForEachField(*this, [](const ShapeField& field, OptionsGroup& group, std::size_t index) {
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(createShapeOptions.*member)>;
          T& value = createShapeOptions.*member;
          const T& fallback = createShapeDefaultOptions.*member;
          if constexpr (std::is_same_v<T, bool>) {
            if (auto* toggle = Control<UI::Toggle>(group, index)) value = toggle->IsOn();
          } else if constexpr (std::is_same_v<T, ShapeTypeOptions::FontType>) {
            if (auto* fonts = Control<UI::Dropdown>(group, index)) value = static_cast<T>(fonts->Value());
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto* input = Control<UI::InputField>(group, index)) value = input->Text();
          } else if constexpr (std::is_same_v<T, int>) {
            auto* input = Control<UI::InputField>(group, index);
            // The table holds its limits as floats; the casts cut off any fraction before the
            // integer clamp.
            value = GetTextIntValue(input, fallback, static_cast<int>(field.min), static_cast<int>(field.max));
          } else {
            value = GetTextFloatValue(Control<UI::InputField>(group, index), fallback, field.min, field.max);
          }
        },
        field.member);
  });
}

// ---- Showing and listening ----

UIModalShapeManager::OptionsGroup* UIModalShapeManager::ToolGroup() {
  // Tools other than these three have no number fields, so the panel then opens with no group and
  // an empty title.
  switch (CurrentTool()) {
    case RuntimeTool::Move: return &Group(GroupId::Move);
    case RuntimeTool::Rotate: return &Group(GroupId::Rotate);
    case RuntimeTool::Scale: return &Group(GroupId::Scale);
    default: return nullptr;
  }
}

// Translate depends on the tool active at the time of the call, so the answer can change while the
// panel is open; the other types map to a fixed group. Sprite falls to the default, having been
// handled in OnCreateShape.
UIModalShapeManager::OptionsGroup* UIModalShapeManager::ShownGroup(PKShapeType type) {
  switch (type) {
    case PKShapeType::Cube: return &Group(GroupId::Cube);
    case PKShapeType::Stair: return &Group(GroupId::Stairs);
    case PKShapeType::CurvedStair: return &Group(GroupId::CurvedStairs);
    case PKShapeType::Prism: return &Group(GroupId::Prism);
    case PKShapeType::Cylinder: return &Group(GroupId::Cylinder);
    case PKShapeType::Plane: return &Group(GroupId::Plane);
    case PKShapeType::Pipe: return &Group(GroupId::Pipe);
    case PKShapeType::Cone: return &Group(GroupId::Cone);
    case PKShapeType::Arch: return &Group(GroupId::Arch);
    case PKShapeType::Sphere: return &Group(GroupId::Sphere);
    case PKShapeType::Torus: return &Group(GroupId::Torus);
    case PKShapeType::Text: return &Group(GroupId::Text);
    case PKShapeType::Translate: return ToolGroup();
    case PKShapeType::UvMove: return &Group(GroupId::UvMove);
    case PKShapeType::UvRotate: return &Group(GroupId::UvRotate);
    case PKShapeType::UvScale: return &Group(GroupId::UvScale);
    default: return nullptr;
  }
}

// The group listened to can differ from the one shown. Shape types use the shown group. Transform
// types follow the active tool outside the UV workspace, so UvMove with the Rotate tool gives the
// Rotate group; inside it the UV types use their own group and Translate has none.
UIModalShapeManager::OptionsGroup* UIModalShapeManager::ListeningGroup(PKShapeType type) {
  const bool transform = type == PKShapeType::Translate || type == PKShapeType::UvMove ||
                         type == PKShapeType::UvRotate || type == PKShapeType::UvScale;
  if (!transform) return ShownGroup(type);
  if (UIModalManager::GetMode() != UIModalManager::UVMapping) return ToolGroup();
  return type == PKShapeType::Translate ? nullptr : ShownGroup(type);
}

void UIModalShapeManager::ShowCreateShapeModals() {
  AddListeners(createShapeType);
  // All groups are hidden first, so the one from an earlier opening can't stay visible beside the
  // new one.
  for (OptionsGroup& group : groups) {
    if (group.root) group.root->SetActive(false);
  }
  if (CreateShapeDetailsModal) CreateShapeDetailsModal->SetActive(true);
  OptionsGroup* shown = ShownGroup(createShapeType);
  if (shown && shown->root) shown->root->SetActive(true);
  // The group's id is recovered from its place in the array, so the array must be in GroupId
  // order: a pointer to groups[2] gives 2 and the title "Curved Stairs".
  if (Title) Title->SetText(shown ? GroupTitle(static_cast<GroupId>(shown - groups.data())) : "");
}

// Attaching and detaching each build their own delegates, so removal relies on delegates bound to
// the same object and method comparing equal.
void UIModalShapeManager::SetListeners(OptionsGroup& group, bool attach) {
  const auto text = VornEngine::Delegate<void(std::string)>::Bind(this, &UIModalShapeManager::OnShapeChange);
  const auto endEdit = VornEngine::Delegate<void(std::string)>::Bind(this, &UIModalShapeManager::OnShapeEndEdit);
  const auto toggled = VornEngine::Delegate<void(bool)>::Bind(this, &UIModalShapeManager::OnShapeToggleChange);
  const auto picked = VornEngine::Delegate<void(int)>::Bind(this, &UIModalShapeManager::OnShapeIndexChange);
  for (const VornEngine::Ref<VornEngine::Component>& control : group.controls) {
    if (auto* input = dynamic_cast<UI::InputField*>(control.Get())) {
      if (attach) {
        // Input fields report twice: each change updates the options, and the end of editing also
        // rewrites the text.
        input->OnValueChanged().AddListener(text);
        input->OnEndEdit().AddListener(endEdit);
      } else {
        input->OnValueChanged().RemoveListener(text);
        input->OnEndEdit().RemoveListener(endEdit);
      }
    } else if (auto* toggle = dynamic_cast<UI::Toggle*>(control.Get())) {
      attach ? toggle->OnValueChanged().AddListener(toggled) : toggle->OnValueChanged().RemoveListener(toggled);
    } else if (auto* fonts = dynamic_cast<UI::Dropdown*>(control.Get())) {
      attach ? fonts->OnValueChanged().AddListener(picked) : fonts->OnValueChanged().RemoveListener(picked);
    }
  }
  group.listenersAdded = attach;
}

void UIModalShapeManager::AddListeners(PKShapeType type) {
  OptionsGroup* group = ListeningGroup(type);
  // The flag prevents a second registration, which would otherwise run the handlers twice for one
  // edit.
  if (group && !group->listenersAdded) SetListeners(*group, true);
}

void UIModalShapeManager::RemoveListeners() {
  // Goes through all groups instead of asking ListeningGroup, since the tool or workspace may have
  // changed after the listeners were added.
  for (OptionsGroup& group : groups) {
    if (group.listenersAdded) SetListeners(group, false);
  }
}

// Stores the values without touching the text, so half-typed input isn't replaced under the user's
// cursor. In a field limited to 10 to 90, typing 4 and then 5 stores 10 and then 45. Adding the
// listeners again picks the group afresh, which follows a change of tool.
void UIModalShapeManager::OnShapeChange(std::string) {
  RemoveListeners();
  ParseModalValues();
  AddListeners(createShapeType);
}

// The new state isn't needed as an argument, because the parse reads it from the toggle itself.
void UIModalShapeManager::OnShapeToggleChange(bool) { OnShapeChange({}); }

void UIModalShapeManager::OnShapeIndexChange(int) { OnShapeChange({}); }

void UIModalShapeManager::OnShapeEndEdit(std::string) {
  RemoveListeners();
  // Parsing must come before writing, or the old values would overwrite what was typed. The write
  // then shows the accepted value: "500" in a field with a maximum of 100 turns into "100".
  ParseModalValues();
  SetModalValues();
  AddListeners(createShapeType);
}

// ---- Buttons ----

void UIModalShapeManager::ConfirmCreateShape() {
  // Sends the options as the last edit left them. Neither the panel nor the callback is cleared
  // here, so another press sends the then current values again.
  if (createShapeCallback) createShapeCallback(createShapeType, createShapeOptions);
  Tapwell::AllowOtherPresses = true;
}

// Closes without calling the callback, and lets other presses through again.
void UIModalShapeManager::CancelCreateShape() {
  RemoveListeners();
  if (CreateShapeDetailsModal) CreateShapeDetailsModal->SetActive(false);
  Tapwell::AllowOtherPresses = true;
}

// Closes the panel like a cancel but leaves Tapwell's press setting alone. Does nothing without a
// manager.
void UIModalShapeManager::HideModals() {
  UIModalShapeManager* manager = instance.Get();
  if (!manager) return;
  manager->RemoveListeners();
  if (manager->CreateShapeDetailsModal) manager->CreateShapeDetailsModal->SetActive(false);
}

void UIModalShapeManager::CopyPosition() {
  // Copies the parsed options, not the text, so the saved position is already within the fields'
  // limits.
  savePosition = {createShapeOptions.PositionX, createShapeOptions.PositionY, createShapeOptions.PositionZ};
  Arbelt::QvCommon::Toast::ShowToast("Position saved!");
}

void UIModalShapeManager::PastePosition() {
  RemoveListeners();
  // Only the current values change. The defaults keep the position from opening, so emptying a
  // field after a paste returns to that one, not to the pasted one.
  createShapeOptions.PositionX = savePosition.x;
  createShapeOptions.PositionY = savePosition.y;
  createShapeOptions.PositionZ = savePosition.z;
  SetModalValues();
  Arbelt::QvCommon::Toast::ShowToast("Position loaded!");
  AddListeners(createShapeType);
}

// The names are indexed by GroupId, so a new group needs its entry at the matching place; a
// missing entry at the end would be a null pointer.
const char* UIModalShapeManager::GroupName(GroupId id) {
  static const char* const names[kGroupCount] = {
      "CreateCubeOptions",      "CreateStairsOptions",      "CreateCurvedStairsOptions", "CreatePrismOptions",
      "CreateCylinderOptions",  "CreatePipeOptions",        "CreatePlaneOptions",        "CreateTextOptions",
      "CreateArchOptions",      "CreateSphereOptions",      "CreateConeOptions",         "CreateTorusOptions",
      "TranslateMoveOptions",   "TranslateRotateOptions",   "TranslateScaleOptions",     "UvTranslateMoveOptions",
      "UvTranslateRotateOptions", "UvTranslateScaleOptions"};
  return names[static_cast<std::size_t>(id)];
}

// Must keep the same order as GroupName, including Pipe before Plane.
const char* UIModalShapeManager::GroupTitle(GroupId id) {
  static const char* const titles[kGroupCount] = {
      "Cube",   "Stairs", "Curved Stairs", "Prism",   "Cylinder", "Pipe",      "Plane",   "Text",     "Arch",
      "Sphere", "Cone",   "Torus",         "Move",    "Rotate",   "Scale",     "UV Move", "UV Rotate", "UV Scale"};
  return titles[static_cast<std::size_t>(id)];
}

}  // namespace Tavrin

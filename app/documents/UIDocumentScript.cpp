/*
 * Turns pointer state into a long press that shows the tile's panel, and acts on the file behind
 * FileReference when a button or the name field is used. OnFirstFrame must find the parts before
 * it binds handlers to them. Flags left by the last press tell Open whether its click was a plain
 * tap. Delete and duplicate change the folder and then refresh the start screen's list, while a
 * rename updates the shared record in place. Free names come from splitting off a trailing number
 * and counting up.
 */
#include "app/documents/UIDocumentScript.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "app/documents/StateSaver.h"
#include "app/documents/UIStartScreen.h"
#include "core/Tapwell.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/Services.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Tavrin {

namespace {

using Device::Files;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The base is a view into the name given to Split, so that string must outlive the result;
// GetNextFilename keeps it in a local.
struct NumberedName {
  std::string_view base;
  std::int64_t number = 0;
};

// "(.*?)( \d+)?$" with ASCII digits: a trailing run of digits after a blank is the number, when it fits and can
// still be counted past.
NumberedName Split(std::string_view name) {
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  // A run of digits counts only when a space stands right before it: "Part 12" stops at digits = 5
  // and goes on, while "Part12" and "12" are whole bases with number 0.
  if (digits == name.size() || digits == 0 || name[digits - 1] != ' ') return {Trim(name), 0};
  std::int64_t number = 0;
  const char* first = name.data() + digits;
  const char* last = name.data() + name.size();
  // The run holds only digits, so the one possible error is a value out of range. The maximum,
  // 9223372036854775807, is refused too, because GetNextFilename starts at number + 1.
  if (std::from_chars(first, last, number).ec != std::errc() || number == std::numeric_limits<std::int64_t>::max()) {
    return {Trim(name), 0};
  }
  return {Trim(name.substr(0, digits - 1)), number};
}

}  // namespace


// ---- Parts and wiring ----

void UIDocumentScript::OnCreate() {
  // A 1080 by 1920 screen gives 54; a press that drifts further is treated as a scroll.
  distanceToNotShow = static_cast<float>(std::min(VornEngine::Screen::Width(), VornEngine::Screen::Height())) / 20.0f;
}

void UIDocumentScript::FindParts() {
  VornEngine::Transform* tile = SceneObject()->Transform();
  auto part = [tile](const char* name) -> VornEngine::SceneObject* {
    VornEngine::Transform* child = tile->Find(name);
    return child != nullptr ? child->SceneObject() : nullptr;
  };
  if (!DocName) {
    if (auto* field = part("DocName")) DocName = field->GetComponent<VornEngine::UI::InputField>();
  }
  if (!ShareButtons) {
    if (auto* panel = part("ShareButtons")) ShareButtons = panel->GetComponent<VornEngine::UI::CanvasGroup>();
  }
  if (!ShareButtons) return;
  VornEngine::Transform* panel = ShareButtons->SceneObject()->Transform();
  auto button = [panel](VornEngine::Ref<VornEngine::UI::Button>& slot, const char* name) {
    if (slot) return;
    if (VornEngine::Transform* child = panel->Find(name)) slot = child->SceneObject()->GetComponent<VornEngine::UI::Button>();
  };
  button(Delete, "Delete");
  button(Duplicate, "Duplicate");
  button(Share, "Share");
  button(Cancel, "Cancel");
  button(Rename, "Rename");
}

void UIDocumentScript::OnFirstFrame() {
  FindParts();
  auto bind = [this](const VornEngine::Ref<VornEngine::UI::Button>& button, void (UIDocumentScript::*action)()) {
    if (button) button->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, action));
  };
  bind(Delete, &UIDocumentScript::DoDelete);
  bind(Duplicate, &UIDocumentScript::DoDuplicate);
  bind(Share, &UIDocumentScript::DoShare);
  if (Cancel) Cancel->OnClick().AddListener(VornEngine::Delegate<void()>(&UIDocumentScript::ResetAll));
  bind(Rename, &UIDocumentScript::RenameText);
  if (VornEngine::Transform* hit = SceneObject()->Transform()->Find("DocClickInvisible")) {
    if (auto* click = hit->SceneObject()->GetComponent<VornEngine::UI::Button>()) {
      click->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &UIDocumentScript::Open));
    }
  }
  if (DocName) {
    DocName->OnValueChanged().AddListener(
        VornEngine::Delegate<void(std::string)>::FromLambda([this](std::string text) { DoRename(text); }));
    DocName->OnEndEdit().AddListener(
        VornEngine::Delegate<void(std::string)>::FromLambda([this](std::string text) { StopEditing(text); }));
  }
}

// ---- Long press ----

void UIDocumentScript::ClearPress() {
  counter = 0;
  startedTouch = false;
  initPos = {-1, -1};
  inside = false;
}

void UIDocumentScript::OnUpdate() {
  const float dt = VornEngine::Time::FrameDuration();
  // The alpha moves by 4 per second, so a full fade takes a quarter of a second. The panel object
  // is active only while some alpha is left.
  if (ShareButtons) {
    const float alpha = std::clamp(ShareButtons->Alpha() + (showButtons ? 4 : -4) * dt, 0.0f, 1.0f);
    ShareButtons->SetAlpha(alpha);
    ShareButtons->SceneObject()->SetActive(alpha != 0);
  }
  using Arbelt::QvCommon::Tapwell;
  const bool held = Tapwell::GetMouseButton(0);
  const VornEngine::Vector2 pointer{Tapwell::mousePosition.x, Tapwell::mousePosition.y};
  // A press is followed only while the panel is hidden and inside is set. Its first held frame
  // records the start point and clears both flags of the previous press, which therefore stay
  // readable after a release.
  if (!showButtons) {
    if (!inside) {
      ClearPress();
    } else if (held && !startedTouch) {
      initPos = pointer;
      counter = 0;
      startedTouch = true;
      m_openedByThisPress = false;
      m_movedTooFar = false;
    } else if (!held || (initPos - VornEngine::Vector2(-1, -1)).SqrMagnitude() < 1e-10f) {
      ClearPress();
    } else {
      counter = std::min(counter + dt, MAX_COUNTER);
      const float distance = (pointer - initPos).Magnitude();
      // Once the pointer passes the limit, doNotShow holds the panel back until the release: with
      // a limit of 54, a drift of 60 and back shows nothing however long the hold.
      if (counter > timeToShow && distance < distanceToNotShow && !doNotShow) {
        // ResetAll closes the other tiles' panels but clears this tile too, so its own inside and
        // showButtons have to be set after the call.
        ResetAll();
        inside = true;
        showButtons = true;
        initPos = pointer;
        m_openedByThisPress = true;
      } else if (distance > distanceToNotShow) {
        doNotShow = true;
        m_movedTooFar = true;
      }
    }
  }
  // The release ends the press whether or not the panel is shown. m_openedByThisPress and
  // m_movedTooFar are left alone, because Open still needs them for the click.
  if (!held) {
    doNotShow = false;
    startedTouch = false;
    inside = false;
    counter = 0;
  }
}

void UIDocumentScript::Reset() {
  showButtons = false;
  doNotShow = false;
  inside = false;
}

void UIDocumentScript::ResetAll() {
  for (UIDocumentScript* tile : VornEngine::FindAll<UIDocumentScript>()) tile->Reset();
}

void UIDocumentScript::SetInsideAll(bool value) {
  for (UIDocumentScript* tile : VornEngine::FindAll<UIDocumentScript>()) tile->SetInside(value);
}

// ---- Actions ----

void UIDocumentScript::Open() {
  // Neither a long press nor a scroll opens a document.
  if (showButtons || m_openedByThisPress || m_movedTooFar || !FileReference) return;
  // The callback holds its own copy of the path, so it depends on neither the tile nor
  // FileReference when it runs. SetFilename comes first because the editing scene loads the
  // current document as it opens.
  const std::string path = FileReference->Path;
  auto open = [path] {
    StateSaver::SetFilename(path);
    VornEngine::SceneManager::LoadScene("Main");
  };
  if (UIStartScreen* screen = UIStartScreen::Instance.Get()) {
    screen->ShowLoadingFile(open);
  } else {
    open();
  }
}

void UIDocumentScript::RenameText() {
  // DoRename ignores input while showButtons is set, so the flag has to drop before the field is
  // activated.
  showButtons = false;
  if (!DocName) return;
  DocName->SetReadOnly(false);
  DocName->SetInteractable(true);
  DocName->ActivateInputField();
}

void UIDocumentScript::StopEditing(const std::string&) {
  // The field is passed as a parameter because a coroutine keeps its parameters in its frame,
  // while captures would die with this temporary lambda. It is tested after the wait, as the tile
  // may be gone by then.
  StartRoutine([](VornEngine::Ref<VornEngine::UI::InputField> field) -> VornEngine::Routine {
    co_yield VornEngine::WaitForEndOfFrame{};
    if (field) {
      field->SetReadOnly(true);
      field->SetInteractable(false);
    }
  }(DocName));
}

bool UIDocumentScript::IsValidFilename(std::string_view testName) {
  return Files::IsTypableName(testName, Files::MAX_NAME_BYTES - std::string_view(".tavm.png").size());
}

void UIDocumentScript::DoRename(const std::string& newValue) {
  const std::string folder = Device::AppFolders::Save();
  // Runs on each change of the field, so half-typed names that break the rule are passed over and
  // the document keeps its last accepted name.
  if (showButtons || !FileReference || !IsValidFilename(newValue)) return;
  std::string target;
  try {
    target = Files::ChildPath(folder, newValue + ".tavm");
  } catch (const std::exception&) {
    return;
  }
  if (target == FileReference->Path) return;
  const std::string thumbnail = FileReference->Path + ".png";
  const bool hasThumbnail = Files::FileExists(thumbnail);
  try {
    // The moves refuse a taken name, so a name that exists (or appears meanwhile) is simply not taken.
    if (hasThumbnail) Files::MoveFile(thumbnail, target + ".png");
    try {
      Files::MoveFile(FileReference->Path, target);
    } catch (...) {
      // The thumbnail went first, so when the document cannot follow, it is moved back to its old
      // name. The rethrow then skips the update of the record below.
      if (hasThumbnail) Files::MoveFile(target + ".png", thumbnail);
      throw;
    }
  } catch (const VornEngine::IOException&) {
    return;
  }
  FileReference->Path = target;
  FileReference->Name = newValue;
}

void UIDocumentScript::DoDelete() {
  if (!showButtons) return;
  if (UIStartScreen* screen = UIStartScreen::Instance.Get()) {
    // The tile is held by a Ref and tested when the user answers, since it may have been destroyed
    // while the question was open.
    screen->ShowDeleteConfirm([tile = VornEngine::Ref<UIDocumentScript>(this)] {
      if (tile) tile->DoDeleteCallback();
    });
  }
}

void UIDocumentScript::DoDeleteCallback() {
  if (FileReference) {
    const std::string path = FileReference->Path;
    try {
      // The document goes first: if that fails, the thumbnail is kept with it and the error is
      // logged. The list is refreshed either way.
      Files::DeleteFile(path);
      Files::DeleteFile(path + ".png");
      // A save cut short must not bring the document back.
      Files::DeleteFile(path + StateSaver::TEMP_SUFFIX);
    } catch (const std::exception& error) {
      VornEngine::Debug::LogError(fmt::format("The document {0} was not deleted: {1}", path, error.what()));
    }
  }
  Reset();
  UIStartScreen::GetFiles();
}

void UIDocumentScript::DoDuplicate() {
  if (!showButtons || !FileReference) return;
  const std::string path = FileReference->Path;
  try {
    // Both copies share one try: when the thumbnail's copy fails, the document's copy stays in the
    // folder and the error is logged.
    const std::string target = GetNextFilename(path);
    if (Files::FileExists(path)) Files::CopyFile(path, target);
    if (Files::FileExists(path + ".png")) Files::CopyFile(path + ".png", target + ".png");
  } catch (const std::exception& error) {
    VornEngine::Debug::LogError(fmt::format("The document {0} was not duplicated: {1}", path, error.what()));
  }
  Reset();
  UIStartScreen::GetFiles();
}

void UIDocumentScript::DoShare() {
  if (!FileReference) return;
  Device::ShareRequest request;
  request.Files = {FileReference->Path};
  request.ShowChooser = true;
  request.ChooserTitle = "Select App";
  request.Mime = "application/tavm";
  Device::Services::ShareSheet().Share(request);
  VornEngine::Debug::Log("Attempted to export: " + FileReference->Path);
  Reset();
}

// ---- File names ----

std::string UIDocumentScript::GetNextFilename(const std::string& filePath) {
  const std::string folder = Files::GetDirectoryName(filePath).value_or("");
  const std::string name = Files::GetFileNameWithoutExtension(filePath);
  const NumberedName split = Split(name);
  // "Part 12.tavm" tries "Part 13.tavm" first, then 14 and on; "Part.tavm" begins at "Part
  // 1.tavm".
  for (std::int64_t count = split.number + 1;; ++count) {
    const std::string candidate = Files::Combine(folder, fmt::format("{0} {1}", split.base, count) + ".tavm");
    if (!Files::FileExists(candidate)) return candidate;
    // Tested before the loop's ++count, which would overflow at this value.
    if (count == std::numeric_limits<std::int64_t>::max()) break;
  }
  throw VornEngine::IOException("No free document name is left for " + filePath + ".");
}

std::string UIDocumentScript::GetNextFilenameNoPath(const std::string& file) {
  return GetNextFilename(Files::Combine(Device::AppFolders::Save(), file));
}

}  // namespace Tavrin

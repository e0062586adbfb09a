#include "app/documents/MyNativeFileHandler.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <utility>

#include "app/documents/StateSaver.h"
#include "app/documents/UIDocumentScript.h"
#include "app/documents/UIStartScreen.h"
#include "app/editing_screen/PlykitCustom.h"
#include "core/ConfirmDialog.h"
#include "core/Toast.h"
#include "platform/device/AppFolders.h"
#include "platform/device/FileDelivery.h"
#include "platform/device/Files.h"
#include "platform/device/Services.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"

namespace Tavrin {

namespace {

using Device::Files;
using VornEngine::Debug;

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Handed-over models waiting for the editing screen to load their document.
struct PendingModels {
  std::vector<Device::PickedFile> models;
  Formats::MtlSource companions = Formats::MtlSource::None();
};
PendingModels pending;

Device::PickedFile AsPicked(const Device::DeliveredFile& file) {
  Device::PickedFile picked;
  picked.Name = file.Name;
  picked.Extension = Files::GetExtension(file.Name).substr(1);
  picked.Bytes = file.Bytes;
  return picked;
}

}  // namespace

void MyNativeFileHandler::OnFirstFrame() {
  Instance = this;
  Device::FileDelivery& delivery = Device::FileDelivery::Instance();
  if (delivery.HandlerAttached()) return;
  // Kept for the process: the handler is a free function and outlives every scene.
  static VornEngine::Connection subscription;
  subscription = delivery.SubscribeFilesOpened(&MyNativeFileHandler::OnFilesOpened);
  delivery.SetHandlerAttached(true);
  Debug::Log("Subscribed to file action");
}

void MyNativeFileHandler::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

std::optional<std::string> MyNativeFileHandler::TargetFor(const std::string& deliveredName) {
  std::string name = deliveredName.substr(deliveredName.find_last_of("/\\") + 1);
  if (Files::GetFileNameWithoutExtension(name).empty()) name = "Untitled" + name;
  const std::string folder = Device::AppFolders::Save();
  try {
    const std::string target = UIDocumentScript::GetNextFilename(Files::ChildPath(folder, name));
    // The numbered name must still be a plain child of "save".
    if (Files::GetDirectoryName(target).value_or("") != folder) return std::nullopt;
    Files::ChildPath(folder, Files::GetFileName(target));
    return target;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void MyNativeFileHandler::OnFilesOpened(const std::vector<Device::DeliveredFile>& files) {
  std::vector<Device::PickedFile> models;
  // The batch's other files, by name: the MTL files the models name and the textures those name.
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> companions;
  bool documents = false;
  for (const Device::DeliveredFile& file : files) {
    const std::string name = Upper(file.Name);
    if (name.ends_with(".OBJ")) {
      Debug::Log(file.Name);
      models.push_back(AsPicked(file));
      continue;
    }
    if (!name.ends_with(".TAVM")) {
      companions[file.Name] = file.Bytes;
      continue;
    }
    Debug::Log(file.Name);
    documents = true;
    const std::optional<std::string> target = TargetFor(file.Name);
    if (!target) {
      Debug::LogError(fmt::format("The handed-over document \"{0}\" has a name no file can have here.", file.Name));
      continue;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(file.Bytes.data()), file.Bytes.size());
    VornEngine::AtomicWriteOptions options;
    options.noReplace = true;
    if (std::optional<VornEngine::AtomicWriteError> error = VornEngine::WriteFileAtomically(*target, bytes, options)) {
      Debug::LogError(fmt::format("The handed-over document {0} was not stored: {1} ({2}).", *target, error->step,
                                  std::error_code(error->code, std::generic_category()).message()));
    }
  }
  if (!models.empty()) {
    ImportModels(std::move(models), Formats::MtlSource::Files(std::move(companions)));
    return;
  }
  if (!documents) {
    // Nothing to take in: the user stays where they are and is told.
    std::string names;
    for (const auto& [name, bytes] : companions) names += (names.empty() ? "" : ", ") + name;
    const std::string message = "Unable to open " + names + ": only documents (.tavm) and OBJ models can be opened";
    Debug::LogWarning(message);
    Arbelt::QvCommon::Toast::ShowToast(message);
    return;
  }
  // Leaving the editing screen saves it first, as leaving by its own button does, and after a failed save (said with
  // its reason) asks before the edits are left behind.
  bool failed = false;
  if (StateSaver::Instance) {
    try {
      StateSaver::SaveState(false, true, false);
    } catch (const std::exception& error) {
      Debug::LogError(fmt::format("The document was not saved before the handed-over files: {0}", error.what()));
    }
    failed = StateSaver::TakeFailedSave();
  }
  if (!failed) {
    VornEngine::SceneManager::LoadScene("Start");
    return;
  }
  // Files arrive by themselves, in the middle of a drag as well: the question waits for the fingers to lift.
  Arbelt::QvCommon::ConfirmDialog::ShowDialogWhenIdle("Save Failed",
                                                      "The document could not be saved. Leave without saving?", true,
                                                      [] { VornEngine::SceneManager::LoadScene("Start"); });
}

void MyNativeFileHandler::ImportModels(std::vector<Device::PickedFile> models, Formats::MtlSource companions) {
  pending = {std::move(models), std::move(companions)};
  if (ImportIntoOpenDocument()) return;
  // An editing screen still loading its document takes them once it has.
  if (VornEngine::FindFirst<PlykitCustom>() == nullptr) UIStartScreen::CreateNew();
}

bool MyNativeFileHandler::ImportIntoOpenDocument() {
  PlykitCustom* screen = VornEngine::FindFirst<PlykitCustom>();
  if (screen == nullptr || !screen->didLoad) return false;
  const PendingModels taken = std::exchange(pending, PendingModels{});
  for (const Device::PickedFile& model : taken.models) screen->ImportObj(model, taken.companions);
  return true;
}

void MyNativeFileHandler::ResetForTests() { pending = {}; }

void MyNativeFileHandler::OnUpdate() {
  if (!pending.models.empty()) ImportIntoOpenDocument();
}

void MyNativeFileHandler::OpenFile(FileAction objAction, FileAction tavmAction) {
  Device::Services::FilePicker().PickFile(
      {Device::FileType::Obj(), Device::FileType::Tavm()},
      [objAction = std::move(objAction), tavmAction = std::move(tavmAction)](bool chosen,
                                                                             const Device::PickedFile& file) {
        if (!chosen) return;
        Debug::Log(file.Name);
        const std::string extension = Upper(file.Extension);
        if (extension.ends_with("OBJ")) {
          if (objAction) objAction(file);
        } else if (extension.ends_with("TAVM")) {
          if (tavmAction) tavmAction(file);
        }
      });
}

}  // namespace Tavrin

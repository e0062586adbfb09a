#include "app/documents/MyNativeFileHandler.h"

#include <fmt/format.h>

#include "app/documents/StateSaver.h"
#include "app/documents/UIDocumentScript.h"
#include "core/ConfirmDialog.h"
#include "platform/device/AppFolders.h"
#include "platform/device/FileDelivery.h"
#include "platform/device/Files.h"
#include "platform/device/Services.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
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
  for (const Device::DeliveredFile& file : files) {
    if (!Upper(file.Name).ends_with(".TAVM")) continue;
    Debug::Log(file.Name);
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
  Arbelt::QvCommon::ConfirmDialog::ShowDialog("Save Failed", "The document could not be saved. Leave without saving?",
                                              true, [] { VornEngine::SceneManager::LoadScene("Start"); });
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

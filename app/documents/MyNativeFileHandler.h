#pragma once
// Documents other apps hand over land in the folder "save" under the next free name, and the start screen opens
// to list them. OBJ models handed over are imported, with the materials of the MTL files (and their textures) that
// came in the same batch: into the open document, or into a new one when none is open. The import picker hands a
// chosen OBJ model or document to the caller's matching action.

#include <optional>
#include <string>
#include <vector>

#include "app/editing_screen/INativeFileHandler.h"
#include "platform/device/DeliveredFile.h"
#include "platform/device/PickedFile.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/formats/MtlSource.h"

namespace Tavrin {

class MyNativeFileHandler : public VornEngine::ScriptBehaviour, public INativeFileHandler {
 public:
  static inline VornEngine::Ref<MyNativeFileHandler> Instance;

  void OpenFile(FileAction objAction, FileAction tavmAction) override;

  // The handler of files opened with the app: every document is stored; then the batch's models are imported, or
  // without models "Start" is loaded once (the editing scene saved first, so no edit is lost). A batch of neither
  // is refused with a toast, and the screen stays.
  static void OnFilesOpened(const std::vector<Device::DeliveredFile>& files);
  // Where a delivered name is stored: its last path part, inside "save", under the next free name; none when the
  // name cannot be a file name there.
  static std::optional<std::string> TargetFor(const std::string& deliveredName);
  // Forgets models still waiting for their new document (each test starts with none).
  static void ResetForTests();

 protected:
  void OnFirstFrame() override;
  // Hands the models waiting for a new document to the editing screen once it has loaded that document.
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // Imported into the open document, or kept for the new one this opens.
  static void ImportModels(std::vector<Device::PickedFile> models, Formats::MtlSource companions);
  static bool ImportIntoOpenDocument();
};

}  // namespace Tavrin

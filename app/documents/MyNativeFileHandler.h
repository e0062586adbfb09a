#pragma once
// Documents other apps hand over land in the folder "save" under the next free name, and the start screen opens
// to list them; the import picker hands a chosen OBJ model or document to the caller's matching action.

#include <optional>
#include <string>
#include <vector>

#include "app/editing_screen/INativeFileHandler.h"
#include "platform/device/DeliveredFile.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tavrin {

class MyNativeFileHandler : public VornEngine::ScriptBehaviour, public INativeFileHandler {
 public:
  static inline VornEngine::Ref<MyNativeFileHandler> Instance;

  void OpenFile(FileAction objAction, FileAction tavmAction) override;

  // The handler of files opened with the app: every document is stored, then "Start" is loaded once (the editing
  // scene saved first, so no edit is lost).
  static void OnFilesOpened(const std::vector<Device::DeliveredFile>& files);
  // Where a delivered name is stored: its last path part, inside "save", under the next free name; none when the
  // name cannot be a file name there.
  static std::optional<std::string> TargetFor(const std::string& deliveredName);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
};

}  // namespace Tavrin

#pragma once
// What the editing screen's import command asks of the file hand-over, which lives above it (app/documents).
// Resolved through IOC while the handler's component exists.

#include <functional>

#include "platform/device/PickedFile.h"

namespace Tavrin {

class INativeFileHandler {
 public:
  using FileAction = std::function<void(const Device::PickedFile& file)>;

  virtual ~INativeFileHandler() = default;

  // Shows the file picker for OBJ models and documents; a chosen OBJ goes to objAction, a document to tavmAction,
  // and a dismissal to neither.
  virtual void OpenFile(FileAction objAction, FileAction tavmAction) = 0;
};

}  // namespace Tavrin

/*
 * Builds each row once, on its first call, and returns a reference to that same object every time
 * after.
 */
#include "platform/device/FileType.h"

namespace Device {

// ---- The app's rows ----

const FileType& FileType::Tavm() {
  static const FileType type{"TAVM", "tavm", "*/*"};
  return type;
}

const FileType& FileType::Obj() {
  static const FileType type{"OBJ", "obj", "application/object"};
  return type;
}

const FileType& FileType::Mtl() {
  static const FileType type{"MTL", "mtl", "application/object"};
  return type;
}

}  // namespace Device

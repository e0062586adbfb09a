#pragma once
// A kind of file the app opens or is handed: its name, its extension (no dot) and the MIME type the platform knows it
// by. The app's rows are defined here once, so the picker and the delivery offer the same ones.

#include <string>

namespace Device {

struct FileType {
  std::string Name;
  std::string Extension;
  std::string Mime;

  bool operator==(const FileType&) const = default;

  // ---- The app's rows ----
  static const FileType& Tavm();
  static const FileType& Obj();
  static const FileType& Mtl();
};

}  // namespace Device

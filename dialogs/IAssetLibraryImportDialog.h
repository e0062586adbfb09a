#pragma once
// What the asset-library select dialog sets on the import dialog it opens, before that dialog's first frame: both
// forms of the import dialog carry it, so the select dialog finds either among the new window's components.

#include <string>

namespace Arbelt::DaRevadi {

class IAssetLibraryImportDialog {
 public:
  virtual void SetSelectedLibrary(std::string library) = 0;
  virtual void SetIsBuiltIn(bool value) = 0;

 protected:
  ~IAssetLibraryImportDialog() = default;
};

}  // namespace Arbelt::DaRevadi

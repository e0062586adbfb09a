#pragma once
// The open-file dialog as the code that opened it sees it: what to choose (a file of the extensions, or a folder)
// and where to start; the chosen path once the dialog closed with OK.

#include <optional>
#include <string>
#include <vector>

namespace Arbelt::DaRevadi {

class IOpenFileDialog {
 public:
  virtual ~IOpenFileDialog() = default;
  virtual std::optional<std::vector<std::string>> Extensions() const = 0;
  virtual void SetExtensions(std::optional<std::vector<std::string>> extensions) = 0;
  virtual std::string Path() const = 0;
  virtual bool SelectDirectory() const = 0;
  virtual void SetSelectDirectory(bool value) = 0;
  virtual std::string CurrentDir() const = 0;
  virtual void SetCurrentDir(const std::string& folder) = 0;
};

}  // namespace Arbelt::DaRevadi

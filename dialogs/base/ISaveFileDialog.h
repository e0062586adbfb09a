#pragma once
// The save-file dialog as the code that opened it sees it: set the extensions and a starting path, read the chosen
// path once the dialog closed with OK.

#include <optional>
#include <string>
#include <vector>

namespace Arbelt::DaRevadi {

class ISaveFileDialog {
 public:
  virtual ~ISaveFileDialog() = default;
  virtual std::optional<std::vector<std::string>> Extensions() const = 0;
  virtual void SetExtensions(std::optional<std::vector<std::string>> extensions) = 0;
  virtual std::string Path() const = 0;
  virtual void SetPath(const std::string& path) = 0;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// Keeps window layouts under names across runs of the application.

#include <memory>
#include <string>
#include <vector>

namespace Arbelt::UIControls {
class LayoutInfo;
}

namespace Arbelt::DaRevadi::Models {

class ILayoutStorageModel {
 public:
  virtual ~ILayoutStorageModel() = default;

  // "DefaultLayout".
  virtual std::string DefaultLayoutName() const = 0;
  virtual bool LayoutExists(const std::string& path) = 0;
  // Creates the windows the stored layout names; none when nothing usable is stored.
  virtual std::shared_ptr<UIControls::LayoutInfo> LoadLayout(const std::string& path) = 0;
  virtual void SaveLayout(const std::string& path, const std::shared_ptr<UIControls::LayoutInfo>& layout) = 0;
  virtual std::vector<std::string> GetLayouts() = 0;
  virtual void DeleteLayout(const std::string& path) = 0;
};

}  // namespace Arbelt::DaRevadi::Models

#pragma once
// Keeps named layouts as XML texts in the settings store, under prefix + "Arbelt.DaRevadi.Layout" + name, with the
// names of the saved layouts joined by ";" under the list key. An empty prefix becomes the active scene's name at
// creation, so scenes keep their layouts apart.

#include <string>
#include <vector>

#include "view_models/BaseLayoutStorageModel.h"

namespace Arbelt::DaRevadi::Models {

class PlayerPrefsLayoutStorageModel : public BaseLayoutStorageModel {
 public:
  // ---- Configuration (set before the creation step) ----
  std::string m_keyPrefix;
  // {0} is the prefix.
  std::string m_layoutsListKey = "{0}.Arbelt.DaRevadi.Layout.LayoutsList";
  std::string m_defaultLayoutName = "DefaultLayout";

  std::string DefaultLayoutName() const override { return m_defaultLayoutName; }
  bool LayoutExists(const std::string& path) override;
  // Throws when nothing or damaged text is stored under the name.
  std::shared_ptr<UIControls::LayoutInfo> LoadLayout(const std::string& path) override;
  void SaveLayout(const std::string& path, const std::shared_ptr<UIControls::LayoutInfo>& layout) override;
  std::vector<std::string> GetLayouts() override { return m_layouts; }
  void DeleteLayout(const std::string& path) override;

 protected:
  void OnCreate() override;

 private:
  std::string LayoutKey(const std::string& name) const;
  std::string ListKey() const;
  void WriteList() const;

  // The saved layouts' names, each once, in the order they were first saved.
  std::vector<std::string> m_layouts;
};

}  // namespace Arbelt::DaRevadi::Models

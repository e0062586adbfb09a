#pragma once
// The add-component list: every component type with an enabled inspector editor, by type name, narrowed by the
// filter; the picked type is added to every selected object, with the components it requires, as one undo step.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "phone_layout/MobileFilteredViewModel.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

class ComponentTypeViewModel {
 public:
  using Ptr = std::shared_ptr<ComponentTypeViewModel>;
  ComponentTypeViewModel(std::string displayName, const Reflection::TypeInfo* type)
      : m_displayName(std::move(displayName)), m_type(type) {}
  const std::string& DisplayName() const { return m_displayName; }
  const Reflection::TypeInfo* Type() const { return m_type; }

 private:
  std::string m_displayName;
  const Reflection::TypeInfo* m_type;
};

class MobileAddComponentViewModel : public MobileFilteredViewModel<ComponentTypeViewModel::Ptr> {
 public:
  using Item = ComponentTypeViewModel::Ptr;

  // ---- Bindable command ----
  // Adds the selected type; nothing without one.
  void OnAddComponent();
  void AddComponent(const Reflection::TypeInfo& type);

  // ---- Data source (flat) ----
  UIControls::HierarchicalDataFlags GetFlags() override { return UIControls::HierarchicalDataFlags::None; }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const Item&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  std::optional<std::vector<Item>> GetChildren(const Item& parent) override;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override { BindData(); }

 private:
  std::vector<Item> m_cache;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// One node of a project's tree: a plain ProjectItem is a folder, every asset is an instance of a subclass. The
// identifier lives in m_itemID or m_ItemGUID, whichever scheme the store uses; Parent is a back reference, the root
// owns the tree through Children.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

class ProjectItem {
 public:
  // Items of every class are handed to the record model under this type.
  using DispatchRoot = ProjectItem;

  ProjectItem() = default;
  explicit ProjectItem(std::optional<std::string> name) : m_name(std::move(name)) {}
  // Defined out of line so every item class shares one virtual table and one type identity across libraries.
  virtual ~ProjectItem();

  std::int64_t m_itemID = 0;
  Formats::Guid m_ItemGUID;
  std::optional<std::string> m_name;
  std::optional<std::string> Ext;
  std::weak_ptr<ProjectItem> Parent;
  std::optional<std::vector<std::shared_ptr<ProjectItem>>> Children;
};

}  // namespace Arbelt::QvSL

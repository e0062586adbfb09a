#pragma once
// The task-form storage's own identifier members, as the steps both store forms share ask for them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project_store/IStorageAsync.h"
#include "project_store/SaveSteps.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class StorageItems final : public ItemIdentifiers<TID> {
 public:
  explicit StorageItems(IStorageAsync<TID>& storage) : m_storage(storage) {}
  TID GetID(const ProjectItem::Ptr& item) override { return m_storage.GetID(item); }
  ProjectItem::Ptr CreateAssetItem(TID id, Formats::Guid typeGuid, std::string name, std::string ext) override {
    return m_storage.CreateAssetItem(id, typeGuid, std::move(name), std::move(ext), nullptr);
  }
  std::optional<std::vector<TID>> GetEmbeddedIDs(const ProjectItem::Ptr& item) override {
    return m_storage.GetEmbeddedIDs(item);
  }
  void SetEmbeddedIDs(const ProjectItem::Ptr& item, std::vector<TID> ids) override {
    m_storage.SetEmbeddedIDs(item, std::move(ids));
  }
  void SetDependencyIDs(const ProjectItem::Ptr& item, std::vector<TID> ids) override {
    m_storage.SetDependencyIDs(item, std::move(ids));
  }
  std::optional<std::vector<TID>> GetDependencyIDs(const ProjectItem::Ptr& item) override {
    return m_storage.GetDependencyIDs(item);
  }

 private:
  IStorageAsync<TID>& m_storage;
};

}  // namespace Arbelt::QvSL

#pragma once
// A storage that keeps what it is given in memory and answers every call at once, so that a benchmark of the store's
// save and load roads measures the roads and not the disk. Items are written under their folder paths and given
// back, as fresh copies, as the tree of the next open; records are given back by item identifier. The identifier
// members are the file-system storage's own; the members no road of the benchmarks calls throw.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "project_store/FileSystemStorageAsync.h"
#include "project_store/IStorageAsync.h"

namespace Arbelt::QvSL::Bench {

// 64-bit identifiers, as the store the benchmarks measure has them.
class InstantStorage final : public IStorageAsync<std::int64_t> {
 public:
  using TID = std::int64_t;
  template <class T>
  using Task = VornEngine::Task<T>;

  // How many items and records the saves handed over, and how many records the loads gave back.
  std::size_t saved = 0;
  std::size_t loaded = 0;

  std::shared_ptr<AssetItem<TID>> CreateAssetItem(TID id, Formats::Guid typeGuid, std::string name, std::string ext,
                                                  ItemPtr parent) override {
    return m_ids.CreateAssetItem(std::move(id), typeGuid, std::move(name), std::move(ext), std::move(parent));
  }
  TID GetID(const ItemPtr& item) override { return m_ids.GetID(item); }
  void SetID(const ItemPtr& item, TID id) override { m_ids.SetID(item, std::move(id)); }
  std::optional<std::vector<TID>> GetDependencyIDs(const ItemPtr& item) override { return m_ids.GetDependencyIDs(item); }
  void SetDependencyIDs(const ItemPtr& item, std::optional<std::vector<TID>> ids) override {
    m_ids.SetDependencyIDs(item, std::move(ids));
  }
  std::optional<std::vector<TID>> GetEmbeddedIDs(const ItemPtr& item) override { return m_ids.GetEmbeddedIDs(item); }
  void SetEmbeddedIDs(const ItemPtr& item, std::optional<std::vector<TID>> ids) override {
    m_ids.SetEmbeddedIDs(item, std::move(ids));
  }

  Task<std::pair<InfoPtr, std::vector<BundlePtr>>> GetOrCreateProjectAsync(std::string project, Token) override {
    m_info->Name = std::move(project);
    return Task<std::pair<InfoPtr, std::vector<BundlePtr>>>::FromResult({m_info, {}});
  }
  Task<ItemPtr> GetProjectTreeAsync(std::string, Token) override {
    auto root = std::make_shared<ProjectItem>(std::string(StoragePaths::AssetsRootFolder));
    const std::string prefix = "/" + std::string(StoragePaths::AssetsRootFolder);
    for (const auto& [folder, item] : m_items) {
      auto copy = std::make_shared<AssetItem<TID>>(dynamic_cast<const AssetItem<TID>&>(*item));
      copy->Parent.reset();
      ItemPtr parent = folder == prefix ? root : root->GetOrCreateFolder(folder.substr(prefix.size() + 1));
      parent->AddChild(copy);
    }
    return Task<ItemPtr>::FromResult(root);
  }
  Task<void> SaveAsync(std::string, Paths folders, ProjectItems items, Records records, InfoPtr info, bool,
                       Token) override {
    for (std::size_t i = 0; i < items.size(); ++i) {
      m_items.emplace_back(folders[i], items[i]);
      m_records[GetID(items[i])] = records[i];
    }
    m_info = std::move(info);
    saved += items.size();
    return Task<void>::CompletedTask();
  }
  Task<Records> LoadAsync(std::string, ProjectItems items, std::vector<const Reflection::TypeInfo*>,
                          Token) override {
    Records records;
    records.reserve(items.size());
    for (const ItemPtr& item : items) records.push_back(m_records.at(GetID(item)));
    loaded += records.size();
    return Task<Records>::FromResult(std::move(records));
  }

  Task<std::string> GetRootPathAsync() override { Unused(); }
  Task<void> SetRootPathAsync(std::string) override { Unused(); }
  Task<std::vector<InfoPtr>> GetProjectsAsync(Token) override { Unused(); }
  Task<InfoPtr> CreateProjectAsync(std::string, Token) override { Unused(); }
  Task<void> CopyProjectAsync(std::string, std::string, Token) override { Unused(); }
  Task<void> ExportProjectAsync(std::string, std::string, Token) override { Unused(); }
  Task<void> ImportProjectAsync(std::string, std::string, Token) override { Unused(); }
  Task<void> DeleteProjectAsync(std::string, Token) override { Unused(); }
  Task<Previews> GetPreviewsAsync(std::string, Paths, Token) override { Unused(); }
  Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string, Paths, Token) override { Unused(); }
  Task<std::vector<Previews>> GetPreviewsPerFolderAsync(std::string, Paths, std::string, Token) override { Unused(); }
  Task<void> SaveAsync(std::string, BundlePtr, InfoPtr, Token) override { Unused(); }
  Task<BundlePtr> LoadAsync(std::string, std::string, Token) override { Unused(); }
  Task<void> MoveAsync(std::string, Paths, Paths, std::string, Token) override { Unused(); }
  Task<void> DeleteAsync(std::string, Paths, Token) override { Unused(); }
  Task<void> RenameAsync(std::string, Paths, Paths, Paths, Token) override { Unused(); }
  Task<void> CreateFoldersAsync(std::string, Paths, Paths, Token) override { Unused(); }
  Task<Record> GetValueAsync(std::string, std::string, const Reflection::TypeInfo*, Token) override { Unused(); }
  Task<Records> GetValuesAsync(std::string, std::string, const Reflection::TypeInfo*, Token) override { Unused(); }
  Task<void> SetValueAsync(std::string, std::string, Record, Token) override { Unused(); }
  Task<void> DeleteValueAsync(std::string, std::string, Token) override { Unused(); }

 private:
  [[noreturn]] static void Unused() {
    throw VornEngine::NotSupportedException("The benchmarks' storage keeps items and records only.");
  }

  FileSystemStorageAsync<TID> m_ids;
  InfoPtr m_info = std::make_shared<ProjectInfo>();
  std::vector<std::pair<std::string, ItemPtr>> m_items;
  std::map<TID, Record> m_records;
};

}  // namespace Arbelt::QvSL::Bench

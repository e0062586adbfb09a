#pragma once
// A stand-in for the project store's service in tests: every event exists and can be raised; every operation fails
// with NotSupportedException until a test overrides it. The state facet keeps what a test sets (a project counts as
// open unless a test says otherwise, so start-up opens stay away); loads run the test's hook; the utilities answer
// IsScene and ToGuid from the test's sets, ToType from its map, ToProjectItem, FromProjectItem,
// GetProjectItemsDependentOn and GetExt from its maps, GetUniquePath from its hook, and fail otherwise; CreateAssetItem
// makes a plain asset item, InstanceIDToPersistentID boxes the instance id and SetPersistentID sets it; the lock is
// a real one; listing, creating, deleting and opening projects run the test's hooks (creations, deletions and opens
// recorded); stored values live in its values map. IsStatic answers from the test's set, GetUniqueName by the editor
// core's rule, ToPersistentID by the item's identifier (an object's by its stored item's); folder creation, moves,
// duplicates, saves of new assets, renames, deletions and asset queries run the test's hooks, and so do the library
// and bundle lists, the import tree's load and the import; the import trees released are recorded.

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PathHelper.h"
#include "platform/engine/AsyncLock.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "project_store/AssetItem.h"
#include "project_store/Error.h"
#include "project_store/IProjectAsync.h"
#include "project_store/StorageException.h"

namespace Tavrin::Testing {

class ProjectAsyncDouble : public Arbelt::QvSL::IProjectAsync,
                           public Arbelt::QvSL::IProjectEvents,
                           public Arbelt::QvSL::IProjectState {
 public:
  template <class P = void>
  using Event = Arbelt::QvSL::ProjectEvent<P>;
  using Items = Arbelt::QvSL::ProjectItems;
  using Objects = Arbelt::QvSL::VornObjects;
  using InfoPtr = std::shared_ptr<Arbelt::QvSL::ProjectInfo>;
  template <class R = void>
  using Task = VornEngine::Task<R>;

  template <class R = void>
  static std::exception_ptr StorageFailure(std::int32_t code) {
    return std::make_exception_ptr(Arbelt::QvSL::StorageException(code, "Stored value failed in this test."));
  }
  template <class R = void>
  static Task<R> NotSupported() {
    return Task<R>::FromException(std::make_exception_ptr(VornEngine::NotSupportedException("Not in this test.")));
  }

  // ---- Facets ----
  IProjectEvents& Events() override { return *this; }
  Arbelt::QvSL::IProjectState& State() override { return *this; }
  Arbelt::QvSL::IProjectUtils& Utils() override { return m_utils; }
  Arbelt::QvSL::IProjectAsyncSafe& Safe() override { return *this; }
  Task<Arbelt::QvCommon::LockReleaser> LockAsync(Token ct) override { return lock.LockAsync(ct); }

  // ---- State ----
  bool IsOpened() override { return opened; }
  std::shared_ptr<Arbelt::QvSL::ProjectInfo> ProjectInfo() override { return projectInfo; }
  std::shared_ptr<Arbelt::QvSL::ProjectItem> RootFolder() override { return rootFolder; }
  std::shared_ptr<Arbelt::QvSL::ProjectItem> LoadedScene() override { return loadedScene; }
  void SetLoadedScene(std::shared_ptr<Arbelt::QvSL::ProjectItem> item) override { loadedScene = std::move(item); }

  bool opened = true;
  // The open project's tree, none unless a test sets one.
  std::shared_ptr<Arbelt::QvSL::ProjectItem> rootFolder;
  // The open project's record (its Name), none unless a test sets one.
  std::shared_ptr<Arbelt::QvSL::ProjectInfo> projectInfo;
  // The stored values by key; a key without one fails as the store does (StorageException, E_NotFound), and a key
  // in valueFailures fails with that error code, reading and writing alike. valueWrites counts the writes made.
  std::map<std::string, Reflection::Value> values;
  std::map<std::string, std::int32_t> valueFailures;
  int valueWrites = 0;
  std::shared_ptr<Arbelt::QvSL::ProjectItem> loadedScene;
  // What IsScene and ToGuid answer: these items are scenes; these types have identifiers.
  std::set<std::shared_ptr<Arbelt::QvSL::ProjectItem>> scenes;
  std::set<const Reflection::TypeInfo*> knownTypes;
  // Fixed identifiers for these types (ToGuid answers them first), so items can be given a type's identifier.
  std::map<const Reflection::TypeInfo*, Formats::Guid> typeGuids;
  // What IsVornObject answers: these items hold engine objects.
  std::set<std::shared_ptr<Arbelt::QvSL::ProjectItem>> vornObjects;
  // The stored objects' items (ToProjectItem; FromProjectItem reads it backwards) and, per item, the items that
  // depend on it (GetProjectItemsDependentOn, in the order asked, no item twice).
  std::map<VornEngine::Object*, std::shared_ptr<Arbelt::QvSL::ProjectItem>> objectItems;
  std::map<std::shared_ptr<Arbelt::QvSL::ProjectItem>, Items> dependents;
  VornEngine::AsyncLock lock;
  // What ToType answers per item (others fail), and what a load does (unset: it fails with NotSupportedException).
  // A load may hand out a task completed later, or a failed one.
  std::map<std::shared_ptr<Arbelt::QvSL::ProjectItem>, const Reflection::TypeInfo*> itemTypes;
  std::function<Task<Objects>(const Items&)> load;
  // Writing objects over existing items.
  std::function<Task<>(const Items&)> save;
  // What reading the stored previews does (unset: it fails with NotSupportedException); the reads are counted.
  std::function<Task<std::vector<Arbelt::QvSL::PreviewBytes>>(const Items&)> previews;
  int previewReads = 0;
  // The opens asked for (name), and what an open does; unset: it fails with NotSupportedException.
  std::vector<std::string> openRequests;
  std::function<Task<InfoPtr>(const std::string&, Arbelt::QvSL::OpenProjectFlags)> openProject;
  // What listing, creating and deleting projects do (unset: they fail with NotSupportedException); the creations
  // and deletions asked for (name) are recorded.
  std::function<Task<std::vector<InfoPtr>>()> getProjects;
  std::function<Task<InfoPtr>(const std::string&)> createProject;
  std::function<Task<>(const std::string&)> deleteProject;
  std::vector<std::string> createRequests;
  std::vector<std::string> deleteRequests;
  // IsStatic answers from this set.
  std::set<std::shared_ptr<Arbelt::QvSL::ProjectItem>> staticItems;
  // What folder creation, moves and duplicates do (unset: they fail with NotSupportedException); each may hand out
  // a task completed later, or a failed one. The calls are counted.
  std::function<Task<Items>(const Items& parents, const std::vector<std::string>& names)> createFolders;
  std::function<Task<>(const Items& items, const ItemPtr& target)> move;
  std::function<Task<Items>(const Items& items)> duplicate;
  // What a save of new assets into folders does (unset: it fails with NotSupportedException).
  std::function<Task<Items>(const Items& folders, const Objects& objects)> saveNew;
  // What renames and asset queries do (unset: they fail with NotSupportedException).
  std::function<Task<>(const Items& items, const std::vector<std::string>& names)> rename;
  // What deleting assets does (unset: it fails with NotSupportedException).
  std::function<Task<>(const Items& items)> deleteItems;
  std::function<Task<Items>(const Items& folders, const std::string& pattern)> assetItems;
  // What GetExt answers per type (others fail), and what GetUniquePath does (unset: it fails).
  std::map<const Reflection::TypeInfo*, std::string> typeExts;
  std::function<std::string(const std::string& path, const std::shared_ptr<Arbelt::QvSL::ProjectItem>& folder)> uniquePath;
  // What listing the built-in libraries and the bundles, loading an import tree and importing do (unset: they fail
  // with NotSupportedException); each import tree released is recorded, once per call.
  std::function<Task<std::vector<std::string>>()> staticLibraries;
  std::function<Task<std::vector<std::string>>()> assetBundles;
  std::function<Task<ItemPtr>(const std::string& library, bool isBuiltIn)> loadImportItems;
  std::function<Task<Items>(const Items& items)> import;
  Items releasedImportTrees;
  int createFolderCalls = 0;
  int moveCalls = 0;
  int duplicateCalls = 0;

  // ---- Operations ----
  Task<std::vector<InfoPtr>> GetProjectsAsync(Token) override {
    return getProjects ? getProjects() : NotSupported<std::vector<InfoPtr>>();
  }
  Task<InfoPtr> CreateProjectAsync(std::string name, Token) override {
    createRequests.push_back(name);
    return createProject ? createProject(name) : NotSupported<InfoPtr>();
  }
  Task<> CopyProjectAsync(std::string, std::string, Token) override { return NotSupported(); }
  Task<> DeleteProjectAsync(std::string name, Token) override {
    deleteRequests.push_back(name);
    return deleteProject ? deleteProject(name) : NotSupported();
  }
  Task<> ExportProjectAsync(std::string, std::string, Token) override { return NotSupported(); }
  Task<> ImportProjectAsync(std::string, std::string, bool, Token) override { return NotSupported(); }
  Task<InfoPtr> OpenProjectAsync(std::string name, Arbelt::QvSL::OpenProjectFlags flags, Token) override {
    openRequests.push_back(name);
    return openProject ? openProject(name, flags) : NotSupported<InfoPtr>();
  }
  Task<> CloseProjectAsync(Token) override { return NotSupported(); }
  Task<std::vector<Arbelt::QvSL::PreviewBytes>> GetPreviewsAsync(Items items, Token) override {
    ++previewReads;
    return previews ? previews(items) : NotSupported<std::vector<Arbelt::QvSL::PreviewBytes>>();
  }
  Task<Items> GetAssetItemsAsync(Items folders, std::string pattern, Token) override {
    return assetItems ? assetItems(folders, pattern) : NotSupported<Items>();
  }
  Task<Objects> GetDependenciesAsync(VornEngine::Object*, bool, Token) override { return NotSupported<Objects>(); }
  Task<> SaveAsync(Items, Objects, bool, Token) override { return NotSupported(); }
  Task<> SaveAsync(Items items, Objects, Token) override { return save ? save(items) : NotSupported(); }
  Task<Items> SaveAsync(Items folders, std::vector<Arbelt::QvSL::PreviewBytes>, Objects objects,
                        std::optional<std::vector<std::string>>, bool, Token) override {
    return saveNew ? saveNew(folders, objects) : NotSupported<Items>();
  }
  Task<> SavePreviewsAsync(Items, Token) override { return NotSupported(); }
  Task<Objects> LoadAsync(Items items, Token) override { return load ? load(items) : NotSupported<Objects>(); }
  Task<> UnloadAsync(Items, Token) override { return NotSupported(); }
  Task<> UnloadAllAsync(Token) override { return NotSupported(); }
  Task<Items> DuplicateAsync(Items items, Token) override {
    ++duplicateCalls;
    return duplicate ? duplicate(items) : NotSupported<Items>();
  }
  Task<ItemPtr> LoadImportItemsAsync(std::string library, bool isBuiltIn, Token) override {
    return loadImportItems ? loadImportItems(library, isBuiltIn) : NotSupported<ItemPtr>();
  }
  void UnloadImportItems(ItemPtr root) override { releasedImportTrees.push_back(std::move(root)); }
  Task<Items> ImportAsync(Items items, Token) override { return import ? import(items) : NotSupported<Items>(); }
  Task<Items> CreatePrefabsAsync(Items, std::vector<VornEngine::Ref<VornEngine::SceneObject>>, bool, PreviewMaker,
                                 Token) override {
    return NotSupported<Items>();
  }
  Task<Items> CreateFoldersAsync(Items parents, std::vector<std::string> names, Token) override {
    ++createFolderCalls;
    return createFolders ? createFolders(parents, names) : NotSupported<Items>();
  }
  Task<> RenameAsync(Items items, std::vector<std::string> names, Token) override {
    return rename ? rename(items, names) : NotSupported();
  }
  Task<> MoveAsync(Items items, ItemPtr target, Token) override {
    ++moveCalls;
    return move ? move(items, target) : NotSupported();
  }
  Task<> DeleteAsync(Items items, Token) override { return deleteItems ? deleteItems(items) : NotSupported(); }
  Task<std::vector<std::string>> GetAssetBundlesAsync(Token) override {
    return assetBundles ? assetBundles() : NotSupported<std::vector<std::string>>();
  }
  Task<std::vector<std::string>> GetStaticAssetLibrariesAsync(Token) override {
    return staticLibraries ? staticLibraries() : NotSupported<std::vector<std::string>>();
  }
  Task<std::vector<Reflection::Value>> GetValuesAsync(std::string, const Reflection::TypeInfo*, Token) override {
    return NotSupported<std::vector<Reflection::Value>>();
  }
  Task<Reflection::Value> GetValueAsync(std::string key, const Reflection::TypeInfo*, Token) override {
    if (auto failure = valueFailures.find(key); failure != valueFailures.end())
      return Task<Reflection::Value>::FromException(StorageFailure(failure->second));
    auto found = values.find(key);
    if (found == values.end())
      return Task<Reflection::Value>::FromException(StorageFailure(Arbelt::QvSL::Error::E_NotFound));
    return Task<Reflection::Value>::FromResult(found->second);
  }
  Task<> SetValueAsync(std::string key, const Reflection::TypeInfo*, Reflection::Value value, Token) override {
    if (auto failure = valueFailures.find(key); failure != valueFailures.end())
      return Task<>::FromException(StorageFailure(failure->second));
    values[key] = std::move(value);
    ++valueWrites;
    return Task<>::CompletedTask();
  }
  Task<> DeleteValueAsync(std::string, const Reflection::TypeInfo*, Token) override { return NotSupported(); }

  // ---- Events ----
  Arbelt::QvSL::IProjectAsync* Project() override { return this; }
  Event<>& Locked() override { return m_locked; }
  Event<>& Released() override { return m_released; }
  Event<std::vector<InfoPtr>>& GetProjectsCompleted() override { return m_getProjects; }
  Event<InfoPtr>& CreateProjectCompleted() override { return m_createProject; }
  Event<Arbelt::QvSL::TwoNames>& CopyProjectCompleted() override { return m_copyProject; }
  Event<std::string>& DeleteProjectCompleted() override { return m_deleteProject; }
  Event<Arbelt::QvSL::TwoNames>& ExportProjectCompleted() override { return m_exportProject; }
  Event<Arbelt::QvSL::TwoNames>& ImportProjectCompleted() override { return m_importProject; }
  Event<InfoPtr>& OpenProjectCompleted() override { return m_openProject; }
  Event<std::string>& CloseProjectCompleted() override { return m_closeProject; }
  Event<std::vector<Arbelt::QvSL::SavedObject>>& BeginSave() override { return m_beginSave; }
  Event<std::pair<Items, bool>>& SaveCompleted() override { return m_save; }
  Event<Items>& BeginLoad() override { return m_beginLoad; }
  Event<std::pair<Items, Objects>>& LoadCompleted() override { return m_load; }
  Event<Items>& UnloadCompleted() override { return m_unload; }
  Event<>& UnloadAllCompleted() override { return m_unloadAll; }
  Event<std::pair<Items, Items>>& DuplicateCompleted() override { return m_duplicate; }
  Event<Items>& CreatePrefabsCompleted() override { return m_createPrefabs; }
  Event<Items>& CreateFoldersCompleted() override { return m_createFolders; }
  Event<std::pair<Items, Items>>& MoveCompleted() override { return m_move; }
  Event<Items>& RenameCompleted() override { return m_rename; }
  Event<Items>& DeleteCompleted() override { return m_delete; }
  Event<Items>& ImportCompleted() override { return m_import; }

 private:
  // The utilities a test can answer from the sets above.
  class UtilsDouble final : public Arbelt::QvSL::IProjectUtils {
   public:
    explicit UtilsDouble(ProjectAsyncDouble& owner) : m_owner(owner) {}
    Arbelt::QvSL::IProjectAsync* Project() override { return &m_owner; }
    bool IsScene(const ItemPtr& item) override { return m_owner.scenes.count(item) > 0; }
    Formats::Guid ToGuid(const Reflection::TypeInfo* type) override {
      // A fixed identifier, else a non-empty one for a known type; the empty one for the rest.
      if (auto fixed = m_owner.typeGuids.find(type); fixed != m_owner.typeGuids.end()) return fixed->second;
      return m_owner.knownTypes.count(type) ? Formats::Guid::NewGuid() : Formats::Guid();
    }
    bool IsStatic(const ItemPtr& item) override { return m_owner.staticItems.count(item) > 0; }
    bool IsVornObject(const ItemPtr& item) override { return m_owner.vornObjects.count(item) > 0; }
    const Reflection::TypeInfo* ToType(const ItemPtr& item) override {
      auto found = m_owner.itemTypes.find(item);
      if (found == m_owner.itemTypes.end()) throw Unsupported();
      return found->second;
    }
    Reflection::Value InstanceIDToPersistentID(VornEngine::Object* object) override {
      return Reflection::Value(static_cast<std::int64_t>(object->InstanceId()));
    }
    // An item's own identifier; an object's is its stored item's (none for an object the store does not hold).
    Reflection::Value ToPersistentID(VornEngine::Object* object) override {
      ItemPtr item = ToProjectItem(object);
      return item ? ToPersistentID(item) : Reflection::Value();
    }
    Reflection::Value ToPersistentID(const ItemPtr& item) override {
      return item ? Reflection::Value(item->ItemID()) : Reflection::Value();
    }
    void SetPersistentID(const ItemPtr& item, Reflection::Value id) override { item->SetItemID(id.Get<std::int64_t>()); }
    ItemPtr CreateAssetItem(Formats::Guid typeGuid, std::string name, std::string ext, ItemPtr parent) override {
      auto item = std::make_shared<Arbelt::QvSL::AssetItem<std::int64_t>>();
      item->SetTypeGuid(typeGuid);
      item->SetName(std::move(name));
      item->Ext = std::move(ext);
      return parent ? parent->AddChild(item) : item;
    }
    ItemPtr ToProjectItem(VornEngine::Object* object) override {
      auto found = m_owner.objectItems.find(object);
      return found == m_owner.objectItems.end() ? nullptr : found->second;
    }
    Reflection::Value FromProjectItem(const ItemPtr& item, const Reflection::TypeInfo&) override {
      for (const auto& [object, stored] : m_owner.objectItems) {
        if (stored == item) return Reflection::Value(object);
      }
      return {};
    }
    Reflection::Value FromPersistentID(Reflection::Value, const Reflection::TypeInfo&) override { throw Unsupported(); }
    Items GetProjectItemsDependentOn(Items items) override {
      Items result;
      for (const auto& item : items) {
        auto found = m_owner.dependents.find(item);
        if (found == m_owner.dependents.end()) continue;
        for (const auto& dependent : found->second) {
          if (std::find(result.begin(), result.end(), dependent) == result.end()) result.push_back(dependent);
        }
      }
      return result;
    }
    Objects FindDeepDependencies(VornEngine::Object*) override { throw Unsupported(); }
    Task<Objects> FindDeepDependenciesAsync(VornEngine::Object*, Token) override { return NotSupported<Objects>(); }
    std::string GetExt(VornEngine::Object*) override { throw Unsupported(); }
    std::string GetExt(const Reflection::TypeInfo* type) override {
      auto found = m_owner.typeExts.find(type);
      if (found == m_owner.typeExts.end()) throw Unsupported();
      return found->second;
    }
    std::string GetUniqueName(std::string name, std::vector<std::string> names) override {
      return Arbelt::QvCommon::PathHelper::GetUniqueName(name, names);
    }
    std::string GetUniqueName(std::string, const Reflection::TypeInfo*, ItemPtr, bool) override { throw Unsupported(); }
    std::string GetUniqueName(std::string, std::string, ItemPtr, bool) override { throw Unsupported(); }
    std::string GetUniquePath(std::string path, const Reflection::TypeInfo*, ItemPtr folder, bool) override {
      if (!m_owner.uniquePath) throw Unsupported();
      return m_owner.uniquePath(path, folder);
    }

   private:
    static VornEngine::NotSupportedException Unsupported() { return VornEngine::NotSupportedException("Not in this test."); }
    ProjectAsyncDouble& m_owner;
  };

  UtilsDouble m_utils{*this};
  Event<> m_locked, m_released, m_unloadAll;
  Event<std::vector<InfoPtr>> m_getProjects;
  Event<InfoPtr> m_createProject, m_openProject;
  Event<Arbelt::QvSL::TwoNames> m_copyProject, m_exportProject, m_importProject;
  Event<std::string> m_deleteProject, m_closeProject;
  Event<std::vector<Arbelt::QvSL::SavedObject>> m_beginSave;
  Event<std::pair<Items, bool>> m_save;
  Event<std::pair<Items, Objects>> m_load;
  Event<std::pair<Items, Items>> m_duplicate, m_move;
  Event<Items> m_beginLoad, m_unload, m_createPrefabs, m_createFolders, m_rename, m_delete, m_import;
};

}  // namespace Tavrin::Testing

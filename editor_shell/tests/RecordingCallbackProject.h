#pragma once
// A callback-style store for the shell's callback commands: it knows the objects a test maps to asset items, keeps
// each save's callback for the test to answer, answers loads (the failing ones with nothing) and preview saves at
// once, and records what it was asked. The members the shell's commands never call throw.

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "project_store/IProject.h"

namespace Arbelt::QvCommon::Testing {

// The data members are public and unguarded, since the test itself sets and reads them. Nothing
// here locks, so calls and checks must not overlap on different threads.
class RecordingCallbackProject : public QvSL::IProject {
 public:
  using Error = QvSL::Error;
  using ProjectItems = QvSL::ProjectItems;
  using VornObjects = QvSL::VornObjects;
  template <class T1 = void, class T2 = void>
  using ProjectEventHandler = QvSL::ProjectEventHandler<T1, T2>;
  using PreviewBytes = QvSL::PreviewBytes;
  using OpenProjectFlags = QvSL::OpenProjectFlags;
  template <class T = void>
  using Preview = QvSL::Preview<T>;

  // ---- What the shell's callback commands use ----
  AssetItemPtr ToAssetItem(VornEngine::Object* object) override {
    // The lookup uses find rather than operator[], which would add an entry with an empty item for
    // each unknown object, and Load later scans this same map. An object that was never mapped
    // gives a null item.
    auto found = objectItems.find(object);
    return found == objectItems.end() ? nullptr : found->second;
  }
  bool IsScene(const ItemPtr& item) override { return scenes.contains(item); }
  ProjectItems GetDependantAssetItems(ProjectItems assetItems) override {
    ProjectItems result;
    // Only direct dependents are gathered, in the order of the input, and repeats stay in. With A
    // mapped to X and Y, and B mapped to Y, asking for A and B gives X, Y, Y. Items without an
    // entry add nothing.
    for (const auto& item : assetItems) {
      auto found = dependents.find(item);
      if (found != dependents.end()) result.insert(result.end(), found->second.begin(), found->second.end());
    }
    return result;
  }
  // The ID is the item's own ItemID wrapped in a Value, so the item must not be null. Only this
  // overload works; the ones taking an object or a preview throw.
  Reflection::Value ToPersistentID(const ItemPtr& item) override { return Reflection::Value(item->ItemID()); }
  void SetPersistentID(const std::shared_ptr<Preview<>>& preview, Reflection::Value id) override {
    // The value is read back as a 64-bit integer and really written to the preview, so code that
    // later reads preview->ItemID sees it. The list then keeps the IDs in call order.
    preview->ItemID = id.Get<std::int64_t>();
    previewIDs.push_back(preview->ItemID);
  }
  Handle<ProjectItems> Save(ProjectItems assetItems, VornObjects objects,
                            ProjectEventHandler<ProjectItems> callback) override {
    // The callback is stored and not run, so the command stays in its saving state until
    // AnswerSave is called.
    saves.push_back(SaveCall{assetItems, objects, std::move(callback)});
    // This operation is a new object that is not kept in the SaveCall. AnswerSave reports through
    // the callback alone and never touches it.
    return std::make_shared<QvSL::ProjectAsyncOperation<ProjectItems>>();
  }
  Handle<VornObjects> Load(ProjectItems assetItems, ProjectEventHandler<VornObjects> callback) override {
    // Recorded before the callback runs, so the call is already listed if the callback checks it
    // or starts further work.
    loads.push_back(assetItems);
    VornObjects loaded;
    for (const auto& item : assetItems) {
      VornEngine::Object* object = nullptr;
      for (const auto& [stored, storedItem] : objectItems) {
        // The map is keyed by object, so finding an item means scanning it all. There is no early
        // exit: if two objects map to the same item, the later one in key order is returned.
        if (storedItem == item && !failingLoads.contains(item)) object = stored;
      }
      loaded.emplace_back(object);
    }
    // loadError is handed over as it stands, next to the full list. It is independent of
    // failingLoads: a failing item only leaves a null in its slot and sets no error.
    callback(loadError, loaded);
    return std::make_shared<QvSL::ProjectAsyncOperation<VornObjects>>();
  }
  Handle<ProjectItems> SavePreview(ProjectItems assetItems, ProjectEventHandler<ProjectItems> callback) override {
    previewSaves.push_back(assetItems);
    // Preview saves always report success with the items unchanged, and the callback has finished
    // before the caller receives the returned operation.
    callback(Error::NoError(), assetItems);
    return std::make_shared<QvSL::ProjectAsyncOperation<ProjectItems>>();
  }

  // Answers the oldest save not answered yet: with its items on success, with none on an error.
  void AnswerSave(const Error& error) {
    // With two saves queued, the first call answers saves[0] and the second saves[1]; with none
    // left, at throws std::out_of_range. The count has already moved on when the callback runs.
    SaveCall& save = saves.at(answered++);
    save.callback(error, error.HasError() ? ProjectItems{} : save.items);
  }

  // One recorded call. It stays in the list after it is answered, so a test can still check its
  // items and objects.
  struct SaveCall {
    ProjectItems items;
    VornObjects objects;
    ProjectEventHandler<ProjectItems> callback;
  };
  std::vector<SaveCall> saves;
  // The index of the next save to answer; saves.size() minus this is the number still pending.
  std::size_t answered = 0;
  // The keys are plain pointers that this class does not own, and Load hands them back to the
  // command.
  std::map<VornEngine::Object*, AssetItemPtr> objectItems;
  std::map<ItemPtr, ProjectItems> dependents;
  std::set<ItemPtr> scenes, failingLoads;
  Error loadError;
  // One entry per call, not per item: loading three items together adds a single list of three.
  std::vector<ProjectItems> loads, previewSaves;
  std::vector<std::int64_t> previewIDs;

  // ---- The rest ----
  Callbacks<>& NewSceneCreating() override { Unused(); }
  // These bodies need no return statement, even where a reference is due, because Unused never
  // returns.
  Callbacks<>& NewSceneCreated() override { Unused(); }
  Callbacks<const InfoPtr&>& CreateProjectCompleted() override { Unused(); }
  Callbacks<const InfoPtr&>& OpenProjectCompleted() override { Unused(); }
  Callbacks<const std::string&>& CopyProjectCompleted() override { Unused(); }
  Callbacks<const std::string&>& ExportProjectCompleted() override { Unused(); }
  Callbacks<const std::string&>& ImportProjectCompleted() override { Unused(); }
  Callbacks<const std::string&>& DeleteProjectCompleted() override { Unused(); }
  Callbacks<const std::vector<InfoPtr>&>& ListProjectsCompleted() override { Unused(); }
  Callbacks<>& CloseProjectCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& GetAssetItemsCompleted() override { Unused(); }
  Callbacks<const VornObjects&>& BeginSave() override { Unused(); }
  Callbacks<const ProjectItems&, bool>& SaveCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& BeginLoad() override { Unused(); }
  Callbacks<const ProjectItems&, const VornObjects&>& LoadCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& DuplicateCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& DuplicateItemsCompleted() override { Unused(); }
  Callbacks<>& UnloadCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& ImportCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& BeforeDeleteCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& DeleteCompleted() override { Unused(); }
  Callbacks<const ProjectItems&, const ProjectItems&>& MoveCompleted() override { Unused(); }
  Callbacks<const ItemPtr&>& RenameCompleted() override { Unused(); }
  Callbacks<const ProjectItems&>& CreateCompleted() override { Unused(); }
  bool IsBusy() override { Unused(); }
  bool IsOpened() override { Unused(); }
  InfoPtr ProjectInfo() override { Unused(); }
  ItemPtr Root() override { Unused(); }
  AssetItemPtr LoadedScene() override { Unused(); }
  void SetLoadedScene(AssetItemPtr) override { Unused(); }
  VornObjects LoadedAssetBundles() override { Unused(); }
  bool IsStatic(const ItemPtr&) override { Unused(); }
  const Reflection::TypeInfo* ToType(const AssetItemPtr&) override { Unused(); }
  Formats::Guid ToGuid(const Reflection::TypeInfo*) override { Unused(); }
  Reflection::Value ToPersistentID(VornEngine::Object*) override { Unused(); }
  // Setting an ID on an item throws, while the overload for previews above records it.
  void SetPersistentID(const ItemPtr&, Reflection::Value) override { Unused(); }
  Reflection::Value ToPersistentID(const std::shared_ptr<Preview<>>&) override { Unused(); }
  Reflection::Value FromPersistentID(Reflection::Value, const Reflection::TypeInfo&) override { Unused(); }
  Reflection::Value FromPersistentID(const ItemPtr&, const Reflection::TypeInfo&) override { Unused(); }
  std::int64_t ToID(VornEngine::Object*) override { Unused(); }
  Reflection::Value FromID(std::int64_t, const Reflection::TypeInfo&) override { Unused(); }
  VornObjects FindDeepDependencies(VornEngine::Object*) override { Unused(); }
  std::string GetExt(VornEngine::Object*) override { Unused(); }
  std::string GetExt(const Reflection::TypeInfo*) override { Unused(); }
  std::string GetUniqueName(std::string, std::vector<std::string>) override { Unused(); }
  std::string GetUniqueName(std::string, const Reflection::TypeInfo*, ItemPtr, bool) override { Unused(); }
  std::string GetUniqueName(std::string, std::string, ItemPtr, bool) override { Unused(); }
  std::string GetUniquePath(std::string, const Reflection::TypeInfo*, ItemPtr, bool) override { Unused(); }
  void ClearScene() override { Unused(); }
  void CreateNewScene() override { Unused(); }
  QvCommon::YieldLock Lock() override { Unused(); }
  // The asynchronous members throw straight into the caller: their callback is not run and no
  // operation is returned.
  Handle<std::vector<InfoPtr>> GetProjects(ProjectEventHandler<std::vector<InfoPtr>>) override { Unused(); }
  Handle<InfoPtr> CreateProject(std::string, ProjectEventHandler<InfoPtr>) override { Unused(); }
  Handle<InfoPtr> OpenProject(std::string, ProjectEventHandler<InfoPtr>) override { Unused(); }
  Handle<InfoPtr> OpenProject(std::string, OpenProjectFlags, ProjectEventHandler<InfoPtr>) override { Unused(); }
  Handle<std::string> CopyProject(std::string, std::string, ProjectEventHandler<std::string>) override { Unused(); }
  Handle<std::string> DeleteProject(std::string, ProjectEventHandler<std::string>) override { Unused(); }
  Handle<std::string> ExportProject(std::string, std::string, ProjectEventHandler<std::string>) override { Unused(); }
  Handle<std::string> ImportProject(std::string, std::string, bool,
                                    ProjectEventHandler<std::string>) override { Unused(); }
  void CloseProject() override { Unused(); }
  Handle<Previews> GetPreviews(ProjectItems, ProjectEventHandler<Previews>) override { Unused(); }
  Handle<ProjectItems> GetAssetItems(ProjectItems, ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<ProjectItems> GetAssetItemsIn(ProjectItems, ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<ProjectItems> GetAssetItemsIn(ProjectItems, std::string,
                                       ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<VornObjects> GetDependencies(VornEngine::Object*, bool,
                                      ProjectEventHandler<VornObjects>) override { Unused(); }
  // Only the save with items, objects and a callback is recorded. Both overloads that also take
  // preview bytes throw, so a command that switches to one fails its test at once.
  Handle<ProjectItems> Save(ProjectItems, std::vector<PreviewBytes>, VornObjects,
                            std::optional<std::vector<std::string>>,
                            ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<ProjectItems> Save(ProjectItems, std::vector<PreviewBytes>, VornObjects,
                            std::optional<std::vector<std::string>>, bool,
                            ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<ProjectItems> Duplicate(ProjectItems, ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<ProjectItems> DuplicateItems(ProjectItems, ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<> Unload(ProjectEventHandler<>) override { Unused(); }
  void Unload(ProjectItems) override { Unused(); }
  Handle<ItemPtr> LoadImportItems(std::string, bool, ProjectEventHandler<ItemPtr>) override { Unused(); }
  void UnloadImportItems(ItemPtr) override { Unused(); }
  Handle<ProjectItems> Import(ProjectItems, ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<> CreatePrefab(std::string, VornEngine::SceneObject*, bool, PreviewMaker) override { Unused(); }
  Handle<ItemPtr> CreateFolder(ItemPtr, ProjectEventHandler<ItemPtr>) override { Unused(); }
  Handle<ProjectItems> CreateFolders(ProjectItems, ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<ItemPtr> Rename(ItemPtr, std::string, ProjectEventHandler<ItemPtr>) override { Unused(); }
  Handle<ProjectItems, ProjectItems> Move(ProjectItems, ItemPtr,
                                          ProjectEventHandler<ProjectItems, ProjectItems>) override { Unused(); }
  Handle<ProjectItems> Delete(ProjectItems, ProjectEventHandler<ProjectItems>) override { Unused(); }
  Handle<> Delete(std::string, std::vector<std::string>, ProjectEventHandler<>) override { Unused(); }
  Handle<std::vector<std::string>> GetAssetBundles(ProjectEventHandler<std::vector<std::string>>) override { Unused(); }
  std::map<std::int32_t, std::string> GetStaticAssetLibraries() override { Unused(); }
  Handle<std::vector<Reflection::Value>> GetValues(
      std::string, const Reflection::TypeInfo&,
      ProjectEventHandler<std::vector<Reflection::Value>>) override { Unused(); }
  Handle<Reflection::Value> GetValue(std::string, const Reflection::TypeInfo&,
                                     ProjectEventHandler<Reflection::Value>) override { Unused(); }
  Handle<> SetValue(std::string, Reflection::Value, ProjectEventHandler<>) override { Unused(); }
  Handle<> DeleteValue(std::string, ProjectEventHandler<>) override { Unused(); }

 private:
  // The noreturn attribute lets the members above have non-void types without returning a value.
  // The message is the same for each of them, so the call stack is what shows which one was
  // reached.
  [[noreturn]] static void Unused() { throw std::logic_error("not used by the shell's callback commands"); }
};

}  // namespace Arbelt::QvCommon::Testing

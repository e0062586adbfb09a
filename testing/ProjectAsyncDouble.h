#pragma once
// A stand-in for the project store's service in tests: every event exists and can be raised; every operation fails
// with NotSupportedException until a test overrides it. The facets other than the events are not provided.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Testing {

class ProjectAsyncDouble : public Arbelt::QvSL::IProjectAsync, public Arbelt::QvSL::IProjectEvents {
 public:
  template <class P = void>
  using Event = Arbelt::QvSL::ProjectEvent<P>;
  using Items = Arbelt::QvSL::ProjectItems;
  using Objects = Arbelt::QvSL::VornObjects;
  using InfoPtr = std::shared_ptr<Arbelt::QvSL::ProjectInfo>;
  template <class R = void>
  using Task = VornEngine::Task<R>;

  template <class R = void>
  static Task<R> NotSupported() {
    return Task<R>::FromException(std::make_exception_ptr(VornEngine::NotSupportedException("Not in this test.")));
  }

  // ---- Facets ----
  IProjectEvents& Events() override { return *this; }
  Arbelt::QvSL::IProjectState& State() override { throw VornEngine::NotSupportedException("Not in this test."); }
  Arbelt::QvSL::IProjectUtils& Utils() override { throw VornEngine::NotSupportedException("Not in this test."); }
  Arbelt::QvSL::IProjectAsyncSafe& Safe() override { return *this; }
  Task<Arbelt::QvCommon::LockReleaser> LockAsync(Token) override { return NotSupported<Arbelt::QvCommon::LockReleaser>(); }

  // ---- Operations ----
  Task<std::vector<InfoPtr>> GetProjectsAsync(Token) override { return NotSupported<std::vector<InfoPtr>>(); }
  Task<InfoPtr> CreateProjectAsync(std::string, Token) override { return NotSupported<InfoPtr>(); }
  Task<> CopyProjectAsync(std::string, std::string, Token) override { return NotSupported(); }
  Task<> DeleteProjectAsync(std::string, Token) override { return NotSupported(); }
  Task<> ExportProjectAsync(std::string, std::string, Token) override { return NotSupported(); }
  Task<> ImportProjectAsync(std::string, std::string, bool, Token) override { return NotSupported(); }
  Task<InfoPtr> OpenProjectAsync(std::string, Arbelt::QvSL::OpenProjectFlags, Token) override {
    return NotSupported<InfoPtr>();
  }
  Task<> CloseProjectAsync(Token) override { return NotSupported(); }
  Task<std::vector<Arbelt::QvSL::PreviewBytes>> GetPreviewsAsync(Items, Token) override {
    return NotSupported<std::vector<Arbelt::QvSL::PreviewBytes>>();
  }
  Task<Items> GetAssetItemsAsync(Items, std::string, Token) override { return NotSupported<Items>(); }
  Task<Objects> GetDependenciesAsync(VornEngine::Object*, bool, Token) override { return NotSupported<Objects>(); }
  Task<> SaveAsync(Items, Objects, bool, Token) override { return NotSupported(); }
  Task<> SaveAsync(Items, Objects, Token) override { return NotSupported(); }
  Task<Items> SaveAsync(Items, std::vector<Arbelt::QvSL::PreviewBytes>, Objects, std::optional<std::vector<std::string>>,
                        bool, Token) override {
    return NotSupported<Items>();
  }
  Task<> SavePreviewsAsync(Items, Token) override { return NotSupported(); }
  Task<Objects> LoadAsync(Items, Token) override { return NotSupported<Objects>(); }
  Task<> UnloadAsync(Items, Token) override { return NotSupported(); }
  Task<> UnloadAllAsync(Token) override { return NotSupported(); }
  Task<Items> DuplicateAsync(Items, Token) override { return NotSupported<Items>(); }
  Task<ItemPtr> LoadImportItemsAsync(std::string, bool, Token) override { return NotSupported<ItemPtr>(); }
  void UnloadImportItems(ItemPtr) override {}
  Task<Items> ImportAsync(Items, Token) override { return NotSupported<Items>(); }
  Task<Items> CreatePrefabsAsync(Items, std::vector<VornEngine::Ref<VornEngine::SceneObject>>, bool, PreviewMaker,
                                 Token) override {
    return NotSupported<Items>();
  }
  Task<Items> CreateFoldersAsync(Items, std::vector<std::string>, Token) override { return NotSupported<Items>(); }
  Task<> RenameAsync(Items, std::vector<std::string>, Token) override { return NotSupported(); }
  Task<> MoveAsync(Items, ItemPtr, Token) override { return NotSupported(); }
  Task<> DeleteAsync(Items, Token) override { return NotSupported(); }
  Task<std::vector<std::string>> GetAssetBundlesAsync(Token) override { return NotSupported<std::vector<std::string>>(); }
  Task<std::vector<std::string>> GetStaticAssetLibrariesAsync(Token) override {
    return NotSupported<std::vector<std::string>>();
  }
  Task<std::vector<Reflection::Value>> GetValuesAsync(std::string, const Reflection::TypeInfo*, Token) override {
    return NotSupported<std::vector<Reflection::Value>>();
  }
  Task<Reflection::Value> GetValueAsync(std::string, const Reflection::TypeInfo*, Token) override {
    return NotSupported<Reflection::Value>();
  }
  Task<> SetValueAsync(std::string, const Reflection::TypeInfo*, Reflection::Value, Token) override {
    return NotSupported();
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

#pragma once
// The locked form of the store's service: each task operation takes the project lock, runs the service's own
// operation with exactly the caller's arguments and token, releases the lock whatever happened, then completes like
// the inner task (the same result, the same failure, cancelled when it was). The caller's token never ends the wait
// for the lock; a failed wait is passed on and nothing runs. Events and UnloadImportItems go straight through, also
// while the lock is held. The lock is not re-entrant: a holder must call the service directly.

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/LockReleaser.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::QvSL {

class ProjectAsyncSafe : public IProjectAsyncSafe {
 public:
  // The service is not owned; it outlives this facet.
  explicit ProjectAsyncSafe(IProjectAsync& wrappedProject) : m_wrappedProject(&wrappedProject) {}

  IProjectEvents& Events() override { return m_wrappedProject->Events(); }
  void UnloadImportItems(ItemPtr importItemsRoot) override { m_wrappedProject->UnloadImportItems(std::move(importItemsRoot)); }

  VornEngine::Task<std::vector<InfoPtr>> GetProjectsAsync(Token ct) override;
  VornEngine::Task<InfoPtr> CreateProjectAsync(std::string project, Token ct) override;
  VornEngine::Task<> CopyProjectAsync(std::string project, std::string targetProject, Token ct) override;
  VornEngine::Task<> DeleteProjectAsync(std::string project, Token ct) override;
  VornEngine::Task<> ExportProjectAsync(std::string project, std::string targetPath, Token ct) override;
  VornEngine::Task<> ImportProjectAsync(std::string project, std::string sourcePath, bool overwrite,
                                        Token ct) override;
  VornEngine::Task<InfoPtr> OpenProjectAsync(std::string project, OpenProjectFlags flags, Token ct) override;
  VornEngine::Task<> CloseProjectAsync(Token ct) override;
  VornEngine::Task<std::vector<PreviewBytes>> GetPreviewsAsync(ProjectItems items, Token ct) override;
  VornEngine::Task<ProjectItems> GetAssetItemsAsync(ProjectItems folders, std::string searchPattern,
                                                    Token ct) override;
  VornEngine::Task<VornObjects> GetDependenciesAsync(VornEngine::Object* object, bool exceptMappedObjects,
                                                     Token ct) override;
  VornEngine::Task<> SaveAsync(ProjectItems assetItems, VornObjects objects, bool isUserAction, Token ct) override;
  VornEngine::Task<> SaveAsync(ProjectItems assetItems, VornObjects objects, Token ct) override;
  VornEngine::Task<ProjectItems> SaveAsync(ProjectItems folders, std::vector<PreviewBytes> previewData,
                                           VornObjects objects, std::optional<std::vector<std::string>> nameOverrides,
                                           bool isUserAction, Token ct) override;
  VornEngine::Task<> SavePreviewsAsync(ProjectItems assetItems, Token ct) override;
  VornEngine::Task<VornObjects> LoadAsync(ProjectItems assetItems, Token ct) override;
  VornEngine::Task<> UnloadAsync(ProjectItems assetItems, Token ct) override;
  VornEngine::Task<> UnloadAllAsync(Token ct) override;
  VornEngine::Task<ProjectItems> DuplicateAsync(ProjectItems items, Token ct) override;
  VornEngine::Task<ItemPtr> LoadImportItemsAsync(std::string path, bool isBuiltIn, Token ct) override;
  VornEngine::Task<ProjectItems> ImportAsync(ProjectItems importItems, Token ct) override;
  VornEngine::Task<ProjectItems> CreatePrefabsAsync(ProjectItems parentFolders,
                                                    std::vector<VornEngine::Ref<VornEngine::SceneObject>> prefabs,
                                                    bool includeDeps, PreviewMaker createPreview, Token ct) override;
  VornEngine::Task<ProjectItems> CreateFoldersAsync(ProjectItems parentFolders, std::vector<std::string> names,
                                                    Token ct) override;
  VornEngine::Task<> RenameAsync(ProjectItems items, std::vector<std::string> names, Token ct) override;
  VornEngine::Task<> MoveAsync(ProjectItems items, ItemPtr target, Token ct) override;
  VornEngine::Task<> DeleteAsync(ProjectItems items, Token ct) override;
  VornEngine::Task<std::vector<std::string>> GetAssetBundlesAsync(Token ct) override;
  VornEngine::Task<std::vector<std::string>> GetStaticAssetLibrariesAsync(Token ct) override;
  VornEngine::Task<std::vector<Reflection::Value>> GetValuesAsync(std::string searchPattern,
                                                                  const Reflection::TypeInfo* type, Token ct) override;
  VornEngine::Task<Reflection::Value> GetValueAsync(std::string key, const Reflection::TypeInfo* type,
                                                    Token ct) override;
  VornEngine::Task<> SetValueAsync(std::string key, const Reflection::TypeInfo* type, Reflection::Value value,
                                   Token ct) override;
  VornEngine::Task<> DeleteValueAsync(std::string key, const Reflection::TypeInfo* type, Token ct) override;

 private:
  IProjectAsync* m_wrappedProject;
};

}  // namespace Arbelt::QvSL

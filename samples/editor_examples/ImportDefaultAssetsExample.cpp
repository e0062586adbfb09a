#include "samples/editor_examples/ImportDefaultAssetsExample.h"

#include <exception>
#include <memory>

#include "core/IOC.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SettingsStore.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ImportAssetItem.h"
#include "project_store/ProjectItem.h"
#include "samples/editor_examples/DemoAssetLibrary.h"
#include "samples/editor_examples/LockedCommand.h"
#include "samples/editor_examples/PreviewBytes.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IOC;
using Arbelt::QvSL::IProjectAsync;
using Arbelt::QvSL::ProjectItem;
using VornEngine::Task;

namespace {

Task<> ImportLibrary(IProjectAsync& project, VornEngine::CancellationToken ct) {
  // Closed or given up while the import waited for the lock (another project opened, the scene went).
  if (ct.IsCancellationRequested() || !project.State().IsOpened()) co_return;
  Task<std::shared_ptr<ProjectItem>> loading = project.LoadImportItemsAsync(kDemoAssetLibrary, true, ct);
  const std::shared_ptr<ProjectItem> root = co_await loading;
  if (!root) co_return;
  Arbelt::QvSL::ProjectItems items;
  for (const std::shared_ptr<ProjectItem>& item : root->Flatten(true, false)) {
    auto* entry = dynamic_cast<Arbelt::QvSL::ImportAssetItem*>(item.get());
    if (!entry) continue;
    entry->SetPreview(PreviewBytesOf(entry->Object.Get()));
    items.push_back(item);
  }
  // The import loads the library again for itself: the objects of the tree are not needed past their previews.
  project.UnloadImportItems(root);
  Task<Arbelt::QvSL::ProjectItems> importing = project.ImportAsync(std::move(items), ct);
  co_await importing;
}

}  // namespace

Task<> ImportDefaultAssetsExample::ImportDefaultAssetsAsync(IProjectAsync& project, VornEngine::CancellationToken ct) {
  try {
    // Awaited by name (LockedCommand.cpp says why).
    Task<> running = RunLocked(project, [&project, ct] { return ImportLibrary(project, ct); });
    co_await running;
  } catch (const VornEngine::OperationCanceledException&) {
    // The project closed (another project opened, the scene went) before the import ended: nothing to report.
  } catch (const std::exception& e) {
    VornEngine::Debug::LogError(e.what());
  }
}

void ImportDefaultAssetsExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  if (VornEngine::SettingsStore::GetInt(kFirstRunKey, 1) != 1) return;
  VornEngine::SettingsStore::SetInt(kFirstRunKey, 0);
  IProjectAsync* project = IOC::Resolve<IProjectAsync>();
  if (!project) return;
  if (project->State().IsOpened()) {
    ImportDefaultAssetsAsync(*project, m_stop.Token()).Forget();
    return;
  }
  m_opened = project->Events().OpenProjectCompleted().Subscribe(
      [this](IProjectAsync* opened, const Arbelt::QvSL::ProjectEventArgs<std::shared_ptr<Arbelt::QvSL::ProjectInfo>>& args) {
        if (args.HasError || !opened) return;
        m_opened.Reset();
        ImportDefaultAssetsAsync(*opened, m_stop.Token()).Forget();
      });
}

void ImportDefaultAssetsExample::OnDestroy() {
  m_stop.Cancel();
  EditorExtension::OnDestroy();
}

void ImportDefaultAssetsExample::OnCleanup() {
  EditorExtension::OnCleanup();
  m_opened.Reset();
}

}  // namespace Tavrin::Samples

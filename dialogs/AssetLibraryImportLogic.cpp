/*
 * Runs the import dialog's work independently of how it is shown, talking to the project store on
 * one side and a Form on the other. Load fetches the tree and shows it, then starts the preview
 * routine, whose end lifts the busy state; OnOk starts the import and OnCancel gives the tree up.
 * The form can go during either wait, so both coroutines keep this object alive, and the load
 * checks the form again when it resumes. Release is where every path ends for the tree, guarded so
 * that the store unloads it once.
 */
#include "dialogs/AssetLibraryImportLogic.h"

#include <exception>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "dialogs/SaveToFolder.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/FailureText.h"
#include "editor_shell/IResourcePreviewUtilityExtensions.h"
#include "platform/engine/Debug.h"
#include "project_store/IProjectAsync.h"
#include "scene_view/IResourcePreviewUtility.h"

namespace Arbelt::DaRevadi {

using ItemPtr = AssetLibraryImportLogic::ItemPtr;
using QvCommon::IOC;

namespace {

// Looked up at each use and possibly null, so callers test the result.
QvSL::IProjectAsync* Project() { return IOC::Resolve<QvSL::IProjectAsync>(); }

void TellFailure(const std::string& header, const std::exception_ptr& failure) {
  const std::string text = FailureText(failure);
  VornEngine::Debug::LogError(text);
  TellUser(header, text);
}

}  // namespace

AssetLibraryImportLogic::AssetLibraryImportLogic(Form& form) : m_form(&form) {}

AssetLibraryImportLogic::~AssetLibraryImportLogic() = default;

// The previews are stopped while the form pointer is still valid. The busy scope is dropped here
// because a stopped routine may never report its end. During an import the tree stays, and
// ImportAsync releases it.
void AssetLibraryImportLogic::Detach() {
  if (!m_form) return;
  m_form->StopPreviews();
  m_form = nullptr;
  m_busy.reset();
  if (!m_importing) Release();
}

std::string AssetLibraryImportLogic::Text(const char* id, const char* fallback) const {
  return LocalizedText(id, fallback);
}

std::vector<ItemPtr> AssetLibraryImportLogic::SelectedAssets() const {
  std::vector<ItemPtr> assets;
  if (!m_form) return assets;
  for (const ItemPtr& row : m_form->SelectedRows())
    if (QvSL::ProjectItem::IsAssetItem(row.get())) assets.push_back(row);
  return assets;
}

void AssetLibraryImportLogic::Release() {
  // The null test comes before the exchange, so a call without a tree does not use up the single
  // release. If Detach runs during the load, its Release does nothing, and LoadAsync can still
  // release the tree that arrives later.
  if (!m_root || std::exchange(m_released, true)) return;
  if (QvSL::IProjectAsync* project = Project()) project->UnloadImportItems(m_root);
}

// ---- Loading ----

void AssetLibraryImportLogic::Load() {
  if (std::exchange(m_loadStarted, true)) return;
  LoadAsync().Forget();
}

VornEngine::Task<> AssetLibraryImportLogic::LoadAsync() {
  const std::shared_ptr<AssetLibraryImportLogic> self = shared_from_this();
  QvCommon::InterfaceRef<QvSL::IProjectAsync> project(Project());
  if (!m_form || !project) co_return;
  // A member, not a local, because the busy state has to outlast this coroutine until the previews
  // are done.
  m_busy = std::make_unique<BusyScope>(IOC::Resolve<QvCommon::IQvE>());
  ItemPtr root;
  std::exception_ptr failure;
  try {
    root =
        co_await project->Safe().LoadImportItemsAsync(m_selectedLibrary, m_isBuiltIn, VornEngine::CancellationToken());
  } catch (...) {
    // Kept for later, since the form must be checked first: a load that fails after the dialog has
    // gone is not told to the user.
    failure = std::current_exception();
  }
  if (!m_form) {
    // The dialog went while the tree loaded: nobody else holds it to release.
    m_root = std::move(root);
    Release();
    co_return;
  }
  m_root = std::move(root);
  if (failure)
    TellFailure(Text("ID_DaRevadi_AssetLibImportDialog_UnableToLoad", "Unable to load asset library"), failure);
  // A failed load has a null root and also ends here, after its message. No previews will run, so
  // the busy scope is dropped at once.
  if (!m_root || !m_root->Children || m_root->Children->empty()) {
    m_busy.reset();
    m_noItemsToImport = true;
    m_form->ShowNoItems();
    co_return;
  }
  std::vector<ItemPtr> all = m_root->Flatten(false, false);
  m_form->ShowTree(all);
  // The preview callback holds the logic weakly, so a waiting routine does not keep it alive.
  const std::weak_ptr<AssetLibraryImportLogic> weak = self;
  m_form->StartPreviews(ViewModels::IResourcePreviewUtilityExtensions::CoCreatePreviews(
      IOC::Resolve<QvCommon::IResourcePreviewUtility>(), std::move(all),
      [weak] {
        if (const std::shared_ptr<AssetLibraryImportLogic> logic = weak.lock()) logic->OnPreviewsCreated();
      },
      true, 10));
}

void AssetLibraryImportLogic::OnPreviewsCreated() { m_busy.reset(); }

// ---- OK and Cancel ----

bool AssetLibraryImportLogic::OnOk() {
  if (Running() || !m_form) return true;
  std::vector<ItemPtr> assets = SelectedAssets();
  // Tests the rows, not the assets: with nothing selected the dialog stays open, while a selection
  // of folders alone goes on with an empty asset list.
  if (m_form->SelectedRows().empty()) return true;
  ImportAsync(std::move(assets)).Forget();
  return false;
}

bool AssetLibraryImportLogic::OnCancel() {
  if (Running()) return true;
  if (m_form) m_form->StopPreviews();
  // The Detach that follows when the dialog closes calls Release again, which then does nothing.
  Release();
  return false;
}

VornEngine::Task<> AssetLibraryImportLogic::ImportAsync(std::vector<ItemPtr> assets) {
  const std::shared_ptr<AssetLibraryImportLogic> self = shared_from_this();
  QvCommon::InterfaceRef<QvSL::IProjectAsync> project(Project());
  // Returns before m_importing is set, so the tree is left for Detach to release.
  if (!project) co_return;
  m_importing = true;
  std::exception_ptr failure;
  {
    // The editor kept here: the import ends after the dialog has gone.
    BusyScope busy(IOC::Resolve<QvCommon::IQvE>());
    try {
      co_await project->Safe().ImportAsync(std::move(assets), VornEngine::CancellationToken());
    } catch (...) {
      failure = std::current_exception();
    }
  }
  m_importing = false;
  // Only now, because the import reads the tree's objects. The busy scope has already closed, so
  // the message appears with the editor no longer marked busy.
  Release();
  if (failure) TellFailure(Text("ID_DaRevadi_AssetLibImportDialog_UnableToImport", "Unable to import assets"), failure);
}

}  // namespace Arbelt::DaRevadi

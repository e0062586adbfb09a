/*
 * Decides what the save-asset dialog shows and carries out its OK for either form of the dialog.
 * TryToApplyChanges checks the name, picks the folder and either starts the save or asks about
 * overwriting; the save then runs as a coroutine that may outlive the window. m_settled marks that
 * the outcome is decided, so the opener hears SaveCompleted once, with the stored object or null.
 * Detach cuts the links to the window, and later steps test for that.
 */
#include "dialogs/SaveAssetLogic.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <typeinfo>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/LockReleaser.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/FailureText.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/CultureText.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::DaRevadi {

using ItemPtr = SaveAssetLogic::ItemPtr;
using QvCommon::IOC;

namespace {

std::string NameOf(const ItemPtr& item) { return item->Name().value_or(""); }

// Case is ignored, so "rock" clashes with an existing "Rock".
bool SameName(const ItemPtr& item, const std::string& name) {
  return Formats::CultureText::EqualsIgnoreCase(NameOf(item), name);
}

// Looked up afresh on each use and null when no project is registered, which callers test for.
QvSL::IProjectAsync* Project() { return IOC::Resolve<QvSL::IProjectAsync>(); }

}  // namespace

void SaveAssetLogic::Detach() {
  m_form = nullptr;
  m_dialog = nullptr;
}

std::string SaveAssetLogic::Text(const char* id, const char* fallback) const { return LocalizedText(id, fallback); }

void SaveAssetLogic::Tell(const std::string& header, const std::string& text) const { TellUser(header, text); }

// ---- The tree ----

bool SaveAssetLogic::IsShownAsset(const ItemPtr& item) const {
  QvSL::IProjectAsync* project = Project();
  const VornEngine::Object* asset = m_asset.Get();
  if (!item || item->IsFolder() || !project || !asset) return false;
  // typeid of the dereferenced object gives its run-time type, not the declared Object.
  const Formats::Guid type = project->Utils().ToGuid(Reflection::FindTypeOf(typeid(*asset)));
  // An empty guid means the project does not know the type. Without this test, items with an empty
  // guid would match it.
  return type != Formats::Guid() && item->GetTypeGuid() == type;
}

std::vector<ItemPtr> SaveAssetLogic::ChildrenOf(const ItemPtr& item) const {
  return FoldersThenShown(item, [this](const ItemPtr& child) { return IsShownAsset(child); });
}

bool SaveAssetLogic::HasShownChildren(const ItemPtr& item) const {
  return HasFoldersOrShown(item, [this](const ItemPtr& child) { return IsShownAsset(child); });
}

// ---- OK ----

bool SaveAssetLogic::TryToApplyChanges() {
  // Once an outcome is settled, a second OK cannot start another save.
  if (!m_form || m_settled) return false;
  const std::optional<std::string> typed = CheckedTypedName(
      *m_form, {Text("ID_DaRevadi_SaveAssetsDialog_UnableToSaveAsset", "Unable to save asset"),
                Text("ID_DaRevadi_SaveAssetsDialog_UnableToSaveAssetPlayMode", "Unable to save asset in play mode"),
                Text("ID_DaRevadi_SaveAssetsDialog_AssetNameIsInvalid", "Asset name is invalid"),
                Text("ID_DaRevadi_SaveAssetsDialog_AssetNameShouldStartWith", "Asset name should start with letter")});
  if (!typed) return false;
  const std::string& name = *typed;
  ItemPtr item = m_form->SelectedItem();
  // With an asset selected, its folder is the target. If "Rock" in "Props" is selected, typing
  // "rock" asks to overwrite it, while "Stone" goes on to the check of the other items in "Props".
  if (!item->IsFolder()) {
    ItemPtr folder = item->Parent.lock();
    if (!folder) return false;
    if (SameName(item, name)) {
      AskToOverwrite(folder, name, item);
      return false;
    }
    item = std::move(folder);
  }
  // Only assets of the same type count as a clash; a folder or an asset of another type with this
  // name raises no question.
  if (item->Children) {
    const auto same = std::find_if(item->Children->begin(), item->Children->end(),
                                   [&](const ItemPtr& child) { return IsShownAsset(child) && SameName(child, name); });
    if (same != item->Children->end()) {
      AskToOverwrite(item, name, *same);
      return false;
    }
  }
  if (!Project() || !m_asset) return false;
  StartSave(item, name, nullptr);
  return true;
}

void SaveAssetLogic::AskToOverwrite(const ItemPtr& folder, const std::string& name, const ItemPtr& asset) {
  auto* wm = IOC::Resolve<QvCommon::IWindowManager>();
  if (!wm) return;
  // The callbacks hold the logic itself, so it stays alive if the window is destroyed while the
  // question is open. m_form is then null, hence the tests.
  const std::shared_ptr<SaveAssetLogic> self = shared_from_this();
  wm->Confirmation(
      Text("ID_DaRevadi_SaveAssetsDialog_AssetWithSameNameExists", "Asset with same name already exits"),
      Text("ID_DaRevadi_SaveAssetsDialog_DoYouWantToOverwriteIt", "Do you want to overwrite it?"),
      [self, folder, name, asset](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        // Tested again, as the dialog may have ended or the asset or project gone before the user
        // answered.
        if (self->m_settled || !self->m_asset || !Project()) return;
        // Settled before the close, so that the close is not taken for one that saved nothing.
        self->StartSave(folder, name, asset);
        if (self->m_form) self->m_form->CloseWithoutResult();
      },
      [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        if (self->m_form) self->m_form->FocusName();
      },
      Text("ID_DaRevadi_SaveAssetsDialog_Yes", "Yes"), Text("ID_DaRevadi_SaveAssetsDialog_No", "No"));
}

// Reached from the frame's close and again from the window's destruction; the first call settles,
// so the second does nothing.
void SaveAssetLogic::OnClosed() {
  if (!m_settled) Complete(nullptr);
}

void SaveAssetLogic::Complete(VornEngine::Object* stored) {
  // Set before the event, so a handler that closes the dialog does not cause a second one. After
  // Detach the sender is null.
  m_settled = true;
  m_saveCompleted.Raise(m_dialog, stored);
}

// ---- Saving ----

void SaveAssetLogic::StartSave(const ItemPtr& folder, const std::string& name, const ItemPtr& replaced) {
  m_settled = true;
  // Nobody awaits this task, so SaveAsync catches failures of the store and reports them itself.
  SaveAsync(folder, name, replaced).Forget();
}

// Arguments are taken by value because the coroutine can still run after the caller's references
// are gone; self keeps the logic alive likewise.
VornEngine::Task<> SaveAssetLogic::SaveAsync(ItemPtr folder, std::string name, ItemPtr replaced) {
  const std::shared_ptr<SaveAssetLogic> self = shared_from_this();
  VornEngine::Ref<VornEngine::Object> stored;
  std::exception_ptr failure;
  {
    // The inner block ends the busy state before a message is shown and the opener is told.
    const BusyScope busy(IOC::Resolve<QvCommon::IQvE>());
    try {
      stored = co_await StoreAsync(std::move(folder), std::move(name), std::move(replaced));
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) {
    const std::string text = FailureText(failure);
    VornEngine::Debug::LogError(text);
    Tell(Text("ID_DaRevadi_SaveAssetsDialog_UnableToSaveAsset", "Unable to save asset"), text);
  }
  Complete(stored.Get());
}

VornEngine::Task<VornEngine::Ref<VornEngine::Object>> SaveAssetLogic::StoreAsync(ItemPtr folder, std::string name,
                                                                                ItemPtr replaced) {
  QvCommon::InterfaceRef<QvSL::IProjectAsync> project(Project());
  // Asset and flag are copied before the first wait, so later changes by the opener do not affect
  // this save.
  VornEngine::Ref<VornEngine::Object> asset = m_asset;
  const bool userAction = m_selectSavedAssets;
  // Held until the coroutine ends, so save, delete, rename and load happen under one lock. Project
  // and asset are tested after the wait, as either may go meanwhile.
  QvCommon::LockReleaser lock = co_await project->LockAsync(VornEngine::CancellationToken());
  if (!project || !asset) throw VornEngine::InvalidOperationException("The asset or the project is gone.");
  asset->SetName(name);
  // Over an existing asset the copy goes in under a free name first, so the original stays until the copy is in.
  std::optional<std::vector<std::string>> overrides;
  if (replaced) {
    // All names in the folder count as taken, including the one being replaced: with "Rock" and
    // "Tree" present, a copy of "Rock" gets a name other than both.
    std::vector<std::string> taken;
    if (folder->Children)
      for (const ItemPtr& child : *folder->Children)
        if (child) taken.push_back(NameOf(child));
    overrides.emplace(1, project->Utils().GetUniqueName(name, std::move(taken)));
  }
  // The three lists run in parallel with one entry each; the preview is left empty.
  QvSL::ProjectItems folders(1, folder);
  std::vector<QvSL::PreviewBytes> previews(1);
  QvSL::VornObjects objects(1, asset);
  const QvSL::ProjectItems saved =
      co_await project->SaveAsync(std::move(folders), std::move(previews), std::move(objects), std::move(overrides),
                                  userAction, VornEngine::CancellationToken());
  if (saved.size() != 1 || !saved.front()) throw VornEngine::InvalidOperationException("The store saved no asset.");
  if (replaced) {
    // The failure is stored because co_await is not allowed inside a catch handler, and taking the
    // copy away has to wait. If that fails too, it is only logged and the first failure is the one
    // reported.
    std::exception_ptr failure;
    try {
      co_await project->DeleteAsync(QvSL::ProjectItems(1, replaced), VornEngine::CancellationToken());
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      // The original is still there: take the copy away again so that nothing changed.
      try {
        co_await project->DeleteAsync(saved, VornEngine::CancellationToken());
      } catch (...) {
        VornEngine::Debug::LogException(std::current_exception());
      }
      std::rethrow_exception(failure);
    }
    // Only now, with the original deleted, is the typed name free for the copy.
    co_await project->RenameAsync(saved, std::vector<std::string>(1, name), VornEngine::CancellationToken());
  }
  const QvSL::VornObjects loaded = co_await project->LoadAsync(saved, VornEngine::CancellationToken());
  co_return loaded.empty() ? nullptr : loaded.front();
}

}  // namespace Arbelt::DaRevadi

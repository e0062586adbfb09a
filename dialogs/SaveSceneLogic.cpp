/*
 * Turns OK into either a new scene file or an overwrite question. The typed name is checked first,
 * then the selection is reduced to a folder, and that folder is searched for a scene of the same
 * name. A clash returns false, which keeps the dialog open behind the question; the Yes handler
 * then closes it itself. Callbacks hold the logic by shared pointer and test m_form, since the
 * form may have detached in the meantime.
 */
#include "dialogs/SaveSceneLogic.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/IOC.h"
#include "editor_shell/FailureText.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/IQvStudio.h"
#include "platform/engine/Debug.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::DaRevadi {

using ItemPtr = SaveSceneLogic::ItemPtr;
using QvCommon::IOC;

namespace {

std::string NameOf(const ItemPtr& item) { return item->Name().value_or(""); }

bool SameName(const ItemPtr& scene, const std::string& name) {
  return Formats::CultureText::EqualsIgnoreCase(NameOf(scene), name);
}

}  // namespace

std::string SaveSceneLogic::Text(const char* id, const char* fallback) const { return LocalizedText(id, fallback); }

void SaveSceneLogic::Tell(const std::string& header, const std::string& text) const { TellUser(header, text); }

// ---- The tree ----

bool SaveSceneLogic::IsScene(const ItemPtr& item) {
  // Without an open project service nothing counts as a scene, so the tree shows folders only.
  auto* project = IOC::Resolve<QvSL::IProjectAsync>();
  return item && project && project->Utils().IsScene(item);
}

std::vector<ItemPtr> SaveSceneLogic::ChildrenOf(const ItemPtr& item) { return FoldersThenShown(item, &IsScene); }

bool SaveSceneLogic::HasShownChildren(const ItemPtr& item) { return HasFoldersOrShown(item, &IsScene); }

// ---- OK ----

bool SaveSceneLogic::TryToApplyChanges() {
  // Null once the form has detached.
  if (!m_form) return false;
  const std::optional<std::string> typed = CheckedTypedName(
      *m_form, {Text("ID_DaRevadi_SaveSceneDialog_UnableToSaveScene", "Unable to save scene"),
                Text("ID_DaRevadi_SaveSceneDialog_UnableToSaveScenePlayMode", "Unable to save scene in play mode"),
                Text("ID_DaRevadi_SaveSceneDialog_SceneNameIsInvalid", "Scene name is invalid"),
                Text("ID_DaRevadi_SaveSceneDialog_SceneNameShouldStartWith", "Scene name should start with letter")});
  if (!typed) return false;
  const std::string& name = *typed;
  ItemPtr item = m_form->SelectedItem();
  if (IsScene(item)) {
    // With scene "Cave" selected, typing "cave" asks to overwrite it, while typing "Hill" goes on
    // to save into the folder that holds Cave.
    if (SameName(item, name)) {
      Overwrite(item);
      return false;
    }
    // The parent link is weak; if the folder has gone, the dialog stays open.
    item = item->Parent.lock();
    if (!item) return false;
  }
  return SaveSceneToFolder(item, name);
}

bool SaveSceneLogic::SaveSceneToFolder(const ItemPtr& folder, const std::string& name) {
  if (folder->Children) {
    // Only scenes can clash: a folder or another asset of the same name doesn't raise the
    // question.
    const auto same = std::find_if(folder->Children->begin(), folder->Children->end(),
                                   [&](const ItemPtr& child) { return IsScene(child) && SameName(child, name); });
    if (same != folder->Children->end()) {
      Overwrite(*same);
      return false;
    }
  }
  auto* studio = IOC::Resolve<QvCommon::IQvStudio>();
  if (!studio) return false;
  // The callback may run after the dialog has closed and its form has dropped the logic; this copy
  // keeps the logic alive to report an error.
  const std::shared_ptr<SaveSceneLogic> self = shared_from_this();
  studio->SaveSceneToFolder(folder, name, [self](const QvSL::Error& error) {
    if (error.HasError())
      self->Tell(self->Text("ID_DaRevadi_SaveSceneDialog_UnableToSaveScene", "Unable to save scene"), error.ErrorText);
  });
  // True means the request was handed over, not that the scene is stored; a failure shows up later
  // through the callback.
  return true;
}

// ---- Overwriting ----

void SaveSceneLogic::Overwrite(const ItemPtr& scene) {
  auto* wm = IOC::Resolve<QvCommon::IWindowManager>();
  if (!wm) return;
  const std::shared_ptr<SaveSceneLogic> self = shared_from_this();
  wm->Confirmation(
      Text("ID_DaRevadi_SaveSceneDialog_SceneWithSameNameExists", "Scene with same name already exits"),
      Text("ID_DaRevadi_SaveSceneDialog_DoYouWantToOverwriteIt", "Do you want to overwrite it?"),
      [self, scene](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        // The form closes before the overwrite starts, so a later failure is reported by Tell,
        // which doesn't need the form.
        if (self->m_form) self->m_form->CloseWithoutResult();
        self->OverwriteAsync(scene).Forget();
      },
      [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
        if (self->m_form) self->m_form->FocusName();
      },
      Text("ID_DaRevadi_SaveSceneDialog_Yes", "Yes"), Text("ID_DaRevadi_SaveSceneDialog_No", "No"));
}

// The scene is taken by value and the logic held by a local pointer, because both must outlive the
// caller across the await. Nobody awaits this task, so exceptions are caught and reported here;
// otherwise the user would hear nothing of them.
VornEngine::Task<> SaveSceneLogic::OverwriteAsync(ItemPtr scene) {
  const std::shared_ptr<SaveSceneLogic> self = shared_from_this();
  std::exception_ptr failure;
  try {
    auto* studio = IOC::Resolve<QvCommon::IQvStudio>();
    if (!studio) co_return;
    co_await studio->OverwriteSceneAsync(scene);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  VornEngine::Debug::LogException(failure);
  Tell(Text("ID_DaRevadi_SaveSceneDialog_UnableToSaveScene", "Unable to save scene"), FailureText(failure));
}

}  // namespace Arbelt::DaRevadi

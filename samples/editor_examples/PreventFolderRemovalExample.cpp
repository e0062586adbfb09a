/*
 * Guards project items by a name prefix, through handlers on the project folder and project tree
 * views. Once the editor exists, each finished layout and each new window starts a routine that
 * looks both views up a step later and hooks those that changed. Closing the editor ends this
 * watch, while destroying the component also takes the handlers off the views.
 */
#include "samples/editor_examples/PreventFolderRemovalExample.h"

#include <algorithm>
#include <memory>

#include "core/IOC.h"
#include "editor_shell/IProjectFolder.h"
#include "editor_shell/IProjectTree.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Delegate.h"
#include "project_store/ProjectItem.h"

namespace Tavrin::Samples {

using namespace Arbelt::DaRevadi;
using Arbelt::QvCommon::IOC;
using Arbelt::QvSL::ProjectItem;

namespace {

bool IsProtected(const ProjectItem& item) {
  // The name may be absent, which counts as unprotected. The prefix must stand at the start:
  // "DoNotRemove2" matches, "MyDoNotRemove" does not.
  return item.Name() && item.Name()->starts_with(PreventFolderRemovalExample::kProtectedPrefix);
}

void OnItemDataBinding(VornEngine::Object*, Arbelt::UIControls::ItemDataBindingArgs& args) {
  // An item of another type gives null here and keeps its editing as it was.
  const std::shared_ptr<ProjectItem> item = args.Item.SharedAs<ProjectItem>();
  if (item && IsProtected(*item)) args.SetCanEdit(false);
}

void OnItemsDeleting(VornEngine::Object*, ProjectTreeCancelEventArgs& args) {
  const bool protectedFolder = std::ranges::any_of(
      args.ProjectItems, [](const auto& item) { return item && item->IsFolder() && IsProtected(*item); });
  if (!protectedFolder) return;
  // Set before the message box, so the deletion is refused even when no window manager is
  // registered.
  args.Cancel = true;
  if (auto* windows = IOC::Resolve<Arbelt::QvCommon::IWindowManager>())
    windows->MessageBox("Warning", "Unable to remove folder", {});
}

}  // namespace

void PreventFolderRemovalExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  auto* windows = IOC::Resolve<Arbelt::QvCommon::IWindowManager>();
  if (windows == nullptr) return;
  // Bound to this component, so a layout after it went does not reach it.
  using Arbelt::QvCommon::IWindowManager;
  m_afterLayout = windows->AfterLayout().Subscribe(
      VornEngine::Delegate<void(IWindowManager*)>::Bind(this, &PreventFolderRemovalExample::OnAfterLayout));
  m_windowCreated = windows->WindowCreated().Subscribe(
      VornEngine::Delegate<void(VornEngine::Transform*)>::Bind(this, &PreventFolderRemovalExample::OnWindowCreated));
}

// Layouts and windows may start several routines close together; Hook ignores a view it already
// holds, so handlers are not doubled.
void PreventFolderRemovalExample::OnAfterLayout(Arbelt::QvCommon::IWindowManager*) { StartRoutine(Init()); }

void PreventFolderRemovalExample::OnWindowCreated(VornEngine::Transform*) { StartRoutine(Init()); }

void PreventFolderRemovalExample::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  Unsubscribe();
}

void PreventFolderRemovalExample::OnDestroy() {
  Unsubscribe();
  m_projectFolder = {};
  m_projectTree = {};
  EditorExtension::OnDestroy();
}

void PreventFolderRemovalExample::Unsubscribe() {
  m_afterLayout.Reset();
  m_windowCreated.Reset();
}

template <class View>
void PreventFolderRemovalExample::Hook(ViewHooks<View>& hooks, View* view) {
  // Without this, every new window would drop and renew the handlers of an unchanged view.
  if (view == hooks.view) return;
  // Assigning takes the handlers off a view that was replaced.
  hooks = {};
  hooks.view = view;
  if (view == nullptr) return;
  hooks.deleting = view->ItemsDeleting().Subscribe(&OnItemsDeleting);
  hooks.binding = view->ItemDataBinding().Subscribe(&OnItemDataBinding);
  // The captured reference is to a member of this component that also holds the connection.
  // Clearing the view pointer lets a later view be hooked even if it gets the same address.
  hooks.destroyed = view->Destroyed().Subscribe([&hooks](VornEngine::Object*) { hooks = {}; });
}

VornEngine::Routine PreventFolderRemovalExample::Init() {
  co_yield nullptr;
  // A view that is not registered comes back as null, and Hook then only lets go of the former
  // one.
  Hook(m_projectFolder, IOC::Resolve<IProjectFolder>());
  Hook(m_projectTree, IOC::Resolve<IProjectTree>());
}

}  // namespace Tavrin::Samples

#include "samples/editor_examples/ViewOverrideExamples.h"

#include <memory>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/HierarchyView.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/ProjectView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/MenuItemInfo.h"

namespace Tavrin::Samples {

namespace {

// The window takes the logic already on its object on its first frame; one placed before then is the only one.
// A window that already runs the shell's own logic keeps it: a second handler beside it would answer every event
// twice, and the logic cannot be swapped under a window (and a project window) that have bound to it.
template <class Override, class Base>
void AttachOverride(VornEngine::SceneObject& owner) {
  Base* existing = owner.GetComponent<Base>();
  if (existing == nullptr) {
    owner.AddComponent<Override>();
    return;
  }
  if (dynamic_cast<Override*>(existing) == nullptr)
    VornEngine::Debug::LogWarning("\"" + owner.Name() + "\" already runs its own view logic; the override is not attached");
}

bool NamedScenes(const Arbelt::QvSL::ProjectItem& item) {
  return item.IsFolder() && item.Name().has_value() && *item.Name() == "Scenes";
}

void LogCommand(std::string command) { VornEngine::Debug::Log(command); }

}  // namespace

bool IsScenesFolder(const Arbelt::QvSL::ProjectItem& item) { return NamedScenes(item); }

bool IsInScenesFolder(const Arbelt::QvSL::ProjectItem& item) {
  if (NamedScenes(item)) return true;
  for (auto parent = item.Parent.lock(); parent; parent = parent->Parent.lock())
    if (NamedScenes(*parent)) return true;
  return false;
}

// ---- Hierarchy ----

void HierarchyViewOverrideExample::OnItemClick(VornEngine::Object*, Arbelt::UIControls::ItemArgs& args) {
  if (args.PointerEventData && args.PointerEventData->Button() == VornEngine::UI::PointerEventData::InputButton::Right)
    OpenContextMenu();
}

void HierarchyViewOverrideExample::OnContextMenu(Arbelt::UIControls::MenuItemList& menuItems) {
  auto entry = std::make_shared<Arbelt::UIControls::MenuItemInfo>();
  entry->Path = "Run/Cmd";
  entry->Command = kCommand;
  entry->Action.AddListener(VornEngine::Delegate<void(std::string)>(&LogCommand));
  menuItems = {entry};
}

// ---- Project ----

void ProjectFolderViewOverrideExample::OnCreate() {
  VornEngine::Debug::Log("ProjectFolderViewOverrideExample");
  ProjectFolderViewImpl::OnCreate();
}

bool ProjectFolderViewOverrideExample::CanDisplayItem(const ItemPtr& item) const {
  return item && !IsInScenesFolder(*item);
}

void ProjectTreeViewOverrideExample::OnCreate() {
  VornEngine::Debug::Log("ProjectTreeViewOverrideExample");
  ProjectTreeViewImpl::OnCreate();
}

bool ProjectTreeViewOverrideExample::CanDisplayFolder(const ItemPtr& item) const {
  return item && !IsScenesFolder(*item) && ProjectTreeViewImpl::CanDisplayFolder(item);
}

// ---- Registering ----

void RegisterHierarchyViewOverrideExample::SetUp(VornEngine::Transform& content) {
  // A window made without its window component has nothing to override.
  auto* window = content.SceneObject()->GetComponentInChildren<Arbelt::DaRevadi::HierarchyView>(true);
  if (window == nullptr) return;
  AttachOverride<HierarchyViewOverrideExample, Arbelt::DaRevadi::HierarchyViewImpl>(*window->SceneObject());
}

void RegisterProjectViewOverrideExample::SetUp(VornEngine::Transform& content) {
  auto* project = content.SceneObject()->GetComponentInChildren<Arbelt::DaRevadi::ProjectView>(true);
  if (project == nullptr) return;
  if (auto* tree = project->m_projectTree.Get())
    AttachOverride<ProjectTreeViewOverrideExample, Arbelt::DaRevadi::ProjectTreeViewImpl>(*tree->SceneObject());
  if (auto* folder = project->m_projectResources.Get())
    AttachOverride<ProjectFolderViewOverrideExample, Arbelt::DaRevadi::ProjectFolderViewImpl>(*folder->SceneObject());
}

}  // namespace Tavrin::Samples

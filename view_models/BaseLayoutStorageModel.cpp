/*
 * Converts a dock layout tree node by node, recursing through tab groups and split children in
 * both directions. Storing and restoring test a node in the same order: a named window first, then
 * a tab group, and otherwise a split. A window node ends the recursion, and restoring one goes
 * through the window manager and may also instantiate a tab.
 */
#include "view_models/BaseLayoutStorageModel.h"

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi::Models {

using UIControls::LayoutInfo;
using UIControls::PersistentLayoutInfo;

UIControls::Tab* BaseLayoutStorageModel::GetTabPrefab(const QvCommon::WindowDescriptor* descriptor) {
  return descriptor ? descriptor->TabPrefab.Get() : nullptr;
}

std::shared_ptr<PersistentLayoutInfo> BaseLayoutStorageModel::ToPersistentLayout(const LayoutInfo& layout) const {
  auto persistent = std::make_shared<PersistentLayoutInfo>();
  auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  // The name stays empty without a window manager or without content, and the node then falls
  // through to the group and split cases.
  const std::string type = wm && layout.Content ? wm->GetWindowTypeName(layout.Content.Get()) : std::string();
  if (!type.empty()) {
    persistent->WindowType = type;
    persistent->Args = layout.Args;
    persistent->CanDrag = layout.CanDrag();
    persistent->CanClose = layout.CanClose();
    persistent->CanMaximize = layout.CanMaximize();
    persistent->IsHeaderVisible = layout.IsHeaderVisible;
    persistent->IsOn = layout.IsOn();
  } else if (layout.IsTabGroup()) {
    std::vector<std::shared_ptr<PersistentLayoutInfo>> group;
    // A null member becomes an empty node rather than being skipped, so the others keep their
    // positions: A, null, B is stored as three entries.
    for (const auto& member : layout.TabGroup)
      group.push_back(member ? ToPersistentLayout(*member) : std::make_shared<PersistentLayoutInfo>());
    persistent->TabGroup = Reflection::Array<std::shared_ptr<PersistentLayoutInfo>>(std::move(group));
  } else {
    persistent->IsVertical = layout.IsVertical;
    // Child0 decides whether this is a real split. Without it only the orientation is stored; with
    // it a missing Child1 is filled by an empty node, so a stored split has both children.
    if (layout.Child0) {
      persistent->Ratio = layout.Ratio;
      persistent->Child0 = ToPersistentLayout(*layout.Child0);
      persistent->Child1 = layout.Child1 ? ToPersistentLayout(*layout.Child1) : std::make_shared<PersistentLayoutInfo>();
    }
  }
  return persistent;
}

std::shared_ptr<LayoutInfo> BaseLayoutStorageModel::ToLayout(const PersistentLayoutInfo& layout,
                                                             UIControls::Tab* tabPrefab) const {
  if (!layout.WindowType.empty()) return ToWindowLayout(layout, tabPrefab);
  auto live = std::make_shared<LayoutInfo>();
  // TabGroup is set only for stored groups, so it is checked for presence before its size; an
  // empty group is read as a split.
  if (layout.TabGroup && !layout.TabGroup->empty()) {
    for (const auto& member : *layout.TabGroup)
      live->TabGroup.push_back(member ? ToLayout(*member, tabPrefab) : std::make_shared<LayoutInfo>());
    return live;
  }
  live->IsVertical = layout.IsVertical;
  if (layout.Child0) {
    live->Ratio = layout.Ratio;
    live->Child0 = ToLayout(*layout.Child0, tabPrefab);
    live->Child1 = layout.Child1 ? ToLayout(*layout.Child1, tabPrefab) : std::make_shared<LayoutInfo>();
  }
  return live;
}

std::shared_ptr<LayoutInfo> BaseLayoutStorageModel::ToWindowLayout(const PersistentLayoutInfo& layout,
                                                                   UIControls::Tab* tabPrefab) const {
  std::shared_ptr<QvCommon::WindowDescriptor> wd;
  VornEngine::SceneObject* content = nullptr;
  bool isDialog = false;
  auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  VornEngine::Transform* window = wm ? wm->CreateWindow(layout.WindowType, wd, content, isDialog) : nullptr;
  // When no window was created and no template was passed in, wd may still be null; GetTabPrefab
  // accepts that and yields no tab.
  UIControls::Tab* tabTemplate = tabPrefab ? tabPrefab : GetTabPrefab(wd.get());
  UIControls::Tab* tab = tabTemplate ? VornEngine::Object::Instantiate(tabTemplate) : nullptr;
  if (tab) tab->SceneObject()->SetName("Tab");

  // The placeholder returns early, so the stored Args and flags are not applied to it. It reuses
  // the tab instantiated above if there is one.
  if (!window) {
    auto* empty = VornEngine::SceneObject::Create("Empty")->AddComponent<VornEngine::UI::RectTransform>();
    if (!tab) return std::make_shared<LayoutInfo>(empty, "Empty", nullptr);
    tab->SetText("Empty");
    return std::make_shared<LayoutInfo>(empty, tab);
  }
  std::shared_ptr<LayoutInfo> live;
  if (tab) {
    // From here on wd is dereferenced, which relies on CreateWindow filling it whenever it returns
    // a window.
    tab->SetText(wd->Header);
    tab->SetIcon(wd->Icon.Get());
    live = std::make_shared<LayoutInfo>(window, tab);
  } else {
    live = std::make_shared<LayoutInfo>(window, wd->Header, wd->Icon.Get());
  }
  live->Args = layout.Args;
  live->SetCanDrag(layout.CanDrag);
  live->SetCanClose(layout.CanClose);
  live->SetCanMaximize(layout.CanMaximize);
  live->IsHeaderVisible = layout.IsHeaderVisible;
  live->SetIsOn(layout.IsOn);
  // The window's own component receives the same Args as the layout node, if one is found.
  if (auto* runtimeWindow = window->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true))
    runtimeWindow->Args = layout.Args;
  return live;
}

}  // namespace Arbelt::DaRevadi::Models

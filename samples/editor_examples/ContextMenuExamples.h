#pragma once
// The context menu examples: the hierarchy's menu replaced by one command of the sample's own, the project folder
// tree's menu given that command after its built-in ones, and a layout of the scene, hierarchy and project windows.
// Both menus change by giving the windows subclasses of their view models.

#include <string>

#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/LayoutExtension.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "view_models/HierarchyViewModel.h"
#include "view_models/MenuItemViewModel.h"
#include "view_models/ProjectTreeViewModel.h"

namespace VornEngine {
class SceneObject;
}

namespace Tavrin::Samples {

class HierarchyViewModelWithContextMenuExample final : public Arbelt::DaRevadi::ViewModels::HierarchyViewModel {
 public:
  // Invalid while nothing is selected.
  void ValidateMenuCmd(Arbelt::DaRevadi::ViewModels::MenuItemViewModel::ValidationArgs& args) const;
  void MenuCmd(const std::string& arg) const;

 protected:
  // The built-in entries make way for the example's.
  void OnContextMenu(Arbelt::DaRevadi::ViewModels::MenuItemViewModelList& menuItems) override;
};

class ProjectTreeViewModelWithContextMenuExample final : public Arbelt::DaRevadi::ViewModels::ProjectTreeViewModel {
 public:
  void ValidateMenuCmd(Arbelt::DaRevadi::ViewModels::MenuItemViewModel::ValidationArgs& args) const;
  void MenuCmd(const std::string& arg) const;

 protected:
  // After the built-in entries.
  void OnContextMenu(Arbelt::DaRevadi::ViewModels::MenuItemViewModelList& menuItems) override;
};

class ExtendHierarchyWindowExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return Arbelt::DaRevadi::BuiltInWindowNames::Hierarchy; }

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
};

class ExtendProjectTreeWindowExample final : public Arbelt::DaRevadi::RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return Arbelt::DaRevadi::BuiltInWindowNames::Project; }

  // The first folder-tree window among the object and its active descendants, in hierarchy order; none when there
  // is none.
  static Arbelt::QvCommon::RuntimeWindow* FindProjectTree(VornEngine::SceneObject& window);

 protected:
  void Extend(Arbelt::QvCommon::RuntimeWindow& window) override;
};

// No main menu and no tools panel; V(H(scene without its header, hierarchy, 2/3), project, 2/3).
class SceneWithProjectAndHierarchyLayoutExample final : public Arbelt::DaRevadi::LayoutExtension {
 protected:
  void OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

void RegisterContextMenuExamples();

// The three window extensions over the editor on the sample store, with a few editable shapes.
void BuildContextMenuExampleScene();

}  // namespace Tavrin::Samples

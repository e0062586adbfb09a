#pragma once
// Outside code changing the built-in windows' logic: a Hierarchy whose right click opens a menu of its own, and
// project windows that hide the "Scenes" folder. Each override is a subclass of the window's logic class, attached
// by an editor extension when the window is made (and after each layout) and before the window's first frame, when
// the window takes the logic already on its object instead of adding its own: exactly one handler answers.

#include <string>

#include "editor_shell/HierarchyViewImpl.h"
#include "editor_shell/ProjectFolderViewImpl.h"
#include "editor_shell/ProjectTreeViewImpl.h"
#include "samples/editor_examples/WindowSetupExtension.h"

namespace Tavrin::Samples {

// A folder named exactly "Scenes" (case-sensitive); with the chain, also anything below one.
bool IsScenesFolder(const Arbelt::QvSL::ProjectItem& item);
bool IsInScenesFolder(const Arbelt::QvSL::ProjectItem& item);

class HierarchyViewOverrideExample : public Arbelt::DaRevadi::HierarchyViewImpl {
 public:
  static constexpr const char* kCommand = "Do Something";

  // The menu holds the one entry "Run/Cmd", which logs its command: also the menu a touch-hold opens.
  void OnContextMenu(Arbelt::UIControls::MenuItemList& menuItems) override;

 protected:
  // Only a right click opens the menu.
  void OnItemClick(VornEngine::Object* sender, Arbelt::UIControls::ItemArgs& args) override;
};

class ProjectFolderViewOverrideExample : public Arbelt::DaRevadi::ProjectFolderViewImpl {
 public:
  bool CanDisplayItem(const ItemPtr& item) const override;

 protected:
  void OnCreate() override;
};

class ProjectTreeViewOverrideExample : public Arbelt::DaRevadi::ProjectTreeViewImpl {
 public:
  bool CanDisplayFolder(const ItemPtr& item) const override;

 protected:
  void OnCreate() override;
};

class RegisterHierarchyViewOverrideExample : public WindowSetupExtension {
 protected:
  std::string WindowTypeName() const override { return "Hierarchy"; }
  void SetUp(VornEngine::Transform& content) override;
};

class RegisterProjectViewOverrideExample : public WindowSetupExtension {
 protected:
  std::string WindowTypeName() const override { return "Project"; }
  void SetUp(VornEngine::Transform& content) override;
};

}  // namespace Tavrin::Samples

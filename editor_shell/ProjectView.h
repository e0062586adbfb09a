#pragma once
// The project window: the project tree window and the project folder window side by side under a filter field.
// It holds the template's parts; its logic is the ProjectViewImpl on the same object.

#include "core/RuntimeWindow.h"
#include "editor_shell/ProjectFolderView.h"
#include "editor_shell/ProjectTreeView.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"

namespace Arbelt::DaRevadi {

class ProjectView : public QvCommon::RuntimeWindow {
 public:
  QvCommon::RuntimeWindow* ProjectTree() const { return m_projectTree.Get(); }
  QvCommon::RuntimeWindow* ProjectFolder() const { return m_projectResources.Get(); }
  VornEngine::UI::InputField* FilterInput() const { return m_filterInput.Get(); }

  // ---- Scene data ----
  VornEngine::Ref<ProjectTreeView> m_projectTree;
  VornEngine::Ref<ProjectFolderView> m_projectResources;
  VornEngine::Ref<VornEngine::UI::InputField> m_filterInput;

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// Keeps one panel builder from editor open to editor close, so that whatever panels it built stay subscribed to
// their view models while the editor is open.

#include <memory>

#include "editor_shell/EditorExtension.h"
#include "view_models/AutoUI.h"

namespace Arbelt::DaRevadi::UI {

class AutoUIExtension : public QvCommon::EditorExtension {
 public:
  // Null while the editor is closed.
  AutoUI* Builder() const { return m_autoUI.get(); }

 protected:
  void OnInit() override;
  void OnCleanup() override;

 private:
  std::unique_ptr<AutoUI> m_autoUI;
};

}  // namespace Arbelt::DaRevadi::UI

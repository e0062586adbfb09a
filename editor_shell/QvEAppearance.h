#pragma once
// The editor's appearance component: the default theme colours; registered templates keep their own look and there
// is no foreground scaler until a theme provides them.

#include <memory>

#include "editor_shell/IQvEAppearance.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::DaRevadi {

class QvEAppearance : public VornEngine::ScriptBehaviour, public QvCommon::IQvEAppearance {
 public:
  std::shared_ptr<QvCommon::QvEColors> Colors() const override { return m_colors; }
  void RegisterPrefab(VornEngine::SceneObject*) override {}
  VornEngine::UI::CanvasScaler* UIForegroundScaler() const override { return nullptr; }

 private:
  std::shared_ptr<QvCommon::QvEColors> m_colors = std::make_shared<QvCommon::QvEColors>();
};

}  // namespace Arbelt::DaRevadi

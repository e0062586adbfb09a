#pragma once
// Lays a copy of its layer template over the view of every Scene window.

#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/RuntimeWindowExtension.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

class CreateSceneLayer : public RuntimeWindowExtension {
 public:
  std::string WindowTypeName() const override { return BuiltInWindowNames::Scene; }

  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::RectTransform> m_layer;

 protected:
  void Extend(QvCommon::RuntimeWindow& window) override;
};

}  // namespace Arbelt::DaRevadi

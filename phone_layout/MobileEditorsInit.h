#pragma once
// Maps the two- and three-float vector types to the phone's editor templates as soon as the editor exists; a type
// whose template is not set keeps the framework's editor.

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class MobileEditorsInit : public QvCommon::EditorExtension {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::SceneObject> m_vector3Editor;
  VornEngine::Ref<VornEngine::SceneObject> m_vector2Editor;

 protected:
  void OnInit() override;
};

}  // namespace Arbelt::DaRevadi

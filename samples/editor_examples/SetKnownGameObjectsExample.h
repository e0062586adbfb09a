#pragma once
// Hands the editor's create menus a set of known objects of the scene's choosing once the editor exists.

#include "editor_shell/EditorExtension.h"
#include "editor_shell/GameObjectsAsset.h"
#include "platform/engine/Ref.h"

namespace Tavrin::Samples {

class SetKnownGameObjectsExample : public Arbelt::QvCommon::EditorExtension {
 public:
  // ---- Scene data ----
  VornEngine::Ref<Arbelt::DaRevadi::GameObjectsAsset> m_knownGameObjects;

 protected:
  void OnEditorExist() override;
};

}  // namespace Tavrin::Samples

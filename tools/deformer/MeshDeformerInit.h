#pragma once
// The editor extension of the mesh deformer: once the editor exists it adds the deformer tool (when the scene has
// none), loads the deformer's text table and registers the "MeshDeformer" window type.

#include <string>

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Ref.h"

namespace Arbelt::MeshDeformer3 {

class MeshDeformerInit : public QvCommon::EditorExtension {
 public:
  static constexpr const char* kWindowTypeName = "MeshDeformer";

  // ---- Scene settings ----
  // The window's content template; built in code when none is set.
  VornEngine::Ref<VornEngine::SceneObject> m_meshDeformerWindow;

  // Opens the window as a free window (the menu command "MenuWindow/Deformer").
  static void OpenMeshDeformer();

 protected:
  void OnEditorExist() override;
};

}  // namespace Arbelt::MeshDeformer3

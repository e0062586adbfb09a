#pragma once
// Before every scene save, marks the render meshes of the editable meshes as not to be saved: an editable mesh
// keeps its own faces and rebuilds its render mesh when the scene loads.

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::DeDudaziv {

class SaveSceneHandler : public QvCommon::EditorExtension {
 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnDestroy() override;

 private:
  void OnBeginSave(const QvSL::BeginSaveArgs& args);

  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  VornEngine::ScopedConnection m_beginSave;
};

}  // namespace Arbelt::DeDudaziv

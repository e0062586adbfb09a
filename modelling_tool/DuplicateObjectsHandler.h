#pragma once
// Repairs duplicated meshes: a copy gets an engine mesh of its own and loses the wire overlay copied with it.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"

namespace Arbelt::DeDudaziv {

class DuplicateObjectsHandler : public QvCommon::EditorExtension {
 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnDestroy() override;

 private:
  void OnObjectsDuplicated();

  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  VornEngine::ScopedConnection m_duplicated;
};

}  // namespace Arbelt::DeDudaziv

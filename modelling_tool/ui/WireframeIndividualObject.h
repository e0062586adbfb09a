#pragma once
// Draws one editable object as its wireframe alone: its renderer is off while this lives and an
// "IndividualWireframe" child carries the lines, orange while the object itself is selected.

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::DeDudaziv {

class WireframeMesh;

class WireframeIndividualObject : public VornEngine::ScriptBehaviour {
 public:
  WireframeMesh* Wireframe() const { return m_wireframeMesh.Get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSelectionChanged();

  VornEngine::Ref<WireframeMesh> m_wireframeMesh;
  VornEngine::Ref<VornEngine::Renderer> m_renderer;
  bool m_wasEnabled = false;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::ScopedConnection m_selectionChanged;
};

}  // namespace Arbelt::DeDudaziv

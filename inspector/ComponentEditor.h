#pragma once
// The inspector's block for one component type over the selected objects. Least form: the edited components, which
// the property editors inside the block pass to the inspector model when an edit begins and ends.

#include "platform/engine/Behaviour.h"
#include "view_models/base/InspectorModelEventArgs.h"

namespace Arbelt::DaRevadi {

class ComponentEditor : public VornEngine::ScriptBehaviour {
 public:
  const Models::ObjectValues& Components() const { return m_components; }
  void SetComponents(Models::ObjectValues components) { m_components = std::move(components); }
  // Asks the descriptor for its rows again and replaces the property editors.
  virtual void BuildEditor() {}

 private:
  Models::ObjectValues m_components;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// A two-state expander: expanded shows its Expanded object and hides its Collapsed one, collapsed the other way.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class Expander : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::SceneObject> Expanded;
  VornEngine::Ref<VornEngine::SceneObject> Collapsed;

  bool IsExpanded() const { return m_isExpanded; }
  void SetIsExpanded(bool value);

 private:
  bool m_isExpanded = false;
};

}  // namespace Arbelt::DaRevadi

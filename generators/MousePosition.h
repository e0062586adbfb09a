#pragma once
// Follows the pointer into the scene with a marker and, on a press of the primary button, spawns a word such as
// "7Hp" where the marker stands.

#include "generators/WordStyle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Tavrin {

class MousePosition : public VornEngine::ScriptBehaviour {
 public:
  static constexpr float kRayLength = 100.0f;

  VornEngine::Ref<VornEngine::SceneObject> writerGO;  // a template with a Writer
  WordStyle style;
  VornEngine::Ref<VornEngine::SceneObject> pointer;   // the marker
  VornEngine::Ref<VornEngine::Transform> _position;   // where the next word is placed

  void MakeNewWord();

 protected:
  void OnUpdate() override;
};

}  // namespace Tavrin

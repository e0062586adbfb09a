#pragma once
// Shows the pointer's position as a drawn word, "Mouse Position= (x, y, z)" with two decimals.

#include "generators/GraphicsDM.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tavrin {

class MousePositionWords : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<GraphicsDM> myText;

 protected:
  void OnUpdate() override;
};

}  // namespace Tavrin

#pragma once
// Spawns 3D words on demand: each is a copy of a Writer template under this object, built, shaped and given physics.

#include <string>

#include "generators/WordStyle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine::UI {
class InputField;
}

namespace Tavrin {

class InGameText : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::SceneObject> writerGO;  // a template with a Writer
  WordStyle style;
  VornEngine::Event<> OnWordCreated;

  void MakeNewWord(const std::string& word);
  void MakeNewWordInput(const VornEngine::UI::InputField& input);
};

}  // namespace Tavrin

/*
 * Copies the writer template under this object, lets the style build the word on the copy, then
 * raises OnWordCreated.
 */
#include "generators/InGameText.h"

#include "generators/Writer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"

namespace Tavrin {

void InGameText::MakeNewWord(const std::string& word) {
  if (!writerGO) return;
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(writerGO.Get(), SceneObject()->Transform());
  Writer* writer = copy->GetComponent<Writer>();
  if (!writer) {
    VornEngine::Debug::LogWarning("InGameText: the writer template \"" + writerGO->Name() + "\" has no Writer.");
    // The copy has already been made under this object, so it is removed; no event is raised on
    // this path.
    VornEngine::Object::DestroyImmediate(copy);
    return;
  }
  style.Build(*writer, word);
  OnWordCreated.Raise();
}

void InGameText::MakeNewWordInput(const VornEngine::UI::InputField& input) { MakeNewWord(input.Text()); }

}  // namespace Tavrin

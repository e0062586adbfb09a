#pragma once
// A user's colour change on a panel's colour picker: the hex text typed into its field and the edit ended, as the
// picker hears it from a user.

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/InputField.h"

namespace Tavrin::Testing {

inline void PickColour(VornEngine::UI::ColorPicker& picker, const std::string& hex) {
  auto* field = picker.SceneObject()->Transform()->Find("Hex")->SceneObject()->GetComponent<VornEngine::UI::InputField>();
  field->SetTextWithoutNotify(hex);
  field->OnEndEdit().Invoke(hex);
}

}  // namespace Tavrin::Testing

#pragma once
// The text package's input field: the toolkit's input field showing its text in package text (see InputField.h).

#include "platform/ui/InputField.h"
#include "platform/ui/Vesk_Text.h"

namespace VornEngine::UI {

extern template class BasicInputField<Vesk_Text>;

class Vesk_InputField : public BasicInputField<Vesk_Text> {};

}  // namespace VornEngine::UI

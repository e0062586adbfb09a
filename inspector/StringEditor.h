#pragma once
// A text member in a text field: the text as typed is the value, so every change writes it (the first opens the
// edit) and the end of the text edit closes it, one undo step per gesture as the number fields make.

#include <optional>
#include <string>

#include "inspector/NumberFieldEditor.h"
#include "inspector/PropertyEditorOf.h"

namespace Arbelt::DaRevadi {

class StringEditor : public NumberFieldEditor<std::string, PropertyEditorOf<std::string>> {
 protected:
  std::optional<std::string> ParseText(const std::string& text) const override { return text; }
  std::string FormatValue(const std::string& value) const override { return value; }
};

}  // namespace Arbelt::DaRevadi

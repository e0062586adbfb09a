#pragma once
// An int in a text field, with an optional drag handle; plain decimal integers.

#include <optional>
#include <string>

#include "inspector/NumberFieldEditor.h"
#include "inspector/PropertyEditorOf.h"

namespace Arbelt::DaRevadi {

class IntEditor : public NumberFieldEditor<int, PropertyEditorOf<int>> {
 public:
  // The plain integer in the text, or none (also out of int range).
  static std::optional<int> Parse(const std::string& text);

 protected:
  std::optional<int> ParseText(const std::string& text) const override { return Parse(text); }
  std::string FormatValue(const int& value) const override { return std::to_string(value); }
};

}  // namespace Arbelt::DaRevadi

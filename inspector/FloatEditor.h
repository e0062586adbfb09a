#pragma once
// A float in a text field, with an optional drag handle. A length is shown in feet under the imperial system and
// stored in metres.

#include <optional>
#include <string>

#include "inspector/ConvertablePropertyEditor.h"
#include "inspector/NumberFieldEditor.h"

namespace Arbelt::DaRevadi {

class FloatEditor : public NumberFieldEditor<float, ConvertablePropertyEditor<float>> {
 public:
  // The invariant number in the text, or none; a number beyond float range is none as well, so that it never
  // reaches the document as infinity.
  static std::optional<float> Parse(const std::string& text);

 protected:
  std::optional<float> ParseText(const std::string& text) const override { return Parse(text); }
  std::string FormatValue(const float& value) const override;
  float ToStored(const float& shown) const override { return ToMeters(shown); }
};

}  // namespace Arbelt::DaRevadi

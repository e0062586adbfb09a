/*
 * Converts between field text and the stored float; text that does not parse becomes an empty
 * result instead of an exception.
 */
#include "inspector/FloatEditor.h"

#include <cmath>

#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

std::optional<float> FloatEditor::Parse(const std::string& text) {
  try {
    const float value = Reflection::ParseFloat(text);
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Converts from metres before formatting, the reverse of ToStored.
std::string FloatEditor::FormatValue(const float& value) const { return Reflection::FormatFloat(FromMeters(value)); }

}  // namespace Arbelt::DaRevadi

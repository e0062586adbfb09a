/*
 * Reads an int with the reflection parser and turns its exceptions into an empty result.
 */
#include "inspector/IntEditor.h"

#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

std::optional<int> IntEditor::Parse(const std::string& text) {
  try {
    return Reflection::ParseInteger<int>(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Arbelt::DaRevadi

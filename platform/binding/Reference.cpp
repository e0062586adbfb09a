/*
 * Cuts a reference in two at its last point: "Bench.RowViewModel.Value" has it at index 18, giving
 * "Bench.RowViewModel" and "Value".
 */
#include "platform/binding/Reference.h"

#include <fmt/format.h>

#include "platform/binding/BindingException.h"

namespace Binding {

Reference Reference::Parse(std::string_view text) {
  const std::size_t point = text.rfind('.');
  const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
  // Empty text counts as blank, and blank is tested first, so text.front() is not reached without
  // a character.
  if (blank || point == std::string_view::npos || point == 0 || point + 1 == text.size() || text.front() == '.') {
    throw BindingException(BindingFailure::MalformedReference,
                           fmt::format("\"{0}\" is not a reference of the form <type name>.<member name>", text));
  }
  return Reference{std::string(text.substr(0, point)), std::string(text.substr(point + 1))};
}

}  // namespace Binding

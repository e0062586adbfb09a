#include "project_store/Error.h"

#include <fmt/format.h>

namespace Arbelt::QvSL {

const Error& Error::NoError() {
  static const Error none;
  return none;
}

std::string Error::ToString() const { return fmt::format("Error({0}): {1}", ErrorCode, ErrorText); }

}  // namespace Arbelt::QvSL

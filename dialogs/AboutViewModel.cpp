/*
 * Joins name, version and contacts into two lines of text.
 */
#include "dialogs/AboutViewModel.h"

#include "core/QvEVersion.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

// The platform's line break.
constexpr const char* kNewLine = "\n";

}  // namespace

std::string AboutViewModel::Text() const {
  // Starts with a std::string, because two literals cannot be added.
  return std::string("QvE") + " v" + QvCommon::QvEVersion::Version.ToString() + " tavrin@example.org" + kNewLine +
         "Project page: https://example.org/tavrin";
}

}  // namespace Arbelt::DaRevadi::ViewModels

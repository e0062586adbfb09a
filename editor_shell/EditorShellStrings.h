#pragma once
// The shell's en-US string table: the English text of every id the shell and its windows look up, served as the
// text resource the editor's localization loads.

#include <vector>

#include "core/StringResource.h"

namespace Arbelt::DaRevadi {

class EditorShellStrings {
 public:
  // The table's base name; the localization adds "." and the locale.
  static constexpr const char* kBaseName = "DaRevadi.StringResources";

  EditorShellStrings() = delete;

  static const std::vector<QvCommon::StringResource>& English();
  // Serves kBaseName + ".en-US".
  static void Register();
};

}  // namespace Arbelt::DaRevadi

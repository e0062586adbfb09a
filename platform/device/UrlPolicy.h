#pragma once
// Which addresses the app hands to other programs: http, https and mailto only (in any case), with something after
// the scheme and no white space or control character anywhere. Any other scheme could start a program or read a
// local file on the user's behalf.

#include <string_view>

namespace Device {

class UrlPolicy {
 public:
  // False, with a warning naming the scheme, for anything else.
  static bool Allows(std::string_view address);
};

}  // namespace Device

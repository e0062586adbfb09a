#pragma once
// The checks a typed scene or asset name passes before anything is saved under it, the same for every save dialog
// and both their forms, in this order: the name is UTF-8, starts with a letter (a Unicode letter, so an accented or
// non-Latin one counts; never '-') and passes ProjectItem::CheckUserName, checked as typed (a padded name is
// refused, not trimmed). The empty name is the caller's case: the dialogs keep it out without a message.

#include <optional>
#include <string>
#include <string_view>

namespace Arbelt::DaRevadi {

struct NameRefusal {
  // True: the name does not start with a letter. False: the name rule refused it for the reason.
  bool firstCharacter = false;
  std::string reason;
};

std::optional<NameRefusal> CheckNewAssetName(std::string_view name);

}  // namespace Arbelt::DaRevadi

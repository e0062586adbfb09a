#pragma once
// The one rule for names inside archives, shared by the writer (which throws ArgumentException) and the reader
// (which throws InvalidDataException). A name is relative, with "/" between segments; "\" counts as a separator
// too, so that a name cannot sneak a Windows path past the check.

#include <string>
#include <string_view>

namespace Formats::ZipEntryName {

// Why the name cannot stand in an archive, or empty when it can. Refused: an empty name, an absolute or drive
// name ("/a", "\a", "C:a"), an empty, "." or ".." segment, NUL and other control characters, and text that is not
// valid UTF-8. A trailing "/" (a directory entry) is allowed only when directoryMark is true.
std::string Problem(std::string_view name, bool directoryMark);

// The name with "\" turned into "/" and without a trailing "/": the key by which two names clash.
std::string Normalized(std::string_view name);

}  // namespace Formats::ZipEntryName

#pragma once
// Turns a system error of a file operation into the engine's exception of that kind, so a caller can tell a missing
// folder from a refused one and show each its own message.

#include <string_view>
#include <system_error>

namespace Device {

// ENOENT and ENOTDIR on a folder → DirectoryNotFoundException; ENOENT on a file → FileNotFoundException;
// EACCES and EPERM → UnauthorizedAccessException; anything else → IOException. The message names the path.
enum class FileErrorSubject { File, Directory };
[[noreturn]] void ThrowFileError(const std::error_code& error, std::string_view path, FileErrorSubject subject);

}  // namespace Device

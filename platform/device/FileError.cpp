#include "platform/device/FileError.h"

#include <cerrno>
#include <string>

#include "platform/engine/Exceptions.h"

namespace Device {

void ThrowFileError(const std::error_code& error, std::string_view path, FileErrorSubject subject) {
  const std::string where = " \"" + std::string(path) + "\"";
  const int code = error.category() == std::generic_category() || error.category() == std::system_category()
                       ? error.value()
                       : 0;
  if (code == EACCES || code == EPERM) {
    throw VornEngine::UnauthorizedAccessException("Access to the path" + where + " is denied.");
  }
  if (code == ENOENT || (code == ENOTDIR && subject == FileErrorSubject::Directory)) {
    if (subject == FileErrorSubject::Directory) {
      throw VornEngine::DirectoryNotFoundException("Could not find a part of the path" + where + ".");
    }
    throw VornEngine::FileNotFoundException("Could not find file" + where + ".");
  }
  throw VornEngine::IOException(error.message() + ":" + where);
}

}  // namespace Device

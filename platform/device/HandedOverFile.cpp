#include "platform/device/HandedOverFile.h"

#include <exception>
#include <string>

#include "platform/device/Files.h"
#include "platform/engine/Debug.h"

namespace Device {

std::optional<std::vector<std::uint8_t>> HandedOverFile::Read(std::string_view path) {
  try {
    const std::uint64_t size = Files::FileSize(path);
    if (size > MAX_BYTES) {
      VornEngine::Debug::LogErrorFormat("The file {0} is left out: it holds {1} bytes, more than the {2} allowed.",
                                        path, size, MAX_BYTES);
      return std::nullopt;
    }
    std::vector<std::uint8_t> bytes = Files::ReadAllBytes(path);
    // It may have grown since the size was checked.
    if (bytes.size() > MAX_BYTES) {
      VornEngine::Debug::LogErrorFormat("The file {0} is left out: it grew past the {1} bytes allowed.", path,
                                        MAX_BYTES);
      return std::nullopt;
    }
    return bytes;
  } catch (const std::exception& e) {
    VornEngine::Debug::LogErrorFormat("The file {0} is left out: it cannot be read ({1}).", path, e.what());
    return std::nullopt;
  }
}

}  // namespace Device

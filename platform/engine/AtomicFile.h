#pragma once
// Replacing a file whole: the new content goes to a temporary file in the same folder, reaches the disk, and is
// renamed over the old file, so a crash or a full disk never leaves a half-written file behind.

#include <filesystem>
#include <optional>
#include <string_view>

namespace VornEngine {

struct AtomicWriteError {
  int code;          // errno of the step that failed
  const char* step;  // what failed: "cannot create a temporary file", "cannot write", …
};

// Nothing on success. On failure the old file is untouched and no temporary file stays behind.
std::optional<AtomicWriteError> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace VornEngine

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

// Deletes the temporary files that writes of this file cut short by a crash or a kill left beside it. Only regular
// files named as WriteFileAtomically names them go; anything else in the folder stays. Failures are ignored: a file
// left over is only clutter.
void RemoveStaleTemporaryFiles(const std::filesystem::path& file);

}  // namespace VornEngine

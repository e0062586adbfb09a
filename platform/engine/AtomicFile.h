#pragma once
// Replacing a file whole: the new content goes to a temporary file in the same folder, reaches the disk, and is
// renamed over the old file, so a crash or a full disk never leaves a half-written file behind.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace VornEngine {

struct AtomicWriteError {
  int code;          // errno of the step that failed
  const char* step;  // what failed: "cannot create a temporary file", "cannot write", …
};

struct AtomicWriteOptions {
  // The temporary file's path, for callers whose own recovery looks for it under a known name; it is created
  // exclusively, so an existing file there fails the write ("cannot create a temporary file") and is never touched.
  // Empty: a fresh hidden name beside the file.
  std::filesystem::path temporary;
  // The final rename refuses an existing file ("the file exists", EEXIST) instead of replacing it.
  bool noReplace = false;
};

// Nothing on success: the file has mode 0644 less the umask, through either kind of temporary. On failure the old
// file is untouched and no temporary file of this write stays behind.
std::optional<AtomicWriteError> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                                    const AtomicWriteOptions& options = {});

// Deletes the temporary files that writes of this file cut short by a crash or a kill left beside it. Only regular
// files named as WriteFileAtomically names them go; anything else in the folder stays. Failures are ignored: a file
// left over is only clutter.
void RemoveStaleTemporaryFiles(const std::filesystem::path& file);
// The same for a folder whose files a caller writes under names it cannot list: the temporaries there of every target
// name the predicate owns (it is given the temporary's path and the name of the file it was writing).
void RemoveStaleTemporaryFiles(
    const std::filesystem::path& folder,
    const std::function<bool(const std::filesystem::path& temporary, const std::string& target)>& owns);

}  // namespace VornEngine

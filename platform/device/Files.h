#pragma once
// The file operations the app uses, over std::filesystem. Paths are UTF-8 text joined with "/". Failures throw the
// engine's file exceptions (see FileError.h), so callers catch the kind they can handle.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Device {

class Files {
 public:
  using Clock = std::chrono::system_clock;

  // ---- Joining and checking names ----
  // As the platform joins: a rooted b replaces a, an empty side gives the other, else one "/" between them.
  static std::string Combine(std::string_view a, std::string_view b);
  // Joins a name that came from outside (another app, an archive, a user) to a folder. ArgumentException when the
  // name is empty, "." or "..", over MAX_NAME_BYTES, or holds "/", "\", NUL or a control character: any of those
  // could reach outside the folder or name a file no other system can hold.
  static std::string ChildPath(std::string_view folder, std::string_view name);
  static constexpr std::size_t MAX_NAME_BYTES = 255;
  // The rule for a name a user gives a file (a document, a project, an asset): one a user can type back and that
  // every common system can hold. False when it is blank, longer than maxBytes (the caller keeps room for what it
  // adds to the name), not well-formed UTF-8, or holds a control character or a PortableInvalidFileNameChars one.
  static bool IsTypableName(std::string_view name, std::size_t maxBytes = MAX_NAME_BYTES);

  // ---- Name parts ----
  static std::string GetFileName(std::string_view path);
  static std::string GetFileNameWithoutExtension(std::string_view path);
  // From the last dot of the file name, dot included; "" when the name has none.
  static std::string GetExtension(std::string_view path);
  // The path up to its last "/" ("/" for a child of the root, "" for a bare name); none for the root itself.
  static std::optional<std::string> GetDirectoryName(std::string_view path);
  static std::string GetPathRoot(std::string_view path);
  static bool IsPathRooted(std::string_view path);
  // Absolute, with "." and ".." resolved lexically (links are not followed) and no trailing "/" except the root's.
  static std::string GetFullPath(std::string_view path);

  // ---- Invalid characters ----
  static const std::vector<char>& InvalidFileNameChars();
  static const std::vector<char>& InvalidPathChars();
  // What no common file system accepts in a name: for names that must travel to other systems.
  static const std::vector<char>& PortableInvalidFileNameChars();

  // ---- Listing ----
  // Direct children as full paths, sorted ordinally. The pattern knows "*" and "?" only, is case-sensitive and must
  // match the whole name. DirectoryNotFoundException for a missing folder, UnauthorizedAccessException for a
  // refused one.
  static std::vector<std::string> GetFiles(std::string_view folder, std::string_view pattern = "*");
  static std::vector<std::string> GetDirectories(std::string_view folder, std::string_view pattern = "*");
  static bool MatchesPattern(std::string_view name, std::string_view pattern);

  // ---- Existence and folders ----
  static bool FileExists(std::string_view path);
  static bool DirectoryExists(std::string_view path);
  // Creates the folder and its missing parents; an existing folder is fine.
  static void CreateDirectory(std::string_view path);
  // Deletes what the folder holds and keeps the folder. A link inside is removed itself, never followed, so
  // emptying a folder never reaches the files a link points at; a folder that is itself a link is refused
  // (IOException) for the same reason.
  static void ClearDirectory(std::string_view path);
  // Deletes the folder and what it holds (links removed, not followed). A missing folder is fine.
  static void DeleteDirectory(std::string_view path);

  // ---- Files ----
  // A missing file is fine; a folder is refused (IOException).
  static void DeleteFile(std::string_view path);
  // Move and copy fail when the target exists, unless overwrite is asked for.
  static void MoveFile(std::string_view from, std::string_view to, bool overwrite = false);
  static void CopyFile(std::string_view from, std::string_view to, bool overwrite = false);
  // The target folder must not exist yet.
  static void MoveDirectory(std::string_view from, std::string_view to);
  static void CopyDirectory(std::string_view from, std::string_view to);
  static std::uint64_t FileSize(std::string_view path);
  static Clock::time_point GetLastWriteTimeUtc(std::string_view path);
  // When the file was made (its birth time), or its last write time where the file system keeps no birth time.
  static Clock::time_point GetCreationTimeUtc(std::string_view path);

  // ---- Contents ----
  // A regular file's whole contents. The open never waits (a FIFO without a writer), anything but a regular file (a
  // folder, a FIFO, a device such as /dev/zero, also behind a link) is refused, and so is a file over maxBytes,
  // before it is read or when it grows past them while it is read (IOException naming the limit).
  static std::vector<std::uint8_t> ReadAllBytes(std::string_view path, std::uint64_t maxBytes = MAX_READ_BYTES);
  // UTF-8; a byte-order mark at the start is dropped. Read as ReadAllBytes reads.
  static std::string ReadAllText(std::string_view path, std::uint64_t maxBytes = MAX_READ_BYTES);
  static constexpr std::uint64_t MAX_READ_BYTES = std::uint64_t{512} << 20;
  static void WriteAllBytes(std::string_view path, const std::vector<std::uint8_t>& bytes);
  // UTF-8 without a byte-order mark.
  static void WriteAllText(std::string_view path, std::string_view text);
  // Through a temporary file beside the target, flushed and renamed over it: a reader sees the old file or the new
  // one, never a part of either. No temporary file stays behind on failure.
  static void WriteAllBytesAtomic(std::string_view path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace Device

#pragma once
// The mounted file systems, as the file browser offers them: each mount point with whether it can be read now and
// whether it is a fixed disk, a removable one (mounted by the desktop's removable-media service, under /media or
// /run/media) or something else (kernel and memory file systems, network shares).

#include <string>
#include <string_view>
#include <vector>

namespace Device {

enum class DriveType { Fixed, Removable, Other };

struct DriveInfo {
  std::string Name;  // the mount point, the drive's root
  bool IsReady = false;
  DriveType Type = DriveType::Other;

  // ---- Listing ----
  // From the process's mount table, each probed for readiness. Empty when the table cannot be read.
  static std::vector<DriveInfo> GetDrives();
  // The mount table's text, in its order; a later mount on the same point replaces the earlier one, which it hides.
  // IsReady stays false: only GetDrives probes the disk.
  static std::vector<DriveInfo> ParseMountTable(std::string_view table);
};

}  // namespace Device

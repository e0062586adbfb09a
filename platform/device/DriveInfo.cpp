#include "platform/device/DriveInfo.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <exception>

#include "platform/device/Files.h"

namespace Device {

namespace {

// Kernel, memory and container file systems on a /dev node or not: none is a disk a user keeps files on.
constexpr std::array<std::string_view, 6> NOT_DISKS{"tmpfs", "devtmpfs", "overlay", "squashfs", "ramfs", "fuse.portal"};

// The table writes a blank, a tab, a newline and a backslash in a field as "\040", "\011", "\012" and "\134".
std::string Unescape(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() &&
        std::all_of(field.begin() + i + 1, field.begin() + i + 4, [](char c) { return c >= '0' && c <= '7'; })) {
      text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

DriveType TypeOf(const std::string& device, const std::string& mountPoint, std::string_view fileSystem) {
  if (mountPoint.starts_with("/media/") || mountPoint.starts_with("/run/media/")) return DriveType::Removable;
  const bool notDisk = std::find(NOT_DISKS.begin(), NOT_DISKS.end(), fileSystem) != NOT_DISKS.end();
  return device.starts_with("/dev/") && !notDisk ? DriveType::Fixed : DriveType::Other;
}

}  // namespace

// ---- Listing ----

std::vector<DriveInfo> DriveInfo::GetDrives() {
  std::vector<DriveInfo> drives;
  try {
    drives = ParseMountTable(Files::ReadAllText("/proc/self/mounts"));
  } catch (const std::exception&) {
    return {};
  }
  for (DriveInfo& drive : drives) {
    struct statvfs info {};
    drive.IsReady = ::statvfs(drive.Name.c_str(), &info) == 0;
  }
  return drives;
}

std::vector<DriveInfo> DriveInfo::ParseMountTable(std::string_view table) {
  std::vector<DriveInfo> drives;
  while (!table.empty()) {
    const std::size_t newline = std::min(table.find('\n'), table.size());
    const std::vector<std::string_view> fields = Fields(table.substr(0, newline));
    table.remove_prefix(std::min(newline + 1, table.size()));
    if (fields.size() < 3) continue;
    const std::string device = Unescape(fields[0]), mountPoint = Unescape(fields[1]);
    if (!Files::IsPathRooted(mountPoint)) continue;
    DriveInfo drive{mountPoint, false, TypeOf(device, mountPoint, fields[2])};
    auto same = std::find_if(drives.begin(), drives.end(), [&](const DriveInfo& d) { return d.Name == mountPoint; });
    if (same != drives.end()) {
      *same = std::move(drive);
    } else {
      drives.push_back(std::move(drive));
    }
  }
  return drives;
}

}  // namespace Device

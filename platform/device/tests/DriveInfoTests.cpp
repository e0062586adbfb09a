/*
 * Checks how a mount table in the format of /proc/mounts becomes a list of drives, first on fixed
 * text and then on the running system. Parsing gives names and kinds only; GetDrives is the call
 * that can report a drive as ready.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/device/DriveInfo.h"

namespace {

using Device::DriveInfo;
using Device::DriveType;

TEST(DriveInfoTest, MountTableGivesKindsInOrderWithTheLaterOfTwoMountsOnOnePoint) {
  const std::vector<DriveInfo> drives = DriveInfo::ParseMountTable(
      "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw,nosuid 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sdb1 /media/ann/USB\\040Stick vfat rw 0 0\n"
      "/dev/sdc1 /run/media/bob/CARD exfat rw 0 0\n"
      "server:/home /net/home nfs4 rw 0 0\n"
      "garbage\n"
      "\n"
      "tmpfs /home tmpfs rw 0 0\n"
      "/dev/nvme0n1p3 /home ext4 rw 0 0");
  std::vector<std::pair<std::string, DriveType>> seen;
  for (const DriveInfo& drive : drives) {
    // The text says nothing of the state of the mount itself, so parsing alone leaves a drive not
    // ready.
    EXPECT_FALSE(drive.IsReady);
    seen.emplace_back(drive.Name, drive.Type);
  }
  // The two malformed lines yield nothing, \040 is the table's octal escape for a space, and
  // /home, mounted first as tmpfs and then as ext4, appears once as Fixed. Network and memory file
  // systems count as Other.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, DriveType>>{{"/", DriveType::Fixed},
                                                                  {"/proc", DriveType::Other},
                                                                  {"/run", DriveType::Other},
                                                                  {"/media/ann/USB Stick", DriveType::Removable},
                                                                  {"/run/media/bob/CARD", DriveType::Removable},
                                                                  {"/net/home", DriveType::Other},
                                                                  {"/home", DriveType::Fixed}}));
}

TEST(DriveInfoTest, TheRunningSystemsRootIsAReadyDrive) {
  const std::vector<DriveInfo> drives = DriveInfo::GetDrives();
  auto root = std::find_if(drives.begin(), drives.end(), [](const DriveInfo& d) { return d.Name == "/"; });
  ASSERT_NE(root, drives.end());
  EXPECT_TRUE(root->IsReady);
}

}  // namespace

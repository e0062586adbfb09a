/*
 * Builds the app's folder paths, creating the writable ones on request, and shortens full paths to
 * ones relative to the data folder.
 */
#include "platform/device/AppFolders.h"

#include <filesystem>

#include "platform/device/Files.h"
#include "platform/engine/Application.h"

namespace Device {

namespace {

std::string MadeUnderData(std::string_view relative) {
  std::string folder = Files::Combine(VornEngine::Application::DataFolder(), relative);
  Files::CreateDirectory(folder);
  return folder;
}

}  // namespace

// ---- Written by the app, under the data folder ----

std::string AppFolders::Save() { return MadeUnderData("save"); }
std::string AppFolders::Export() { return MadeUnderData("export"); }
std::string AppFolders::Crash() { return MadeUnderData("crash"); }
std::string AppFolders::Inbox() { return MadeUnderData("inbox"); }
std::string AppFolders::InboxDelivered() { return MadeUnderData("inbox/delivered"); }

std::string AppFolders::InDataFolder(const std::string& path) {
  // Works on the text of the paths and does not touch the disk. With a data folder /data,
  // /data/export/a.png gives export/a.png, while /other/a.png gives ../other/a.png, whose leading
  // .. marks it as outside.
  const std::filesystem::path inside =
      std::filesystem::path(path).lexically_normal().lexically_relative(
          std::filesystem::path(VornEngine::Application::DataFolder()).lexically_normal());
  // Empty means no relative form exists, as for a relative path against an absolute folder, and a
  // lone dot is the data folder itself. Whole components are compared, so a file called ..notes
  // still counts as inside.
  if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") return path;
  return inside.generic_string();
}

// ---- Shipped with the app, read-only ----

std::string AppFolders::StreamingData() { return VornEngine::Application::ShippedDataFolder(); }

}  // namespace Device

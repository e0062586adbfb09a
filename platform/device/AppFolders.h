#pragma once
// The app's own folders under the engine's data folder, each made the first time it is asked for, so a fresh
// install or a cleared data folder never fails on a missing one.

#include <string>

namespace Device {

class AppFolders {
 public:
  // ---- Written by the app, under the data folder ----
  static std::string Save();    // documents
  static std::string Export();  // what an export writes and shares; emptied by each export
  static std::string Crash();   // one log per crash
  static std::string Inbox();   // files other apps drop for this one
  // Where the inbox keeps the files it handed over, so none is delivered twice and none is lost.
  static std::string InboxDelivered();
  // A path as the user finds it from the data folder ("export/export.png"), the machine's own part left out; a path
  // outside the data folder comes back whole.
  static std::string InDataFolder(const std::string& path);

  // ---- Shipped with the app, read-only ----
  // Need not exist.
  static std::string StreamingData();
};

}  // namespace Device

#pragma once
// The device services the app uses, one implementation of each installed for the process: the app installs the
// desktop ones at start, the test fixture the recording fakes. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "platform/device/IFilePicker.h"
#include "platform/device/IImagePicker.h"
#include "platform/device/IShareSheet.h"
#include "platform/device/IUrlOpener.h"

namespace Device {

class RecordingFilePicker;
class RecordingImagePicker;
class RecordingShareSheet;
class RecordingUrlOpener;

class Services {
 public:
  // ---- Installing ----
  // The clipboard setter is the window back end's; the share sheet puts shared paths there.
  static void InstallDesktop(std::function<void(const std::string&)> setClipboard);
  // Fresh fakes, with nothing recorded or scripted.
  static void InstallRecordingFakes();
  static void Install(std::shared_ptr<IFilePicker> filePicker, std::shared_ptr<IImagePicker> imagePicker,
                      std::shared_ptr<IShareSheet> shareSheet, std::shared_ptr<IUrlOpener> urlOpener);
  static void Uninstall();

  // ---- Using ----
  // InvalidOperationException when nothing is installed.
  static IFilePicker& FilePicker();
  static IImagePicker& ImagePicker();
  static IShareSheet& ShareSheet();
  static IUrlOpener& UrlOpener();

  // ---- The recording fakes, for tests ----
  // InvalidOperationException unless the fakes are installed.
  static RecordingFilePicker& RecordedFilePicker();
  static RecordingImagePicker& RecordedImagePicker();
  static RecordingShareSheet& RecordedShareSheet();
  static RecordingUrlOpener& RecordedUrlOpener();
};

}  // namespace Device

/*
 * Holds one process-wide set of four device services and hands them out by reference. An install
 * call builds or receives the four and swaps the whole set; the getters then fetch one from it and
 * throw when it is missing. Tests reach the recording classes through a second group of getters,
 * which look at the same set and check the concrete type. One of the install calls must come
 * before any getter.
 */
#include "platform/device/Services.h"

#include "platform/device/DesktopFilePicker.h"
#include "platform/device/DesktopImagePicker.h"
#include "platform/device/DesktopShareSheet.h"
#include "platform/device/DesktopUrlOpener.h"
#include "platform/device/RecordingFilePicker.h"
#include "platform/device/RecordingImagePicker.h"
#include "platform/device/RecordingShareSheet.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/engine/Exceptions.h"

namespace Device {

namespace {

struct Installed {
  std::shared_ptr<IFilePicker> filePicker;
  std::shared_ptr<IImagePicker> imagePicker;
  std::shared_ptr<IShareSheet> shareSheet;
  std::shared_ptr<IUrlOpener> urlOpener;
};

// A function-local static is built on first use, so the set exists even when static initialisation
// elsewhere asks for it.
Installed& Current() {
  static Installed installed;
  return installed;
}

template <class T>
T& Require(const std::shared_ptr<T>& service, const char* what) {
  if (!service) throw VornEngine::InvalidOperationException(std::string("No ") + what + " is installed.");
  return *service;
}

// dynamic_cast gives null both for an empty slot and for a service of another class, so one check
// covers nothing installed and desktop installed.
template <class Fake, class T>
Fake& RequireFake(const std::shared_ptr<T>& service, const char* what) {
  auto* fake = dynamic_cast<Fake*>(service.get());
  if (!fake) throw VornEngine::InvalidOperationException(std::string("The recording ") + what + " is not installed.");
  return *fake;
}

}  // namespace

// ---- Installing ----

void Services::InstallDesktop(std::function<void(const std::string&)> setClipboard) {
  Install(std::make_shared<DesktopFilePicker>(), std::make_shared<DesktopImagePicker>(),
          std::make_shared<DesktopShareSheet>(std::move(setClipboard)), std::make_shared<DesktopUrlOpener>());
}

void Services::InstallRecordingFakes() {
  Install(std::make_shared<RecordingFilePicker>(), std::make_shared<RecordingImagePicker>(),
          std::make_shared<RecordingShareSheet>(), std::make_shared<RecordingUrlOpener>());
}

// Replaces all four together. The old services are released here, so a reference from an earlier
// getter dangles unless someone else still holds the pointer. A null argument is accepted and only
// surfaces when its getter throws.
void Services::Install(std::shared_ptr<IFilePicker> filePicker, std::shared_ptr<IImagePicker> imagePicker,
                       std::shared_ptr<IShareSheet> shareSheet, std::shared_ptr<IUrlOpener> urlOpener) {
  Current() = {std::move(filePicker), std::move(imagePicker), std::move(shareSheet), std::move(urlOpener)};
}

void Services::Uninstall() { Current() = {}; }

// ---- Using ----

IFilePicker& Services::FilePicker() { return Require(Current().filePicker, "file picker"); }
IImagePicker& Services::ImagePicker() { return Require(Current().imagePicker, "image picker"); }
IShareSheet& Services::ShareSheet() { return Require(Current().shareSheet, "share sheet"); }
IUrlOpener& Services::UrlOpener() { return Require(Current().urlOpener, "address opener"); }

// ---- The recording fakes, for tests ----

RecordingFilePicker& Services::RecordedFilePicker() {
  return RequireFake<RecordingFilePicker>(Current().filePicker, "file picker");
}
RecordingImagePicker& Services::RecordedImagePicker() {
  return RequireFake<RecordingImagePicker>(Current().imagePicker, "image picker");
}
RecordingShareSheet& Services::RecordedShareSheet() {
  return RequireFake<RecordingShareSheet>(Current().shareSheet, "share sheet");
}
RecordingUrlOpener& Services::RecordedUrlOpener() {
  return RequireFake<RecordingUrlOpener>(Current().urlOpener, "address opener");
}

}  // namespace Device

#include "platform/device/DesktopImagePicker.h"

#include "platform/device/DialogProgram.h"
#include "platform/engine/Dispatcher.h"

namespace Device {

namespace {

std::vector<DialogProgram::Filter> ImageFiltersFor(const std::string& mime) {
  std::vector<std::string> extensions;
  if (mime == "image/*" || mime == "image/png") extensions.push_back("png");
  if (mime == "image/*" || mime == "image/jpeg") extensions.insert(extensions.end(), {"jpg", "jpeg"});
  if (extensions.empty()) return {};
  DialogProgram::Filter filter{"Images", {}};
  for (const std::string& extension : extensions) {
    for (std::string& pattern : DialogProgram::BothCasePatterns(extension)) filter.Patterns.push_back(pattern);
  }
  return {filter};
}

}  // namespace

std::optional<std::string> DesktopImagePicker::Unavailable() const { return DialogProgram::Unavailable(); }

void DesktopImagePicker::PickImage(const std::string& title, const std::string& mime, Callback callback) {
  DialogProgram::OpenFile(title, ImageFiltersFor(mime),
                          [callback = std::move(callback)](const std::optional<std::string>& path) {
                            VornEngine::Dispatcher::TryBeginInvoke([callback, path] {
                              if (callback) callback(path);
                            });
                          });
}

}  // namespace Device

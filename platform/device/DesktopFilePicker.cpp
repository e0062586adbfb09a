/*
 * Opens a file dialog through DialogProgram, reads the chosen file and hands the result to the
 * caller by way of the engine's dispatcher. The reading is done in the dialog's completion, so the
 * queued step just delivers a finished result.
 */
#include "platform/device/DesktopFilePicker.h"

#include <memory>

#include "platform/device/DialogProgram.h"
#include "platform/engine/Dispatcher.h"

namespace Device {

namespace {

// Types named PNG and JPG give three filters: "PNG, JPG" matching either, then PNG, then JPG. A
// single type gets no combined entry, which would only repeat it, and an empty list gives no
// filters.
std::vector<DialogProgram::Filter> FiltersFor(const std::vector<FileType>& types) {
  std::vector<DialogProgram::Filter> filters;
  DialogProgram::Filter all;
  for (const FileType& type : types) {
    DialogProgram::Filter one{type.Name, DialogProgram::BothCasePatterns(type.Extension)};
    all.Name += (all.Name.empty() ? "" : ", ") + type.Name;
    all.Patterns.insert(all.Patterns.end(), one.Patterns.begin(), one.Patterns.end());
    filters.push_back(std::move(one));
  }
  if (types.size() > 1) filters.insert(filters.begin(), std::move(all));
  return filters;
}

}  // namespace

std::optional<std::string> DesktopFilePicker::Unavailable() const { return DialogProgram::Unavailable(); }

// A dialog that returns no path and a path that yields no file both reach the callback as false
// with an empty PickedFile. An empty callback is allowed.
void DesktopFilePicker::PickFile(const std::vector<FileType>& types, Callback callback) {
  DialogProgram::OpenFile("Open", FiltersFor(types),
                          [callback = std::move(callback)](const std::optional<std::string>& path) {
                            // Shared, not copied: the bytes may run to hundreds of megabytes.
                            auto file = std::make_shared<std::optional<PickedFile>>(
                                path ? PickedFile::FromPath(*path) : std::nullopt);
                            VornEngine::Dispatcher::TryBeginInvoke([callback, file] {
                              if (callback) callback(file->has_value(), *file ? **file : PickedFile{});
                            });
                          });
}

}  // namespace Device

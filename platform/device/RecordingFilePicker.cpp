/*
 * Takes the scripted result when the request is made and leaves only its delivery to the
 * dispatcher, so overlapping requests pair with the script in the order they were made.
 */
#include "platform/device/RecordingFilePicker.h"

#include <memory>

#include "platform/engine/Dispatcher.h"

namespace Device {

void RecordingFilePicker::PickFile(const std::vector<FileType>& types, Callback callback) {
  m_requests.push_back(types);
  std::optional<PickedFile> result;
  if (!m_scripted.empty()) {
    result = std::move(m_scripted.front());
    m_scripted.pop_front();
  }
  VornEngine::Dispatcher::BeginInvoke([callback = std::move(callback), result = std::move(result)] {
    if (callback) callback(result.has_value(), result ? *result : PickedFile{});
  });
}

}  // namespace Device

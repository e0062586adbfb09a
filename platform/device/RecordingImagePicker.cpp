/*
 * Pairs each request with the front of the script at once; the posted lambda owns its result, so
 * later scripting cannot change a pending answer.
 */
#include "platform/device/RecordingImagePicker.h"

#include "platform/engine/Dispatcher.h"

namespace Device {

void RecordingImagePicker::PickImage(const std::string& title, const std::string& mime, Callback callback) {
  m_requests.push_back({title, mime});
  std::optional<std::string> result;
  if (!m_scripted.empty()) {
    result = std::move(m_scripted.front());
    m_scripted.pop_front();
  }
  VornEngine::Dispatcher::BeginInvoke([callback = std::move(callback), result = std::move(result)] {
    if (callback) callback(result);
  });
}

}  // namespace Device

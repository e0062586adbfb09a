#pragma once
// The image picker of tests: records each request and answers with the next scripted path (a cancel when none is
// left), a frame later on the main thread.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/IImagePicker.h"

namespace Device {

class RecordingImagePicker final : public IImagePicker {
 public:
  struct Request {
    std::string Title;
    std::string Mime;
  };

  // ---- Scripting ----
  void ScriptImage(std::string path) { m_scripted.emplace_back(std::move(path)); }
  void ScriptCancel() { m_scripted.emplace_back(std::nullopt); }

  // ---- Recorded ----
  const std::vector<Request>& Requests() const { return m_requests; }

  // ---- IImagePicker ----
  void PickImage(const std::string& title, const std::string& mime, Callback callback) override;

 private:
  std::deque<std::optional<std::string>> m_scripted;
  std::vector<Request> m_requests;
};

}  // namespace Device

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
  // A device with no way to choose an image, for the reason given (none: it has one again).
  void ScriptUnavailable(std::optional<std::string> reason) { m_unavailable = std::move(reason); }

  // ---- Recorded ----
  const std::vector<Request>& Requests() const { return m_requests; }

  // ---- IImagePicker ----
  std::optional<std::string> Unavailable() const override { return m_unavailable; }
  void PickImage(const std::string& title, const std::string& mime, Callback callback) override;

 private:
  std::deque<std::optional<std::string>> m_scripted;
  std::vector<Request> m_requests;
  std::optional<std::string> m_unavailable;
};

}  // namespace Device

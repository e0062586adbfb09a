#pragma once
// The file picker of tests: records each request and answers with the next scripted result (a dismissal when none
// is left), a frame later on the main thread, as the desktop picker would.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/IFilePicker.h"

namespace Device {

class RecordingFilePicker final : public IFilePicker {
 public:
  // ---- Scripting ----
  void ScriptPick(PickedFile file) { m_scripted.emplace_back(std::move(file)); }
  void ScriptDismissal() { m_scripted.emplace_back(std::nullopt); }
  // A device with no way to choose a file, for the reason given (none: it has one again).
  void ScriptUnavailable(std::optional<std::string> reason) { m_unavailable = std::move(reason); }

  // ---- Recorded ----
  // The types of each request, in order.
  const std::vector<std::vector<FileType>>& Requests() const { return m_requests; }

  // ---- IFilePicker ----
  std::optional<std::string> Unavailable() const override { return m_unavailable; }
  void PickFile(const std::vector<FileType>& types, Callback callback) override;

 private:
  std::deque<std::optional<PickedFile>> m_scripted;
  std::vector<std::vector<FileType>> m_requests;
  std::optional<std::string> m_unavailable;
};

}  // namespace Device

#pragma once
// The file picker of tests: records each request and answers with the next scripted result (a dismissal when none
// is left), a frame later on the main thread, as the desktop picker would.

#include <deque>
#include <optional>
#include <vector>

#include "platform/device/IFilePicker.h"

namespace Device {

class RecordingFilePicker final : public IFilePicker {
 public:
  // ---- Scripting ----
  void ScriptPick(PickedFile file) { m_scripted.emplace_back(std::move(file)); }
  void ScriptDismissal() { m_scripted.emplace_back(std::nullopt); }

  // ---- Recorded ----
  // The types of each request, in order.
  const std::vector<std::vector<FileType>>& Requests() const { return m_requests; }

  // ---- IFilePicker ----
  void PickFile(const std::vector<FileType>& types, Callback callback) override;

 private:
  std::deque<std::optional<PickedFile>> m_scripted;
  std::vector<std::vector<FileType>> m_requests;
};

}  // namespace Device

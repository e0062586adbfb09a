#include "platform/device/DialogProgram.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/device/Files.h"
#include "platform/device/ProcessLauncher.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"

namespace Device {

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : separator) + part;
  return joined;
}

std::vector<std::string> ZenityArguments(const std::string& title, const std::vector<DialogProgram::Filter>& filters) {
  std::vector<std::string> argv{"zenity", "--file-selection", "--title=" + title};
  for (const DialogProgram::Filter& filter : filters) {
    argv.push_back("--file-filter=" + filter.Name + " | " + Join(filter.Patterns, " "));
  }
  return argv;
}

std::vector<std::string> KdialogArguments(const std::string& title, const std::vector<DialogProgram::Filter>& filters) {
  std::vector<std::string> lines;
  for (const DialogProgram::Filter& filter : filters) lines.push_back(Join(filter.Patterns, " ") + "|" + filter.Name);
  // The start folder is absolute, so kdialog cannot read it as an option.
  const char* home = std::getenv("HOME");
  const std::string start = home && Files::IsPathRooted(home) ? home : "/";
  std::vector<std::string> argv{"kdialog", "--title=" + title, "--getopenfilename", start};
  if (!lines.empty()) argv.push_back(Join(lines, "\n"));
  return argv;
}

// What the dialog printed: one absolute path and a newline. Anything else is taken as a dismissal.
std::optional<std::string> ChosenPath(const ProcessLauncher::Result& result) {
  if (result.ExitCode != 0) return std::nullopt;
  std::string path = result.Output;
  if (!path.empty() && path.back() == '\n') path.pop_back();
  if (!Files::IsPathRooted(path) || path.find('\n') != std::string::npos) return std::nullopt;
  return path;
}

void AnswerDismissed(DialogProgram::Callback callback) {
  VornEngine::Dispatcher::BeginInvoke([callback = std::move(callback)] { callback(std::nullopt); });
}

}  // namespace

std::optional<std::string> DialogProgram::Unavailable() {
  if (!HasDisplay()) return "there is no display for a file chooser";
  if (!ProcessLauncher::FindOnPath("zenity") && !ProcessLauncher::FindOnPath("kdialog")) {
    return "no file chooser (zenity or kdialog) is installed";
  }
  return std::nullopt;
}

void DialogProgram::OpenFile(const std::string& title, const std::vector<Filter>& filters, Callback callback) {
  if (const std::optional<std::string> reason = Unavailable()) {
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true)) {
      VornEngine::Debug::LogWarning("No file dialog: " + *reason + "; file choices are taken as dismissed.");
    }
    AnswerDismissed(std::move(callback));
    return;
  }
  const std::vector<std::string> argv = ProcessLauncher::FindOnPath("zenity") ? ZenityArguments(title, filters)
                                                                              : KdialogArguments(title, filters);
  auto shared = std::make_shared<Callback>(std::move(callback));
  const bool started = ProcessLauncher::Start(
      argv, true, [shared](const ProcessLauncher::Result& result) { (*shared)(ChosenPath(result)); });
  if (!started) AnswerDismissed(std::move(*shared));
}

std::vector<std::string> DialogProgram::BothCasePatterns(const std::string& extension) {
  std::string lower = extension, upper = extension;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (lower == upper) return {"*." + lower};
  return {"*." + lower, "*." + upper};
}

}  // namespace Device

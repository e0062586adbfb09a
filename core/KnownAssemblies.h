#pragma once
// The modules whose types the editor scans (menus, importers, dialogs): the application's own module first, then
// each framework module that registered itself at start-up.

#include <string>
#include <vector>

namespace Arbelt::QvCommon {

class KnownAssemblies {
 public:
  // The application's main module.
  static constexpr const char* kApplicationModule = "Tavrin";

  static const std::vector<std::string>& Names();
  // Appends the name unless it is listed already.
  static void Add(const std::string& name);

  // ---- Start-up registration of the framework modules (the main one registers through ABRoot) ----
  static void RegisterDaRevadiDemo() { Add("Arbelt.DaRevadi.Demo"); }
  static void RegisterQvExtensions() { Add("Arbelt.QvExtensions"); }

 private:
  static std::vector<std::string>& List();
};

}  // namespace Arbelt::QvCommon

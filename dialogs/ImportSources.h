#pragma once
// What the import dialogs share, in their window and view-model forms alike: the importable extensions with their
// icons, the import itself through the importer model with the editor busy, and how a failed import is told.

#include <exception>
#include <string>
#include <vector>

#include "dialogs/FileIcon.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Task.h"

namespace Arbelt::DaRevadi {

class ImportSources {
 public:
  ImportSources() = delete;

  struct Importable {
    std::vector<std::string> extensions;
    // The importer model's icons paired with its extensions by position.
    std::vector<FileIcon> icons;
  };
  // Empty without an importer model.
  static Importable FromImporterModel();

  // A regular file (also behind a link) is at the path.
  static bool IsFile(const std::string& path);
  // The extension of the path's last part, lower-cased with its ".", or the fallback when it has none.
  static std::string ExtensionOf(const std::string& path, const std::string& fallback);

  // Imports through the importer model with the editor busy until the import ends, however it ends. The failure,
  // or null on success: the dialogs tell it themselves.
  static VornEngine::Task<std::exception_ptr> Import(std::string path, std::string ext,
                                                     VornEngine::CancellationToken ct = {});

  // A message box "Error" / "Unable to import <path>" with the failure's message on a second line; the failure is
  // logged too, so the console keeps it.
  static void Report(const std::string& path, const std::exception_ptr& failure);
};

}  // namespace Arbelt::DaRevadi

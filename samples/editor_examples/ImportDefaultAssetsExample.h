#pragma once
// An editor extension that imports the samples' built-in asset library into the open project on the first run of
// the program only: how outside code fills a new project with starter assets.

#include "editor_shell/EditorExtension.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Task.h"

namespace Arbelt::QvSL {
class IProjectAsync;
}

namespace Tavrin::Samples {

class ImportDefaultAssetsExample : public Arbelt::QvCommon::EditorExtension {
 public:
  // The settings key: 1 or missing on a first run, written 0 before the import starts, so a failed import is not
  // tried again on the next start.
  static constexpr const char* kFirstRunKey = "FirstRun";

  // Loads the library's entries with their previews and imports them all, the editor busy and the project locked
  // throughout; a failure is written to the error log, a cancellation ends it quietly.
  static VornEngine::Task<> ImportDefaultAssetsAsync(Arbelt::QvSL::IProjectAsync& project,
                                                     VornEngine::CancellationToken ct);

 protected:
  void OnEditorExist() override;
  void OnCleanup() override;
  void OnDestroy() override;

 private:
  // The editor may exist before its default project is open: the import waits for an open project.
  VornEngine::ScopedConnection m_opened;
  // An import still running when the example goes (its scene unloaded) stops instead of holding the project's lock.
  VornEngine::CancellationTokenSource m_stop;
};

}  // namespace Tavrin::Samples

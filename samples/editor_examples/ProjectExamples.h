#pragma once
// The project examples: a menu that creates, opens, closes and deletes projects of the store by typed name and logs
// what the store reports, a layout of the example's own, and an empty menu definition of the export and import
// example.

#include <array>
#include <functional>
#include <string>

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/LayoutExtension.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"

namespace Tavrin::Samples {

class ProjectExampleMenu final : public Arbelt::QvCommon::EditorExtension {
 public:
  using Command = std::function<VornEngine::Task<>(Arbelt::QvSL::IProjectAsync&, std::string name)>;

  void ManageProjects();
  void CreateProject();
  void OpenProject();
  void DeleteProject();
  void CloseProject();

 protected:
  void OnInit() override;
  void OnCleanup() override;

 private:
  // Asks for the name; OK starts the command with it, exactly as typed.
  void PromptName(Command command);

  Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::IWindowManager> m_wm;
  Arbelt::QvSL::IProjectAsync* m_project = nullptr;
  std::array<VornEngine::ScopedConnection, 4> m_events;
};

class ProjectExampleLayout final : public Arbelt::DaRevadi::LayoutExtension {
 public:
  // ---- Scene data ----
  bool m_hideTools = true;

 protected:
  void OnBeforeBuildLayout(Arbelt::QvCommon::IWindowManager& wm) override;
  // Inspector, scene and hierarchy side by side above a tab group of the console and the project window.
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

// Declares a menu and no command: it adds nothing to the menus.
class ExportImportExampleMenu final : public VornEngine::ScriptBehaviour {};

void RegisterProjectExamples();

// The scenes of the project examples and of the export and import example, over the sample store.
void BuildProjectExampleScene();
void BuildExportImportExampleScene();

}  // namespace Tavrin::Samples

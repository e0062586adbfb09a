#pragma once
// The scene examples: a menu that makes a new scene and saves, loads and deletes scenes of the open project by
// typed path, and logs the scene manager's and the store's scene events.

#include <array>
#include <string>

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Connection.h"
#include "project_store/IProjectAsync.h"
#include "project_store/IRuntimeSceneManager.h"

namespace Tavrin::Samples {

class SceneExampleMenu final : public Arbelt::QvCommon::EditorExtension {
 public:
  void CreateNewScene();
  void SaveScene();
  void LoadScene();
  void Delete();

 protected:
  void OnInit() override;
  void OnCleanup() override;

 private:
  Arbelt::QvCommon::InterfaceRef<Arbelt::QvCommon::IWindowManager> m_wm;
  Arbelt::QvSL::IRuntimeSceneManager* m_sceneManager = nullptr;
  Arbelt::QvSL::IProjectAsync* m_project = nullptr;
  std::array<VornEngine::ScopedConnection, 7> m_events;
};

void RegisterSceneExamples();

// The scene of the scene examples, over the sample store.
void BuildSceneExampleScene();

}  // namespace Tavrin::Samples

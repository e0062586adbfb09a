#pragma once
// Saves the active scene into a project, loads it back and replaces it by an empty scene, from three buttons, with a
// progress overlay that fades in before each save or load and out after it. The store is the callback form its
// scene's dependency holder registered.
//
// While a save or load runs, the three buttons are not interactable and a click does nothing, so one click cannot
// start a second save or load beside the first; afterwards they are as before, load and destroy made interactable
// by a save that left the scene in the project.

#include <array>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/YieldInstructions.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "project_store/IProject.h"

namespace Arbelt::QvSL::Demo {

class QvSLDemo : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::UI::Button> m_btnSave;
  VornEngine::Ref<VornEngine::UI::Button> m_btnLoad;
  VornEngine::Ref<VornEngine::UI::Button> m_btnDestroy;
  // Unassigned: saves and loads run without a fade.
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_progress;
  VornEngine::Ref<VornEngine::UI::Text> m_progressText;
  // The saved scene's project path, without extension.
  std::string m_scenePath = "Scenes/Demo/MyScene";
  std::string m_projectName = "My Project";
  std::string m_builtInAssetLibrary;
  std::string m_sceneAssetLibrary;

  void OnSaveClick();
  // Nothing when the project holds no scene at the path.
  void OnLoadClick();
  // Nothing when the project holds no scene at the path; else a new scene with one object "Camera" with a camera.
  void OnDestroyClick();

 protected:
  void OnFirstFrame() override;
  // Takes the click handlers away and stops the routines; a store operation under way goes on.
  void OnDestroy() override;

 private:
  VornEngine::Routine Start();
  VornEngine::Routine SaveScene();
  VornEngine::Routine LoadScene();
  VornEngine::Routine FadeInProgress();
  VornEngine::Routine FadeOutProgress();

  bool SceneExists();
  std::array<VornEngine::UI::Button*, 3> Buttons() const {
    return {m_btnSave.Get(), m_btnLoad.Get(), m_btnDestroy.Get()};
  }
  // Makes the buttons non-interactable and gives what they were.
  std::array<bool, 3> HoldButtons();
  void ReleaseButtons(const std::array<bool, 3>& interactable);
  void EnableSceneButtons(bool enabled);

  IProject* m_project = nullptr;
  bool m_busy = false;
  VornEngine::WaitForEndOfFrame m_waitForEndOfFrame;
};

}  // namespace Arbelt::QvSL::Demo

/*
 * Drives saving, loading and clearing a scene from three buttons, as routines that wait for the
 * store across frames. Start resolves the store, opens the project and only then attaches the
 * click handlers, so a click has no effect before the project has been asked to open. SaveScene
 * and LoadScene share one shape: hold the buttons, fade the overlay in, run the store operation,
 * fade out, release the buttons, then report an error. m_busy spans that whole sequence and makes
 * the click handlers return early.
 */
#include "samples/persistence/QvSLDemo.h"

#include <algorithm>

#include "core/IOC.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
#include "project_store/IProjectAsyncWithAssetLibraries.h"
#include "project_store/IProjectExtensions.h"
#include "project_store/base/BoxedScene.h"

namespace Arbelt::QvSL::Demo {

using VornEngine::Debug;
using VornEngine::Routine;
using VornEngine::UI::Button;
using Click = Button::ButtonClickedEvent::Listener;

void QvSLDemo::OnFirstFrame() { StartRoutine(Start()); }

Routine QvSLDemo::Start() {
  // Both interfaces are needed: one takes the library names, the other does the project work. If
  // either is missing the routine ends here, with no handlers attached.
  auto* libraries = QvCommon::IOC::Resolve<IProjectAsyncWithAssetLibraries>();
  m_project = QvCommon::IOC::Resolve<IProject>();
  if (libraries == nullptr || m_project == nullptr) {
    Debug::LogError("The demo needs a project store with asset libraries: none is registered");
    co_return;
  }
  // The library names are handed over before the project is opened, so they are in place for every
  // operation on it.
  libraries->SetBuiltInLibraryName(m_builtInAssetLibrary);
  libraries->SetSceneDepsAssetLibraryName(m_sceneAssetLibrary);
  co_yield m_project->OpenProject(m_projectName, {});

  std::string folder = m_scenePath.substr(0, std::min(m_scenePath.find_last_of("/\\"), m_scenePath.size()));
  // The default path "Scenes/Demo/MyScene" gives the folder "Scenes/Demo". Backslashes become
  // slashes before the folder is created, and an empty result, as for "/MyScene", creates nothing.
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (!folder.empty()) co_yield IProjectExtensions::CreateFolder(*m_project, folder);

  // Checked once, after opening, for the initial state of Load and Destroy. Save stays usable
  // either way, since it is what brings the scene into being.
  const bool exists = SceneExists();
  if (Button* save = m_btnSave.Get()) save->OnClick().AddListener(Click::Bind(this, &QvSLDemo::OnSaveClick));
  if (Button* load = m_btnLoad.Get()) {
    load->SetInteractable(exists);
    load->OnClick().AddListener(Click::Bind(this, &QvSLDemo::OnLoadClick));
  }
  if (Button* destroy = m_btnDestroy.Get()) {
    destroy->SetInteractable(exists);
    destroy->OnClick().AddListener(Click::Bind(this, &QvSLDemo::OnDestroyClick));
  }
}

void QvSLDemo::OnDestroy() {
  // The listeners are bound afresh here, so removal depends on the same object and method being
  // given as in Start. A button that is already gone is skipped.
  if (Button* save = m_btnSave.Get()) save->OnClick().RemoveListener(Click::Bind(this, &QvSLDemo::OnSaveClick));
  if (Button* load = m_btnLoad.Get()) load->OnClick().RemoveListener(Click::Bind(this, &QvSLDemo::OnLoadClick));
  if (Button* destroy = m_btnDestroy.Get())
    destroy->OnClick().RemoveListener(Click::Bind(this, &QvSLDemo::OnDestroyClick));
  StopAllRoutines();
}

// The order of the tests matters: the pointer is null until Start has resolved it, and the lookup
// is made only in an opened project. Callers can therefore use m_project once this has returned
// true.
bool QvSLDemo::SceneExists() {
  return m_project != nullptr && m_project->IsOpened() &&
         IProjectExtensions::Exist<VornEngine::Scene>(*m_project, m_scenePath);
}

void QvSLDemo::OnSaveClick() {
  // SaveScene uses m_project unchecked. That holds for clicks because Start attaches this handler
  // only after resolving the project.
  if (!m_busy) StartRoutine(SaveScene());
}

void QvSLDemo::OnLoadClick() {
  if (!m_busy && SceneExists()) StartRoutine(LoadScene());
}

void QvSLDemo::OnDestroyClick() {
  if (m_busy || !SceneExists()) return;
  m_project->CreateNewScene();
  // The previous camera belonged to the scene just replaced and carried no QvSLIgnore, so the new
  // scene needs one of its own.
  VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
}

std::array<bool, 3> QvSLDemo::HoldButtons() {
  m_busy = true;
  std::array<bool, 3> interactable{};
  // Slots run save, load, destroy, the same order ReleaseButtons uses to give the states back. An
  // unassigned button keeps its slot at false, so the others do not shift.
  const std::array<Button*, 3> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] == nullptr) continue;
    interactable[i] = buttons[i]->Interactable();
    buttons[i]->SetInteractable(false);
  }
  return interactable;
}

// Takes the array HoldButtons returned. Calling HoldButtons twice without a release between would
// record the buttons as disabled and restore them that way.
void QvSLDemo::ReleaseButtons(const std::array<bool, 3>& interactable) {
  m_busy = false;
  const std::array<Button*, 3> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] != nullptr) buttons[i]->SetInteractable(interactable[i]);
}

void QvSLDemo::EnableSceneButtons(bool enabled) {
  if (Button* load = m_btnLoad.Get()) load->SetInteractable(enabled);
  if (Button* destroy = m_btnDestroy.Get()) destroy->SetInteractable(enabled);
}

Routine QvSLDemo::SaveScene() {
  const std::array<bool, 3> interactable = HoldButtons();
  if (VornEngine::UI::Text* caption = m_progressText.Get()) caption->SetText("Saving ...");
  co_yield FadeInProgress();

  VornEngine::Ref<BoxedScene> box(BoxedScene::Create(VornEngine::SceneManager::GetActiveScene()));
  // The guard lives in the coroutine's frame, so the box lasts through the waits below and is
  // destroyed when the routine ends, whether or not the save failed. The capture is its own copy
  // of the reference.
  const VornEngine::ScopeGuard dropBox([box] { VornEngine::Object::Destroy(box.Get()); });
  IProject::Handle<ProjectItems> saving = IProjectExtensions::Save(*m_project, m_scenePath, box.Get(), {});
  co_yield saving;
  co_yield FadeOutProgress();

  // Release comes before EnableSceneButtons, or it would overwrite the result. On a first save
  // Load was false: it is restored to false, then set to true because the scene now exists.
  ReleaseButtons(interactable);
  if (saving->HasError())
    Debug::LogError(saving->Error().ToString());
  else
    EnableSceneButtons(SceneExists());
}

Routine QvSLDemo::LoadScene() {
  const std::array<bool, 3> interactable = HoldButtons();
  if (VornEngine::UI::Text* caption = m_progressText.Get()) caption->SetText("Loading ...");
  co_yield FadeInProgress();

  IProject::Handle<VornObjects> loading = IProjectExtensions::Load<VornEngine::Scene>(*m_project, m_scenePath, {});
  // The handle is kept in a local because its error is read only after the fade, several frames
  // after the operation ended.
  co_yield loading;
  co_yield FadeOutProgress();

  ReleaseButtons(interactable);
  if (VornEngine::UI::CanvasGroup* progress = m_progress.Get()) progress->SceneObject()->SetActive(false);
  if (loading->HasError()) Debug::LogError(loading->Error().ToString());
}

// The opacity is not reset first: an overlay already opaque ends the fade at once.
Routine QvSLDemo::FadeInProgress() {
  VornEngine::UI::CanvasGroup* progress = m_progress.Get();
  if (progress == nullptr) co_return;
  progress->SceneObject()->SetActive(true);
  // Each frame adds its duration to the opacity: with frames of 0.25, four of them take it from 0
  // to 1. The reference is tested again on each turn because the overlay can be destroyed while
  // the routine waits.
  while (m_progress.Get() != nullptr && m_progress->Alpha() < 1.0f) {
    m_progress->SetAlpha(m_progress->Alpha() + VornEngine::Time::FrameDuration());
    co_yield m_waitForEndOfFrame;
  }
}

Routine QvSLDemo::FadeOutProgress() {
  if (m_progress.Get() == nullptr) co_return;
  while (m_progress.Get() != nullptr && m_progress->Alpha() > 0.0f) {
    m_progress->SetAlpha(m_progress->Alpha() - VornEngine::Time::FrameDuration());
    co_yield m_waitForEndOfFrame;
  }
  // Reached at zero opacity or after the overlay vanished during the fade, hence the fresh lookup
  // instead of a pointer kept from before.
  if (VornEngine::UI::CanvasGroup* progress = m_progress.Get()) progress->SceneObject()->SetActive(false);
}

}  // namespace Arbelt::QvSL::Demo

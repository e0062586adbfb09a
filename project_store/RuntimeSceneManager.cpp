/*
 * Empties the active scene by testing each root against the keep rules and destroying the rest.
 * Creating a new scene is that same clearing with one event raised before it and one after.
 */
#include "project_store/RuntimeSceneManager.h"

#include "platform/engine/HideFlags.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLInclude.h"
#include "project_store/base/QvSLSettings.h"

namespace Arbelt::QvSL {
namespace {

bool IsKept(const VornEngine::SceneObject& root) {
  if (root.GetComponent<QvSLIgnore>()) return true;
  if ((root.HideFlags() & VornEngine::HideFlags::NotSaved) != VornEngine::HideFlags::None) return true;
  return QvSLSettings::SaveIncludedObjectsOnly && !root.GetComponent<QvSLInclude>();
}

}  // namespace

void RuntimeSceneManager::CreateNewScene() {
  m_newSceneCreating.Raise();
  // Destruction waits for the end of the frame, so handlers of the second event can still find the
  // old roots.
  ClearScene();
  m_newSceneCreated.Raise();
}

void RuntimeSceneManager::ClearScene() {
  for (VornEngine::SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) {
    if (!IsKept(*root)) VornEngine::Object::Destroy(root);
  }
}

}  // namespace Arbelt::QvSL

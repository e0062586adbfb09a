/*
 * Builds the object tree that a scene window's component runs on. The holder is made inactive
 * before any part is added, so the parts under it stay asleep until the caller activates it.
 */
#include "scene_view/SceneWindowParts.h"

#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/GroundGrid.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/SceneGizmo.h"

namespace Arbelt::QvHandles {
namespace {

// The child's own active flag is set before the component is added, so a part meant to be hidden
// never starts out shown. The flag is separate from the holder's: parts created with true wake
// together with it.
template <class T>
T* AddChild(VornEngine::SceneObject& parent, const char* name, bool active) {
  VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
  child->SetActive(active);
  child->Transform()->SetParent(parent.Transform(), false);
  return child->AddComponent<T>();
}

}  // namespace

VornEngine::SceneObject* SceneWindowParts::CreateHolder(const std::string& name) {
  VornEngine::SceneObject* holder = VornEngine::SceneObject::Create(name);
  holder->SetActive(false);
  AddChild<PositionHandle>(*holder, "PositionHandle", false);
  AddChild<RotationHandle>(*holder, "RotationHandle", false);
  AddChild<ScaleHandle>(*holder, "ScaleHandle", false);
  AddChild<RectTool>(*holder, "RectTool", false);
  AddChild<QvCommon::BoxSelection>(*holder, "BoxSelection", true);
  QvCommon::GroundGrid::Create(*holder, 0);
  AddChild<QvCommon::OutlineManager>(*holder, "OutlineManager", true);
  // The gizmo component goes on the same object as its camera, reached through the camera that
  // AddChild returns.
  AddChild<VornEngine::Camera>(*holder, "SceneGizmo", true)->SceneObject()->AddComponent<SceneGizmo>();
  return holder;
}

}  // namespace Arbelt::QvHandles

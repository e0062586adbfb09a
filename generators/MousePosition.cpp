/*
 * Each frame, a ray from the main camera through the mouse position moves the marker to whatever
 * it hits, and a press of button 0 then stores the marker's transform and spawns a word there.
 */
#include "generators/MousePosition.h"

#include <string>

#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "generators/Writer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace Tavrin {

void MousePosition::OnUpdate() {
  if (!pointer) return;
  const VornEngine::Ref<VornEngine::Camera>& camera = Arbelt::QvCommon::TapwellCamera::main;
  if (camera) {
    VornEngine::RaycastHit hit;
    const VornEngine::Ray ray = camera->ScreenPointToRay(Arbelt::QvCommon::Tapwell::mousePosition);
    // With no hit within kRayLength the marker keeps its last place, and a press still spawns a
    // word there.
    if (VornEngine::Physics::Raycast(ray, hit, kRayLength)) pointer->Transform()->SetPosition(hit.Point());
  }
  if (Arbelt::QvCommon::Tapwell::GetMouseButtonDown(0)) {
    // This refers to the marker's own transform, so a later MakeNewWord call uses the pose the
    // marker has by then.
    _position = pointer->Transform();
    MakeNewWord();
  }
}

void MousePosition::MakeNewWord() {
  if (!writerGO || !_position) return;
  VornEngine::SceneObject* copy =
      VornEngine::Object::Instantiate(writerGO.Get(), _position->Position(), _position->Rotation());
  Writer* writer = copy->GetComponent<Writer>();
  if (!writer) {
    VornEngine::Debug::LogWarning("MousePosition: the writer template \"" + writerGO->Name() + "\" has no Writer.");
    // The copy was instantiated before its Writer could be looked up, so it has to be removed
    // again.
    VornEngine::Object::DestroyImmediate(copy);
    return;
  }
  style.Build(*writer, std::to_string(VornEngine::Random::Range(1, 10)) + "Hp");
}

}  // namespace Tavrin

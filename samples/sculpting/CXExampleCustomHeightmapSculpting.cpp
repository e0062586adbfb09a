#include "samples/sculpting/CXExampleCustomHeightmapSculpting.h"

#include "core/Tapwell.h"
#include "platform/physics/Physics.h"
#include "tools/sculpting/SculptStatus.h"

namespace Carvix::Examples {

using Arbelt::QvCommon::Tapwell;
using VornEngine::Vector3;

void CXExampleCustomHeightmapSculpting::OnUpdate() {
  if (!sampleBrush || !mainCam || !realtimeSculpting) return;
  sampleBrush->SetLocalScale({customRadius, customRadius, customRadius});
  Vector3 euler = sampleBrush->EulerAngles();
  euler.y = customHeightmapRotation;
  sampleBrush->SetEulerAngles(euler);
  // The stroke's end waits for its one pass itself; ending it on release lets the next press stamp again.
  if (Tapwell::GetMouseButtonUp(0)) realtimeSculpting->CXR_OnStopSculpting(false);
  // Waiting here for a busy worker would stall the main thread, which the worker's end needs: skip the frame.
  if (!SculptStatus::threadDone || SculptStatus::threadProgress != 0.0f) return;
  VornEngine::RaycastHit hit;
  if (!VornEngine::Physics::Raycast(mainCam->ScreenPointToRay(Tapwell::mousePosition), hit) || !hit.Collider()) return;
  sampleBrush->SetPosition(hit.Point() + Vector3::up * 0.05f);
  if (!Tapwell::GetMouseButtonDown(0)) return;
  realtimeSculpting->CXR_OnCustomSculpting(targetModel.Get(), hit.Point(), hit.Normal(), sampleBrush->EulerAngles(),
                                           heightmapBrushObject.Get(), customHeightmapRotation, customRadius,
                                           customIntensity, true);
}

}  // namespace Carvix::Examples

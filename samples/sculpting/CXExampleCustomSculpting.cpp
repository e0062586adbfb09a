/*
 * Each frame moves the probe, casts a ray from it and either continues the stroke or ends it;
 * doingSculpting remembers whether one is open.
 */
#include "samples/sculpting/CXExampleCustomSculpting.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"

namespace Carvix::Examples {

void CXExampleCustomSculpting::OnUpdate() {
  if (!probe || !realtimeSculpting) return;
  const float t = VornEngine::Time::SinceStart();
  // x stays within -0.8 to 0.8 and z within 0.7 to 2.3; the differing rates repeat the path about
  // every 21 seconds.
  probe->SetPosition({std::sin(1.5f * t) * 0.8f, probeHeight, std::cos(1.2f * t) * 0.8f + 1.5f});
  VornEngine::RaycastHit hit;
  if (VornEngine::Physics::Raycast(VornEngine::Ray(probe->Position(), -probe->Up()), hit, 1.0f) && hit.Collider()) {
    realtimeSculpting->CXR_OnCustomSculpting(targetModel.Get(), hit.Point(), hit.Normal(), !lowerBrush, customRadius,
                                             customIntensity, true);
    doingSculpting = true;
  } else {
    ReleaseSculpting();
  }
}

void CXExampleCustomSculpting::ReleaseSculpting() {
  // Makes repeated calls off the surface do nothing.
  if (!doingSculpting) return;
  if (realtimeSculpting) realtimeSculpting->CXR_OnStopSculpting(false);
  doingSculpting = false;
}

}  // namespace Carvix::Examples

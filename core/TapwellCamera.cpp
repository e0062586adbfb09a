/*
 * Captures the main camera at creation; a later instance overwrites the shared reference.
 */
#include "core/TapwellCamera.h"

namespace Arbelt::QvCommon {

void TapwellCamera::OnCreate() { main = VornEngine::Camera::Main(); }

}  // namespace Arbelt::QvCommon

#pragma once

namespace Arbelt::QvHandles {

// Enters the scene camera's and its input drivers' component types by their full names, and the code-built cursor
// images "QvH_Eye", "QvH_Hand" and "QvH_FreeMove" as named resources. Safe to call more than once; the shared
// start-up calls it after the scene view's own registration.
void RegisterSceneCameraTypes();

}  // namespace Arbelt::QvHandles

/*
 * Describes the five sample components to the reflection registry under one module and namespace.
 * A static flag lets the first call through and turns later ones away, and the sculpting package
 * is registered before any component here. Each component is opened with its class, base class and
 * name, and the chained Field calls that follow belong to it.
 */
#include "samples/sculpting/RegisterSculptingSampleTypes.h"

#include <utility>

#include "platform/reflection/ModuleBuilder.h"
#include "samples/sculpting/CXExampleCustomHeightmapSculpting.h"
#include "samples/sculpting/CXExampleCustomSculpting.h"
#include "samples/sculpting/CXExampleFirstPersonController.h"
#include "samples/sculpting/CXExampleOrbitalCamera.h"
#include "samples/sculpting/CXExampleUIHandler.h"
#include "tools/sculpting/RegisterSculptingTypes.h"

namespace Carvix::Examples {

namespace {
// Shared by the component entries below; it is the C++ namespace written with a dot.
constexpr const char* kNamespace = "Carvix.Examples";
}  // namespace

void RegisterSculptingSampleTypes() {
  static bool registered = false;
  // The flag is set before the work starts, so a call arriving during registration also returns at
  // once.
  if (std::exchange(registered, true)) return;
  // Fields below refer to types of the sculpting package, such as Carvix_Realtime, so its
  // registration has to come before theirs.
  RegisterSculptingTypes();
  using VornEngine::ScriptBehaviour;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.Sculpting");
  using Heightmap = CXExampleCustomHeightmapSculpting;
  // The string is the field's registered name and the member pointer its storage. Renaming a
  // member breaks the build at the pointer but leaves the string as it was, so the two have to be
  // changed together.
  module.Component<Heightmap, ScriptBehaviour>(kNamespace, "CXExampleCustomHeightmapSculpting")
      .Field("realtimeSculpting", &Heightmap::realtimeSculpting)
      .Field("mainCam", &Heightmap::mainCam)
      .Field("sampleBrush", &Heightmap::sampleBrush)
      .Field("targetModel", &Heightmap::targetModel)
      .Field("customRadius", &Heightmap::customRadius)
      .Field("customIntensity", &Heightmap::customIntensity)
      .Field("customHeightmapRotation", &Heightmap::customHeightmapRotation)
      .Field("heightmapBrushObject", &Heightmap::heightmapBrushObject);
  using Scripted = CXExampleCustomSculpting;
  module.Component<Scripted, ScriptBehaviour>(kNamespace, "CXExampleCustomSculpting")
      .Field("realtimeSculpting", &Scripted::realtimeSculpting)
      .Field("probe", &Scripted::probe)
      .Field("targetModel", &Scripted::targetModel)
      .Field("customRadius", &Scripted::customRadius)
      .Field("customIntensity", &Scripted::customIntensity)
      .Field("lowerBrush", &Scripted::lowerBrush)
      .Field("probeHeight", &Scripted::probeHeight);
  using FirstPerson = CXExampleFirstPersonController;
  // Only settings are listed: the current angles in rotation are run-time state and stay out.
  module.Component<FirstPerson, ScriptBehaviour>(kNamespace, "CXExampleFirstPersonController")
      .Field("moveSpeed", &FirstPerson::moveSpeed)
      .Field("sensitivity", &FirstPerson::sensitivity)
      .Field("yRotationLimit", &FirstPerson::yRotationLimit);
  using Orbit = CXExampleOrbitalCamera;
  // Likewise x and y, the camera's current angles, are not listed beside their speeds and limits.
  module.Component<Orbit, ScriptBehaviour>(kNamespace, "CXExampleOrbitalCamera")
      .Field("mainCamera", &Orbit::mainCamera)
      .Field("orbitalTarget", &Orbit::orbitalTarget)
      .Field("distance", &Orbit::distance)
      .Field("xSpeed", &Orbit::xSpeed)
      .Field("ySpeed", &Orbit::ySpeed)
      .Field("yMinLimit", &Orbit::yMinLimit)
      .Field("yMaxLimit", &Orbit::yMaxLimit)
      .Field("distanceMin", &Orbit::distanceMin)
      .Field("distanceMax", &Orbit::distanceMax)
      .Field("smoothSpeed", &Orbit::smoothSpeed)
      .Field("useInputToMove", &Orbit::useInputToMove);
  using Panel = CXExampleUIHandler;
  // Here radius, intensity and rotation are references to sliders, not numbers like the heightmap
  // sample's customRadius.
  module.Component<Panel, ScriptBehaviour>(kNamespace, "CXExampleUIHandler")
      .Field("realtimeTarget", &Panel::realtimeTarget)
      .Field("radiusTxt", &Panel::radiusTxt)
      .Field("intensityTxt", &Panel::intensityTxt)
      .Field("meshInfoTxt", &Panel::meshInfoTxt)
      .Field("radius", &Panel::radius)
      .Field("intensity", &Panel::intensity)
      .Field("rotation", &Panel::rotation);
}

}  // namespace Carvix::Examples

/*
 * Describes the range and angle of lights and the distance limits of two audio components to the
 * reflection registry, as named pairs of getter and setter on classes that derive from Behaviour.
 * Engine types are synchronised before the modules are opened.
 */
#include "scene_view/RegisterLightAudioMembers.h"

#include "platform/engine/Behaviour.h"
#include "platform/graphics/AudioReverbZone.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Light.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterLightAudioMembers() {
  using namespace VornEngine;
  Reflection::Registry::SyncEngineTypes();
  Reflection::Registry::Module("VornEngine.CoreModule")
      .Class<Light>("VornEngine", "Light")
      .Base<Behaviour>()
      .Property("range", &Light::Range, &Light::SetRange)
      .Property("spotAngle", &Light::SpotAngle, &Light::SetSpotAngle);

  Reflection::ModuleBuilder audio = Reflection::Registry::Module("VornEngine.AudioModule");
  // Both audio classes use the names minDistance and maxDistance. The entries stay apart because
  // each belongs to its own class and is bound to that class's accessors.
  audio.Class<AudioSource>("VornEngine", "AudioSource")
      .Base<Behaviour>()
      .Property("minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance)
      .Property("maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance);
  audio.Class<AudioReverbZone>("VornEngine", "AudioReverbZone")
      .Base<Behaviour>()
      .Property("minDistance", &AudioReverbZone::MinDistance, &AudioReverbZone::SetMinDistance)
      .Property("maxDistance", &AudioReverbZone::MaxDistance, &AudioReverbZone::SetMaxDistance);
}

}  // namespace Arbelt::QvCommon

#pragma once
// The members of lights, sound sources and reverb zones that the light and audio gizmos edit, entered in the type
// registry so that their undo records can read and write them by member.

namespace Arbelt::QvCommon {

void RegisterLightAudioMembers();

}  // namespace Arbelt::QvCommon

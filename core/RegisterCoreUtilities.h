#pragma once
// Registers the shared utility components and records of the editor core (the value-animation runner, the
// dispatcher, localization and its string tables). Called by the start-up routine after the platform layers.

namespace Arbelt::QvCommon {

void RegisterCoreUtilities();

}  // namespace Arbelt::QvCommon

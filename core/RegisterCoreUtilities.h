#pragma once
// Registers the shared utility components, attributes and records of the editor core (the value-animation runner,
// the dispatcher, localization and its string tables, SerializeIgnore). Called by the start-up routine after the
// platform layers; repeating it changes nothing.

namespace Arbelt::QvCommon {

void RegisterCoreUtilities();

}  // namespace Arbelt::QvCommon

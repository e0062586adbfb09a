#pragma once
// How the store's identifiers are composed, in one place for the identifier maps, their set-up and the 64-bit store.

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

// flag | (ordinal & 0xFFFF) << 16 | (localID & 0xFFFF), composed unsigned: an ordinal of 32768 or more never spreads
// into the bits above the flag, and higher bits of either part are dropped silently.
std::int64_t ComposeResourceID(std::int64_t flag, int ordinal, int localID);

// The instance flag (bit 33) with an engine instance id read as unsigned 32 bits: -1 gives 0xFFFFFFFF, not a
// sign-extended value.
std::int64_t ToInstanceID(std::int32_t instanceID);
// The identifier of an object that has none, as the set-up's identifier maps make it. 64-bit: ToInstanceID of the
// object's instance id; ArgumentNullException without an object. Guid: a new Guid on every call, the object not
// consulted.
std::int64_t CreateInstanceID(VornEngine::Object* object);
Formats::Guid CreateGuidID(VornEngine::Object* object);

}  // namespace Arbelt::QvSL

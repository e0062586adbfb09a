#pragma once

namespace Arbelt::QvSL {

// Enters the store's own persistent records into the type registry, after RegisterSerializerBaseTypes(). Safe to
// call more than once.
void RegisterProjectStoreTypes();

}  // namespace Arbelt::QvSL

#pragma once

namespace Arbelt::QvSL {

// Enters every generated record class of both families into the type registry (full name, base, factory). Safe to
// call more than once.
void RegisterSerializerBaseTypes();

}  // namespace Arbelt::QvSL

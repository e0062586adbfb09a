#pragma once

namespace Arbelt::QvSL {

// Starts the libraries the records stand on, then enters every generated record class
// (RegisterSerializerBaseRecords). Calling it again does nothing.
void RegisterSerializerBaseTypes();

}  // namespace Arbelt::QvSL

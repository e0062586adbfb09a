#pragma once

namespace Arbelt::QvSL {

// Registers the record model as "Arbelt.QvSL.QvSLTypeModel", a RecordModelBase, for the store's front to find by
// name, and the editable mesh's record copiers. Starts the libraries it links first; calling it again does nothing.
void RegisterSerializerTypes();

}  // namespace Arbelt::QvSL

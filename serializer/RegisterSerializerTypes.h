#pragma once

namespace Arbelt::QvSL {

// Registers the record model as "Arbelt.QvSL.QvSLTypeModel", a RecordModelBase, for the store's front to find by
// name, and the editable mesh's record copiers. Call after RegisterSerializerBaseTypes() and the store's own
// registration.
void RegisterSerializerTypes();

}  // namespace Arbelt::QvSL

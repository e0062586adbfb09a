#pragma once
// The empty class a stored value whose type name resolves to no type of the program reads as, so the value is
// dropped. Nothing makes one yet: the record model never reads type names from the bytes (every record's type comes
// from its key and its subtype fields), so it is registered for the type map and the records that will name it.

namespace Arbelt::QvSL {

class NilContainer {};

}  // namespace Arbelt::QvSL

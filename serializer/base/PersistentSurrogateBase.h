#pragma once
// The base of every persistent record: a plain object holding values and identifiers instead of object references.
// The store's own subsystem gives it the read, write and dependency operations; the serializer writes and reads it.

namespace Arbelt::QvSL {

class PersistentSurrogateBase {
 public:
  // Records are handed to the record model under this type, whatever their class.
  using DispatchRoot = PersistentSurrogateBase;

  // Defined out of line so the record classes share one virtual table and one type identity across libraries.
  virtual ~PersistentSurrogateBase();
};

}  // namespace Arbelt::QvSL

#pragma once
// The base of every persistent record: a plain object holding values and identifiers instead of object references.
// The store's own subsystem gives it the read, write and dependency operations.

namespace Arbelt::QvSL {

class PersistentSurrogateBase {
 public:
  virtual ~PersistentSurrogateBase() = default;
};

}  // namespace Arbelt::QvSL

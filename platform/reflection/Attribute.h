#pragma once
// The base of every attribute record. Attribute types are registered classes like any other, so they have names
// (short ones too) and can be found by type; instances are immutable once attached.

namespace Reflection {

class Attribute {
 public:
  virtual ~Attribute() = default;

 protected:
  Attribute() = default;
  Attribute(const Attribute&) = default;
  Attribute& operator=(const Attribute&) = default;
};

}  // namespace Reflection

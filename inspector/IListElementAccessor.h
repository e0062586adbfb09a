#pragma once
// What a list editor passes to an element's editor in place of a target: the element's row name and the list's
// element type.

#include <string>

namespace Reflection {
class TypeInfo;
}

namespace Arbelt::DaRevadi {

class IListElementAccessor {
 public:
  virtual ~IListElementAccessor() = default;

  virtual std::string Name() const = 0;
  virtual const Reflection::TypeInfo* ElementType() const = 0;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// What a property editor asks of the select-object dialog while it is open (the dialog registers itself in IOC for
// that time): which kind of object to list, and what the user picked.

namespace Reflection {
class TypeInfo;
}

namespace VornEngine {
class Object;
}

namespace Arbelt::DaRevadi {

class ISelectObjectDialog {
 public:
  virtual ~ISelectObjectDialog();

  // The type of the objects listed; set before the user picks.
  virtual const Reflection::TypeInfo* ObjectType() const = 0;
  virtual void SetObjectType(const Reflection::TypeInfo* type) = 0;
  // The user picked the none entry.
  virtual bool IsNoneSelected() const = 0;
  // The picked object; null when nothing is picked.
  virtual VornEngine::Object* SelectedObject() const = 0;
};

}  // namespace Arbelt::DaRevadi

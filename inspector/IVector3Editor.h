#pragma once
// What callers set on an editor of a three-float vector, whichever form it has: whether its fields take input, all
// together or per axis.

#include <optional>

namespace Arbelt::DaRevadi {

class IVector3Editor {
 public:
  virtual ~IVector3Editor() = default;

  // The common state of the x, y and z fields, or none when they differ; writing none changes nothing.
  virtual std::optional<bool> IsInteractable() const = 0;
  virtual void SetIsInteractable(std::optional<bool> value) = 0;
  // Each also switches the axis's drag handle, when the editor has one for it.
  virtual bool IsXInteractable() const = 0;
  virtual void SetIsXInteractable(bool value) = 0;
  virtual bool IsYInteractable() const = 0;
  virtual void SetIsYInteractable(bool value) = 0;
  virtual bool IsZInteractable() const = 0;
  virtual void SetIsZInteractable(bool value) = 0;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// IVector3Editor answered by any editor built on the vector fields (VectorFieldsEditor.h): the x, y and z fields'
// interactable states, each axis also switching its own drag handle.

#include <optional>

#include "inspector/IVector3Editor.h"

namespace Arbelt::DaRevadi {

template <class FieldsEditor>
class Vector3EditorAxes : public FieldsEditor, public IVector3Editor {
 public:
  std::optional<bool> IsInteractable() const override { return this->CommonInteractable(3); }
  void SetIsInteractable(std::optional<bool> value) override { this->SetAllInteractable(3, value); }
  bool IsXInteractable() const override { return this->IsComponentInteractable(0); }
  void SetIsXInteractable(bool value) override { this->SetIsComponentInteractable(0, value); }
  bool IsYInteractable() const override { return this->IsComponentInteractable(1); }
  void SetIsYInteractable(bool value) override { this->SetIsComponentInteractable(1, value); }
  bool IsZInteractable() const override { return this->IsComponentInteractable(2); }
  void SetIsZInteractable(bool value) override { this->SetIsComponentInteractable(2, value); }
};

}  // namespace Arbelt::DaRevadi

#pragma once
// The transform's block: its position, rotation and scale fields follow the axis locks and the objects' transform
// permission, and the scene's transform handles follow edits made here.

#include "inspector/ComponentEditor.h"

namespace Arbelt::DaRevadi {

class TransformEditor : public ComponentEditor {
 protected:
  void InitEditor(PropertyEditor& editor, const PropertyDescriptor& descriptor) override;
  void OnValueChanged() override;
  void OnEndEdit() override;
  void OnResetClick() override;

 private:
  // Whether every component's object may be moved: the nearest marker on it or above it decides.
  bool CanTransform() const;
};

}  // namespace Arbelt::DaRevadi

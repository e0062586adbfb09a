#pragma once
// The face editor as a service: other code may switch it on and off.

namespace MeshTools {

class IMeshEditor {
 public:
  virtual ~IMeshEditor() = default;

  // The component's enabled state.
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
};

}  // namespace MeshTools

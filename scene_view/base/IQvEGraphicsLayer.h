#pragma once
// A camera window's graphics layer: a second camera after the window camera whose editor graphics are never
// hidden by scene geometry.

namespace Arbelt::QvCommon {

class IQvECamera;

class IQvEGraphicsLayer {
 public:
  virtual ~IQvEGraphicsLayer() = default;

  virtual IQvECamera* Camera() const = 0;
};

}  // namespace Arbelt::QvCommon

#pragma once
// The shape kinds the shape buttons and dialogs pass around. 0 to 12 are the package's own shape kinds, one for
// one; the last four route the numeric transform and UV dialogs and make no shape.

namespace Arbelt::PlykitIntegration {

enum class PKShapeType {
  Cube = 0, Stair = 1, CurvedStair = 2, Prism = 3, Cylinder = 4, Plane = 5, Door = 6, Pipe = 7, Cone = 8,
  Sprite = 9, Arch = 10, Sphere = 11, Torus = 12, Text = 13, Translate = 14, UvMove = 15, UvRotate = 16,
  UvScale = 17
};

}  // namespace Arbelt::PlykitIntegration

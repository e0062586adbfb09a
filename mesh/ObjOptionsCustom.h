#pragma once
// What the OBJ writer does with a model.

namespace Arbelt::PlykitIntegration {

struct ObjOptionsCustom {
  enum class Handedness { Left = 0, Right = 1 };

  // Right mirrors x and reverses the corner order of faces.
  Handedness handedness = Handedness::Right;
  bool copyTextures = true;
  // Positions and normals through the model's matrix into world space.
  bool applyTransforms = true;
  // r g b on every v line, and colour counted in vertex merging.
  bool vertexColors = false;
  // Kept for the options panels; the writer does not read it.
  bool textureOffsetScale = false;
};

}  // namespace Arbelt::PlykitIntegration

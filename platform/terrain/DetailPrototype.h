#pragma once
// One kind of detail a terrain scatters (grass or small meshes): the mesh object or texture it draws, the range of
// its sizes, how its colour varies between healthy and dry, how far wind bends it, and how it is drawn. Plain data
// compared by value (the editors find a prototype by its fields); nothing draws details yet.

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/DetailRenderMode.h"

namespace VornEngine {

class DetailPrototype {
 public:
  Ref<SceneObject> prototype;  // the mesh object, when usePrototypeMesh
  Ref<Texture2D> prototypeTexture;
  float minWidth = 1;
  float maxWidth = 2;
  float minHeight = 1;
  float maxHeight = 2;
  float noiseSpread = 0.1f;  // the scale of the noise that blends healthy and dry colours
  Color healthyColor{0.26f, 0.98f, 0.16f, 1};
  Color dryColor{0.8f, 0.74f, 0.1f, 1};
  float bendFactor = 0;  // the detail editor's; saved terrains do not carry it
  DetailRenderMode renderMode = DetailRenderMode::Grass;
  bool usePrototypeMesh = false;

  bool operator==(const DetailPrototype&) const = default;
};

}  // namespace VornEngine

#pragma once
// The input of one heightmap stamp.

#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Carvix {

struct HeightmapAttributes {
  std::vector<VornEngine::Vector3> vertices;  // the model's vertices, model space
  std::vector<int> triangles;                 // the model's triangles
  VornEngine::Vector3 transPos;               // the model's world position
  VornEngine::Quaternion transRot;            // the model's world rotation
  VornEngine::Vector3 transSca;               // the model's world scale
  VornEngine::Vector3 brushPos;               // brush centre, world space
  VornEngine::Vector3 brushDir;               // the direction vertices move along
  VornEngine::Vector3 brushWorldEulerAngles;  // degrees
  float brushSize = 0.0f;    // side of the stamped square and diameter of the affected region, world units
  float brushIntens = 0.0f;  // signed strength; the worker passes the negated brush intensity
};

}  // namespace Carvix

#pragma once
// What a camera is for; stored only, every camera draws as a game camera. The numbers are bit values, stored with
// scenes.

namespace VornEngine {

enum class CameraType {
  Game = 1,
  SceneView = 2,
  Preview = 4,
  VR = 8,
  Reflection = 16,
};

}  // namespace VornEngine

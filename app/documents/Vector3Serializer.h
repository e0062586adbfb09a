#pragma once
// A vector in a document: {"x":…,"y":…,"z":…}. Two-component values (texture coordinates, UV scale and offset) are
// stored with z = 0 and read back from x and y alone.

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Formats {
class JsonStreamValue;
class JsonWriter;
}  // namespace Formats

namespace Tavrin {

struct Vector3Serializer {
  float x = 0;
  float y = 0;
  float z = 0;

  Vector3Serializer() = default;
  Vector3Serializer(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  Vector3Serializer(float x_, float y_) : x(x_), y(y_) {}
  explicit Vector3Serializer(VornEngine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  explicit Vector3Serializer(VornEngine::Vector2 v) : x(v.x), y(v.y) {}

  VornEngine::Vector3 ToVector3() const { return {x, y, z}; }
  VornEngine::Vector2 ToVector2() const { return {x, y}; }

  bool operator==(const Vector3Serializer&) const = default;

  void ToJson(Formats::JsonWriter& writer) const;
  // Missing components read as 0.
  static Vector3Serializer FromJson(Formats::JsonStreamValue& value);
};

}  // namespace Tavrin

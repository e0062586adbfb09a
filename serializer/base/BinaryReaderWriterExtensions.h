#pragma once
// The engine values in the records' binary blocks, little-endian: vectors, the quaternion and the colour as their
// floats in order, the matrix as its four columns, bounds as centre then size, a bone weight as its four bone
// indices then its four weights, and arrays of each as a count (-1 for none) then the elements. Every read is
// bounded as BinaryReader's: a count whose elements cannot fit in the bytes left is refused before anything is made.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/graphics/BoneWeight.h"

namespace Arbelt::QvSL {

class BinaryReaderWriterExtensions {
 public:
  template <class T>
  using Array = std::optional<std::vector<T>>;

  static void Write(Formats::BinaryWriter& writer, const VornEngine::Vector2& value);
  static void Write(Formats::BinaryWriter& writer, const VornEngine::Vector3& value);
  static void Write(Formats::BinaryWriter& writer, const VornEngine::Vector4& value);
  static void Write(Formats::BinaryWriter& writer, const VornEngine::Quaternion& value);
  static void Write(Formats::BinaryWriter& writer, const VornEngine::Color& value);
  static void Write(Formats::BinaryWriter& writer, const VornEngine::Matrix4x4& value);
  static void Write(Formats::BinaryWriter& writer, const VornEngine::Bounds& value);
  static void Write(Formats::BinaryWriter& writer, const VornEngine::BoneWeight& value);
  static void Write(Formats::BinaryWriter& writer, const Array<std::int32_t>& values);
  static void Write(Formats::BinaryWriter& writer, const Array<VornEngine::Vector2>& values);
  static void Write(Formats::BinaryWriter& writer, const Array<VornEngine::Vector3>& values);
  static void Write(Formats::BinaryWriter& writer, const Array<VornEngine::Vector4>& values);
  static void Write(Formats::BinaryWriter& writer, const Array<VornEngine::Quaternion>& values);
  static void Write(Formats::BinaryWriter& writer, const Array<VornEngine::Color>& values);
  static void Write(Formats::BinaryWriter& writer, const Array<VornEngine::Matrix4x4>& values);
  static void Write(Formats::BinaryWriter& writer, const Array<VornEngine::BoneWeight>& values);

  static VornEngine::Vector2 ReadVector2(Formats::BinaryReader& reader);
  static VornEngine::Vector3 ReadVector3(Formats::BinaryReader& reader);
  static VornEngine::Vector4 ReadVector4(Formats::BinaryReader& reader);
  static VornEngine::Quaternion ReadQuaternion(Formats::BinaryReader& reader);
  static VornEngine::Color ReadColor(Formats::BinaryReader& reader);
  static VornEngine::Matrix4x4 ReadMatrix(Formats::BinaryReader& reader);
  static VornEngine::Bounds ReadBounds(Formats::BinaryReader& reader);
  static VornEngine::BoneWeight ReadBoneWeight(Formats::BinaryReader& reader);
  static Array<std::int32_t> ReadInt32Array(Formats::BinaryReader& reader);
  static Array<VornEngine::Vector2> ReadVector2Array(Formats::BinaryReader& reader);
  static Array<VornEngine::Vector3> ReadVector3Array(Formats::BinaryReader& reader);
  static Array<VornEngine::Vector4> ReadVector4Array(Formats::BinaryReader& reader);
  static Array<VornEngine::Quaternion> ReadQuaternionArray(Formats::BinaryReader& reader);
  static Array<VornEngine::Color> ReadColorArray(Formats::BinaryReader& reader);
  static Array<VornEngine::Matrix4x4> ReadMatrixArray(Formats::BinaryReader& reader);
  static Array<VornEngine::BoneWeight> ReadBoneWeightsArray(Formats::BinaryReader& reader);
};

}  // namespace Arbelt::QvSL

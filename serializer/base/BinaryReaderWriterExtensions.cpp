/*
 * Writes and reads engine values and arrays of them in a fixed little-endian layout. The
 * single-value methods define the order of the fields, and each reader has to mirror its writer
 * exactly, since the block holds no field names or tags. Arrays go through WriteArray and
 * ReadArray, which copy the whole storage at once for types that pass kPlain and otherwise call
 * the single-value method per element. Both paths must give the same bytes, so a change to a field
 * order or a type's memory layout touches both.
 */
#include "serializer/base/BinaryReaderWriterExtensions.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvSL {
namespace {

using Formats::BinaryReader;
using Formats::BinaryWriter;
using Ext = BinaryReaderWriterExtensions;

// Values that are their floats (or ints) in the block's order with nothing between them: on a little-endian host
// their arrays travel as one copy of their bytes.
template <class T>
constexpr bool kPlain = std::endian::native == std::endian::little && std::is_trivially_copyable_v<T> &&
                        sizeof(T) % 4 == 0 && !std::is_same_v<T, VornEngine::BoneWeight>;

// Padding would end up in the block: a Vector3 of 16 bytes would add 4 stray bytes per element.
// Size says nothing of order, which the block copy relies on too, so the matrix has to keep its
// columns one after another in memory. BoneWeight is not listed because it goes field by field,
// whatever its layout.
static_assert(sizeof(VornEngine::Vector2) == 8 && sizeof(VornEngine::Vector3) == 12 && sizeof(VornEngine::Vector4) == 16 &&
              sizeof(VornEngine::Quaternion) == 16 && sizeof(VornEngine::Color) == 16 &&
              sizeof(VornEngine::Matrix4x4) == 64, "the plain values are their floats alone");

// None is written as -1 and an empty array as 0, so the two stay distinct when read back. Two
// Vector3 values give the count 2 and 24 bytes of floats, 28 bytes in all. For plain types
// writeOne is not called.
template <class T, class WriteOne>
void WriteArray(BinaryWriter& writer, const Ext::Array<T>& values, WriteOne writeOne) {
  if (!values) {
    writer.WriteInt32(-1);
    return;
  }
  // The count is a signed 32-bit number; a larger size would turn negative in the cast, and
  // 0xffffffff would read back as none. The check comes before the first write, so nothing of a
  // refused array reaches the writer.
  if (values->size() > 0x7fffffff)
    throw VornEngine::ArgumentOutOfRangeException("An array of more than 2147483647 elements cannot be written.");
  writer.WriteInt32(static_cast<std::int32_t>(values->size()));
  if constexpr (kPlain<T>) {
    writer.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(values->data()), values->size() * sizeof(T)));
  } else {
    for (const T& value : *values) writeOne(writer, value);
  }
}

// The parameter elementBytes is the size of one element in the block, which ReadCount sets against
// the bytes left: three Vector3 values need 36 bytes after the count. For plain types it must also
// equal sizeof(T), the size used for the copy.
template <class T, class ReadOne>
Ext::Array<T> ReadArray(BinaryReader& reader, std::size_t elementBytes, ReadOne readOne) {
  const std::optional<std::size_t> count = reader.ReadCount(elementBytes);
  if (!count) return std::nullopt;
  std::vector<T> values;
  if constexpr (kPlain<T>) {
    values.resize(*count);
    // The count has already been bounded, so this product stays within the bytes left.
    const std::span<const std::uint8_t> bytes = reader.ReadView(*count * sizeof(T));
    // An empty view or vector may have a null data pointer, which memcpy does not accept even for
    // zero bytes.
    if (!bytes.empty()) std::memcpy(values.data(), bytes.data(), bytes.size());
  } else {
    // Reserving up front is reasonable only because ReadCount has bounded the count; a corrupt one
    // cannot ask for a huge block here.
    values.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i) values.push_back(readOne(reader));
  }
  return values;
}

void WriteFloats(BinaryWriter& writer, std::initializer_list<float> floats) {
  for (float value : floats) writer.WriteSingle(value);
}

}  // namespace

void Ext::Write(BinaryWriter& writer, const VornEngine::Vector2& v) { WriteFloats(writer, {v.x, v.y}); }
void Ext::Write(BinaryWriter& writer, const VornEngine::Vector3& v) { WriteFloats(writer, {v.x, v.y, v.z}); }
void Ext::Write(BinaryWriter& writer, const VornEngine::Vector4& v) { WriteFloats(writer, {v.x, v.y, v.z, v.w}); }
void Ext::Write(BinaryWriter& writer, const VornEngine::Quaternion& q) { WriteFloats(writer, {q.x, q.y, q.z, q.w}); }
void Ext::Write(BinaryWriter& writer, const VornEngine::Color& c) { WriteFloats(writer, {c.r, c.g, c.b, c.a}); }
// Column by column, so the element at row 1, column 2 starts at byte (2 * 4 + 1) * 4 = 36.
void Ext::Write(BinaryWriter& writer, const VornEngine::Matrix4x4& m) {
  for (int column = 0; column < 4; ++column) Write(writer, m.GetColumn(column));
}
// Takes 24 bytes: the centre, then the full size and not half of it.
void Ext::Write(BinaryWriter& writer, const VornEngine::Bounds& b) {
  Write(writer, b.center);
  Write(writer, b.Size());
}
// Four ints and four floats make the 32 bytes that ReadBoneWeightsArray passes as its element
// size.
void Ext::Write(BinaryWriter& writer, const VornEngine::BoneWeight& w) {
  for (int index : {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3}) writer.WriteInt32(index);
  WriteFloats(writer, {w.weight0, w.weight1, w.weight2, w.weight3});
}

// Write is overloaded, so its name alone cannot be passed as a template argument; here and below a
// lambda with typed parameters picks the single-value overload.
void Ext::Write(BinaryWriter& writer, const Array<std::int32_t>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, std::int32_t v) { w.WriteInt32(v); });
}
void Ext::Write(BinaryWriter& writer, const Array<VornEngine::Vector2>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, const VornEngine::Vector2& v) { Write(w, v); });
}
void Ext::Write(BinaryWriter& writer, const Array<VornEngine::Vector3>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, const VornEngine::Vector3& v) { Write(w, v); });
}
void Ext::Write(BinaryWriter& writer, const Array<VornEngine::Vector4>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, const VornEngine::Vector4& v) { Write(w, v); });
}
void Ext::Write(BinaryWriter& writer, const Array<VornEngine::Quaternion>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, const VornEngine::Quaternion& v) { Write(w, v); });
}
void Ext::Write(BinaryWriter& writer, const Array<VornEngine::Color>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, const VornEngine::Color& v) { Write(w, v); });
}
void Ext::Write(BinaryWriter& writer, const Array<VornEngine::Matrix4x4>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, const VornEngine::Matrix4x4& v) { Write(w, v); });
}
void Ext::Write(BinaryWriter& writer, const Array<VornEngine::BoneWeight>& values) {
  WriteArray(writer, values, [](BinaryWriter& w, const VornEngine::BoneWeight& v) { Write(w, v); });
}

// The reads must run in the block's order. Named locals keep it fixed even if the braces became an
// ordinary call, whose arguments have no set order.
VornEngine::Vector2 Ext::ReadVector2(BinaryReader& reader) {
  const float x = reader.ReadSingle();
  return {x, reader.ReadSingle()};
}
VornEngine::Vector3 Ext::ReadVector3(BinaryReader& reader) {
  const float x = reader.ReadSingle();
  const float y = reader.ReadSingle();
  return {x, y, reader.ReadSingle()};
}
VornEngine::Vector4 Ext::ReadVector4(BinaryReader& reader) {
  const float x = reader.ReadSingle();
  const float y = reader.ReadSingle();
  const float z = reader.ReadSingle();
  return {x, y, z, reader.ReadSingle()};
}
// Shares the four-float layout of Vector4, so that reader does the work and the parts are assigned
// by name.
VornEngine::Quaternion Ext::ReadQuaternion(BinaryReader& reader) {
  const VornEngine::Vector4 v = ReadVector4(reader);
  VornEngine::Quaternion q;
  q.x = v.x;
  q.y = v.y;
  q.z = v.z;
  q.w = v.w;
  return q;
}
VornEngine::Color Ext::ReadColor(BinaryReader& reader) {
  const VornEngine::Vector4 v = ReadVector4(reader);
  return {v.x, v.y, v.z, v.w};
}
// Mirrors the matrix Write: each group of four floats fills one column from row 0 to row 3.
VornEngine::Matrix4x4 Ext::ReadMatrix(BinaryReader& reader) {
  VornEngine::Matrix4x4 m;
  for (int column = 0; column < 4; ++column) {
    const VornEngine::Vector4 v = ReadVector4(reader);
    m(0, column) = v.x;
    m(1, column) = v.y;
    m(2, column) = v.z;
    m(3, column) = v.w;
  }
  return m;
}
VornEngine::Bounds Ext::ReadBounds(BinaryReader& reader) {
  const VornEngine::Vector3 center = ReadVector3(reader);
  return {center, ReadVector3(reader)};
}
// Indices first, then weights, in the order the writer uses; swapping two lines would still read
// 32 bytes and give wrong values without an error.
VornEngine::BoneWeight Ext::ReadBoneWeight(BinaryReader& reader) {
  VornEngine::BoneWeight w;
  w.boneIndex0 = reader.ReadInt32();
  w.boneIndex1 = reader.ReadInt32();
  w.boneIndex2 = reader.ReadInt32();
  w.boneIndex3 = reader.ReadInt32();
  w.weight0 = reader.ReadSingle();
  w.weight1 = reader.ReadSingle();
  w.weight2 = reader.ReadSingle();
  w.weight3 = reader.ReadSingle();
  return w;
}

// The number passed here and in the readers below is the element's size in the block. Too large a
// number would refuse valid arrays, too small a one would let through counts that the remaining
// bytes cannot fill.
Ext::Array<std::int32_t> Ext::ReadInt32Array(BinaryReader& reader) {
  return ReadArray<std::int32_t>(reader, 4, [](BinaryReader& r) { return r.ReadInt32(); });
}
Ext::Array<VornEngine::Vector2> Ext::ReadVector2Array(BinaryReader& reader) {
  return ReadArray<VornEngine::Vector2>(reader, 8, &ReadVector2);
}
Ext::Array<VornEngine::Vector3> Ext::ReadVector3Array(BinaryReader& reader) {
  return ReadArray<VornEngine::Vector3>(reader, 12, &ReadVector3);
}
Ext::Array<VornEngine::Vector4> Ext::ReadVector4Array(BinaryReader& reader) {
  return ReadArray<VornEngine::Vector4>(reader, 16, &ReadVector4);
}
Ext::Array<VornEngine::Quaternion> Ext::ReadQuaternionArray(BinaryReader& reader) {
  return ReadArray<VornEngine::Quaternion>(reader, 16, &ReadQuaternion);
}
Ext::Array<VornEngine::Color> Ext::ReadColorArray(BinaryReader& reader) {
  return ReadArray<VornEngine::Color>(reader, 16, &ReadColor);
}
Ext::Array<VornEngine::Matrix4x4> Ext::ReadMatrixArray(BinaryReader& reader) {
  return ReadArray<VornEngine::Matrix4x4>(reader, 64, &ReadMatrix);
}
// Takes the element-by-element path on any host, as kPlain excludes BoneWeight.
Ext::Array<VornEngine::BoneWeight> Ext::ReadBoneWeightsArray(BinaryReader& reader) {
  return ReadArray<VornEngine::BoneWeight>(reader, 32, &ReadBoneWeight);
}

}  // namespace Arbelt::QvSL

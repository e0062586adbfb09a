#pragma once
// Engine values through the model's value routines and keys: a read onto the value handed in, and a write under a key
// read back under it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/ModelValue.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL::Testing {

// A plain value read onto the value handed in (the zero value by default).
template <class V>
V ReadValue(const Bytes& bytes, V into = V{}) {
  Formats::WireReader reader(bytes);
  return QvSLTypeModel::Read(into, reader);
}

// An object value read onto the object handed in (none by default): always a new object.
template <class V>
std::shared_ptr<V> ReadObject(const Bytes& bytes, std::shared_ptr<const V> into = nullptr) {
  Formats::WireReader reader(bytes);
  return QvSLTypeModel::Read(into, reader);
}

// A boxed value or object (or none), its key and the bytes it writes under that key.
struct KeyRow {
  const char* name;
  int key;
  ModelValue value;
  const char* hex;
};

// Each row writes its bytes under its key, and they read back under the key onto its value as something.
inline void ExpectKeyRows(QvSLTypeModel& model, std::initializer_list<KeyRow> rows) {
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.name);
    Bytes bytes;
    Formats::WireWriter writer(bytes);
    model.Serialize(row.key, row.value, writer);
    EXPECT_EQ(bytes, Hex(row.hex));
    Formats::WireReader reader(bytes);
    EXPECT_FALSE(model.Deserialize(row.key, row.value, reader).IsNothing());
  }
}

}  // namespace Arbelt::QvSL::Testing

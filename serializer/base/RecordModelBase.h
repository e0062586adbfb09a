#pragma once
// The record model as the project store holds it: it finds the key of a record type and writes or reads a value
// by key. The store finds the model by its registered name and never links the serializer itself.
//
// A failed Serialize leaves partial output on the writer and a failed Deserialize a half-filled record: write to a
// scratch buffer and read into fresh records. Key -1 (an unlisted type) writes and reads nothing and raises nothing;
// callers refuse it first.

#include <typeindex>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/base/ModelValue.h"

namespace Arbelt::QvSL {

class RecordModelBase {
 public:
  virtual ~RecordModelBase() = default;

  // The key of exactly this type (its chain root's key), or -1; the bases of an unlisted subclass are not searched.
  virtual int GetKeyImpl(std::type_index type) = 0;
  virtual void Serialize(int key, const ModelValue& value, Formats::WireWriter& writer) = 0;
  virtual ModelValue Deserialize(int key, const ModelValue& value, Formats::WireReader& reader) = 0;
};

}  // namespace Arbelt::QvSL

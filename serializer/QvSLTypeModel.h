#pragma once
// The record model of the project store: the write and read routine of every record type, engine value, primitive
// contract and list, as static overloads (QvSLTypeModel::Write(record, writer), QvSLTypeModel::Read(record or none,
// reader) -> the record read, never none), and the dispatch by key the store drives it through. An instance holds no
// state; threads may use one at once, each with its own writer or reader. The exception are the values that hold
// object references (navigation, sprite state, drop-down option, detail and tree prototypes): converting them reaches
// the store's identifier map, which is main-thread only, so their routines and value keys are for main-thread
// callers. The storage's worker threads only write records that were filled on the main thread.
//
// A failed write leaves partial output and a failed read a half-filled record: write to a scratch buffer and read
// into fresh records.

#include <memory>
#include <typeindex>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLRoutines.h"
#include "serializer/base/List.h"
#include "serializer/base/ModelValue.h"
#include "serializer/base/PrimitiveContract.h"
#include "serializer/base/RecordModelBase.h"

namespace Arbelt::QvSL {

class QvSLTypeModel : public QvSLRoutines, public RecordModelBase {
 public:
  using QvSLRoutines::Read;
  using QvSLRoutines::Write;

  // The root key of exactly this type, or -1 (an unlisted subclass: the bases are not searched).
  int GetKeyImpl(std::type_index type) override;
  // Keys outside 0-470 touch nothing and raise nothing. A value of the wrong type is an InvalidCastException before
  // the writer or reader is used; a value key given nothing to write an ArgumentNullException; an empty record an
  // NullReferenceException; a key whose value type does not exist yet a NotSupportedException naming the value.
  void Serialize(int key, const ModelValue& value, Formats::WireWriter& writer) override;
  // Returns the record read (the one given, a new one, or one of the subtype the data names), or a new box.
  ModelValue Deserialize(int key, const ModelValue& value, Formats::WireReader& reader) override;

  // A contract of any typed form: its subtype field, holding the typed form's field 1. Reading needs that field:
  // without one nothing can be created ("Cannot create an instance of Arbelt.QvSL.PrimitiveContract").
  static void Write(const PrimitiveContract<>& contract, Formats::WireWriter& writer);
  static std::shared_ptr<PrimitiveContract<>> Read(std::shared_ptr<PrimitiveContract<>> contract,
                                                   Formats::WireReader& reader);
  // One typed form (T or T[] of PrimitiveContractKinds): its field 1 only.
  template <class T>
  static void Write(const PrimitiveContract<T>& contract, Formats::WireWriter& writer);
  template <class T>
  static std::shared_ptr<PrimitiveContract<T>> Read(std::shared_ptr<PrimitiveContract<T>> contract,
                                                    Formats::WireReader& reader);

  // A list of one of the kinds (List<T>): every entry as a field 1, never packed; reading appends to the list given.
  template <class E>
  static void Write(const std::vector<E>& list, Formats::WireWriter& writer);
  template <class E>
  static std::shared_ptr<std::vector<E>> Read(std::shared_ptr<std::vector<E>> list, Formats::WireReader& reader);
};

}  // namespace Arbelt::QvSL

/*
 * Keeps objects in the engine's settings store as Base64 text. SetValue finds the record type in
 * the type map, lets a new record read the object, serializes it and stores the text; GetValue
 * goes the same way back and writes the record into a new object. The type map and the serializer
 * are looked up on first use and then kept in the instance. Exceptions thrown on the way become an
 * Error, and Completed gives that one outcome to both the handle and the callback.
 */
#include "project_store/PlayerPrefsStorage.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SettingsStore.h"
#include "platform/formats/Base64.h"
#include "serializer/base/ModelValue.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::SettingsStore;

Error Failure(const std::exception& exception) {
  Error error(Error::E_Exception);
  error.ErrorText = exception.what();
  return error;
}

// Completes the handle with the outcome, then hands the same to the callback.
std::shared_ptr<ProjectAsyncOperation<>> Completed(const Error& error, const ProjectEventHandler<>& callback) {
  auto operation = std::make_shared<ProjectAsyncOperation<>>();
  operation->SetError(error);
  operation->SetIsCompleted(true);
  if (callback) callback(error);
  return operation;
}

std::shared_ptr<ProjectAsyncOperation<Reflection::Value>> Completed(
    const Error& error, const ProjectEventHandler<Reflection::Value>& callback, const Reflection::Value& result) {
  auto operation = std::make_shared<ProjectAsyncOperation<Reflection::Value>>();
  operation->SetError(error);
  operation->SetResult(result);
  operation->SetIsCompleted(true);
  if (callback) callback(error, result);
  return operation;
}

// A lookup that finds nothing leaves the cached pointer null, so the next call asks again and can
// find a service registered in the meantime.
template <class T>
T& Resolved(T*& cached, const char* name) {
  if (cached == nullptr) cached = QvCommon::IOC::Resolve<T>();
  if (cached == nullptr) throw VornEngine::InvalidOperationException(std::string("No ") + name + " is registered");
  return *cached;
}

// A new record of the type, as the record model is handed it.
std::shared_ptr<PersistentSurrogateBase> NewRecord(const Reflection::TypeInfo& recordType) {
  // Two casts lead from the untyped value to the record: first to the interface, then to the base
  // that has ReadFrom. A type that fails them is refused before the value is read.
  auto record = std::dynamic_pointer_cast<PersistentSurrogateBase>(
      recordType.Create().SharedAs<IPersistentSurrogate<>>());
  if (record == nullptr) {
    throw VornEngine::InvalidOperationException(recordType.FullName() + " is not a record type");
  }
  return record;
}

// The stored record, refused unless it is a record of the type (the settings file is outside input).
std::shared_ptr<PersistentSurrogateBase> StoredRecord(ISerializer& serializer, const std::string& key,
                                                      const Reflection::TypeInfo& recordType) {
  const std::vector<std::uint8_t> bytes = Formats::Base64::Decode(SettingsStore::GetString(key));
  auto record = serializer.DeserializeBytes(bytes, recordType).As<PersistentSurrogateBase>();
  // The cast alone is not enough: a record of another type would pass it and then write its
  // members into the wrong kind of object.
  if (record == nullptr || !Reflection::Value(record).IsInstanceOf(recordType)) {
    throw VornEngine::InvalidCastException("The value stored under \"" + key + "\" is not a " +
                                           recordType.FullName() + ".");
  }
  return record;
}

// The record written into a new object of the type; an object made and then not written is destroyed.
Reflection::Value WrittenObject(PersistentSurrogateBase& record, const Reflection::TypeInfo& type) {
  Reflection::Value object = record.Instantiate(&type);
  try {
    return record.WriteTo(object);
  } catch (...) {
    // An engine object is not freed with the value that refers to it, so it would outlive the
    // failed call.
    if (VornEngine::Object* made = object.EngineObject()) VornEngine::Object::DestroyImmediate(made);
    throw;
  }
}

}  // namespace

template <class TID>
const Reflection::TypeInfo* PlayerPrefsStorage<TID>::RecordTypeOf(const Reflection::TypeInfo* type) {
  return Resolved<ITypeMap<TID>>(m_typeMap, "type map").ToPersistentType(type);
}

template <class TID>
ISerializer& PlayerPrefsStorage<TID>::Serializer() {
  return Resolved<ISerializer>(m_serializer, "serializer");
}

template <class TID>
std::shared_ptr<ProjectAsyncOperation<Reflection::Value>> PlayerPrefsStorage<TID>::GetValue(
    std::string key, const Reflection::TypeInfo& type, ProjectEventHandler<Reflection::Value> callback) {
  Error error;
  Reflection::Value object;
  try {
    const Reflection::TypeInfo* recordType = RecordTypeOf(&type);
    // A type without a record type and a key that was not stored give the same error, and neither
    // reaches the serializer.
    if (recordType == nullptr || !SettingsStore::HasKey(key)) {
      error = Error(Error::E_NotFound);
    } else {
      object = WrittenObject(*StoredRecord(Serializer(), key, *recordType), type);
    }
  } catch (const std::exception& exception) {
    error = Failure(exception);
  }
  return Completed(error, callback, object);
}

template <class TID>
std::shared_ptr<ProjectAsyncOperation<>> PlayerPrefsStorage<TID>::SetValue(std::string key, Reflection::Value value,
                                                                           ProjectEventHandler<> callback) {
  Error error;
  try {
    const Reflection::TypeInfo* recordType = RecordTypeOf(value.Type());
    if (recordType == nullptr) {
      error = Error(Error::E_NotFound);
    } else {
      std::shared_ptr<PersistentSurrogateBase> record = NewRecord(*recordType);
      record->ReadFrom(value);
      // The steps that can refuse the value come before SetString, so their failure leaves the
      // text already stored under the key.
      const std::vector<std::uint8_t> bytes = Serializer().Serialize(ModelValue::Of(record), *recordType);
      SettingsStore::SetString(key, Formats::Base64::Encode(bytes));
    }
  } catch (const std::exception& exception) {
    error = Failure(exception);
  }
  return Completed(error, callback);
}

template <class TID>
std::shared_ptr<ProjectAsyncOperation<>> PlayerPrefsStorage<TID>::DeleteValue(std::string key,
                                                                              ProjectEventHandler<> callback) {
  Error error;
  try {
    SettingsStore::DeleteKey(key);
  } catch (const std::exception& exception) {
    error = Failure(exception);
  }
  return Completed(error, callback);
}

// The member bodies stand here, so these two lines provide the code for both identifier types;
// PlayerPrefsStorage<void> inherits the 64-bit one.
template class PlayerPrefsStorage<std::int64_t>;
template class PlayerPrefsStorage<Formats::Guid>;

}  // namespace Arbelt::QvSL

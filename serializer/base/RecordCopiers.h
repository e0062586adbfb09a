#pragma once
// The process-wide table of registered record copiers, by record class. The folder that owns a saved type above the
// record layer fills it from its explicit registration function at start-up (never from static initialisers); the
// records look their copier up on every step. Main thread only, like the records.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/engine/Exceptions.h"
#include "serializer/base/RecordCopier.h"

namespace Arbelt::QvSL {

class RecordCopiers {
 public:
  // Replaces the record class's copier; null removes it.
  template <class R>
  static void Register(std::shared_ptr<RecordCopier<R>> copier) {
    Put(typeid(R), std::move(copier));
  }
  // The record class's copier, or null.
  template <class R>
  static RecordCopier<R>* Find() {
    return static_cast<RecordCopier<R>*>(Get(typeid(R)));
  }
  // As Find; none registered is a NotSupportedException naming the record and its saved type.
  template <class R>
  static RecordCopier<R>& Require(std::string_view record, std::string_view saved) {
    if (RecordCopier<R>* copier = Find<R>()) return *copier;
    throw VornEngine::NotSupportedException("No copier is registered for " + std::string(record) + ", which saves " +
                                            std::string(saved) + ".");
  }

 private:
  static void Put(std::type_index record, std::shared_ptr<void> copier);
  static void* Get(std::type_index record);
};

}  // namespace Arbelt::QvSL

#pragma once
// The copying of a record whose saved type lives above the record layer (the editable mesh, the palette): the
// folder that owns the type implements it for the record class and registers it (RecordCopiers); the record's four
// steps run their base step, then forward here.

#include <utility>

#include "platform/reflection/Value.h"
#include "project_store/base/GetDepsContext.h"
#include "project_store/base/GetDepsFromContext.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

template <class R>
class RecordCopier {
 public:
  using Id = typename R::Id;

  virtual ~RecordCopier() = default;

  // Each after the record's base step; an object of another type is the implementer's InvalidCastException
  // (Cast below).
  virtual void ReadFrom(R& record, const Reflection::Value& object) = 0;
  virtual void WriteTo(R& record, const Reflection::Value& object) = 0;
  virtual void GetDeps(R& record, GetDepsContext<Id>& context) = 0;
  virtual void GetDepsFrom(R& record, const Reflection::Value& object, GetDepsFromContext& context) = 0;

 protected:
  // The record's own helpers (the record class befriends its copier's base).
  template <class T>
  static T& Cast(const Reflection::Value& object) {
    return R::template Cast<T>(object);
  }
  template <class... A>
  static void AddDep(R& record, A&&... arguments) {
    record.AddDep(std::forward<A>(arguments)...);
  }
  template <class... A>
  static void AddSurrogateDeps(R& record, A&&... arguments) {
    record.AddSurrogateDeps(std::forward<A>(arguments)...);
  }
};

}  // namespace Arbelt::QvSL

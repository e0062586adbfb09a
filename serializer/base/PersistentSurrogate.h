#pragma once
// A persistent record over one identifier type (64-bit integers or Guids): the translation between references and
// identifiers through the store's identifier map, the dependency helpers of both contexts, the collection
// converters, private-field access and the reference cache that the record classes build on.
//
// The identifier map is resolved from IOC on first use, never in a constructor: the storage makes records on worker
// threads, and the locator is main-thread only. Everything that reaches the map or the cache runs on the main thread.

#include <concepts>
#include <cstddef>
#include <optional>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/TypeOf.h"
#include "platform/reflection/Unboxing.h"
#include "platform/reflection/Value.h"
#include "project_store/base/GetDepsContext.h"
#include "project_store/base/GetDepsFromContext.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/IPersistentSurrogate.h"
#include "project_store/base/StoreID.h"
#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

namespace SurrogateDetail {

template <class C>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

// A collection as the records meet it: a range, or an optional range where "none" is the null collection.
template <class C>
concept Collection = std::ranges::range<C> || (IsOptional<C>::value && std::ranges::range<typename C::value_type>);

// The range of a collection, or null for the null collection.
template <class C>
const auto* RangeOf(const C& collection) {
  if constexpr (IsOptional<C>::value) {
    return collection ? &*collection : nullptr;
  } else {
    return &collection;
  }
}

// The element type of a collection.
template <class C>
using ElementOf = std::ranges::range_value_t<std::remove_cvref_t<decltype(*RangeOf(std::declval<const C&>()))>>;

template <class U>
VornEngine::Object* ObjectOf(U* object) {
  return object;
}
template <class U>
VornEngine::Object* ObjectOf(const VornEngine::Ref<U>& object) {
  return object.Get();
}

// A reference as its typed pointer, and the type it refers to: what a value's identifier member comes back as.
template <class U>
U* PointerOf(U* object) {
  return object;
}
template <class U>
U* PointerOf(const VornEngine::Ref<U>& object) {
  return object.Get();
}
template <class P>
using ReferentOf = std::remove_pointer_t<decltype(PointerOf(std::declval<const std::remove_cvref_t<P>&>()))>;

// Present: a reference that is set, an optional with a value; value structures always are.
template <class V>
bool IsPresent(const V& value) {
  if constexpr (std::is_pointer_v<V> || IsOptional<V>::value) {
    return static_cast<bool>(value);
  } else if constexpr (requires { value == nullptr; }) {
    return !(value == nullptr);
  } else {
    return true;
  }
}

}  // namespace SurrogateDetail

template <StoreID TID>
class PersistentSurrogate : public PersistentSurrogateBase, public IPersistentSurrogate<TID> {
 public:
  using Id = TID;

  // Each record once per context.
  void GetDeps(GetDepsContext<TID>& context) override {
    if (!context.VisitedObjects.Add(static_cast<const void*>(this))) return;
    GetDepsImpl(context);
  }

  // The identifier map's identifier of the object (its null identifier for null or an unmapped object).
  virtual TID ToID(VornEngine::Object* object) { return AssetDB().ToID(object); }
  // Null for the null collection; else each element's ToID, in order.
  template <SurrogateDetail::Collection C>
  std::optional<std::vector<TID>> ToID(const C& objects) {
    const auto* range = SurrogateDetail::RangeOf(objects);
    if (range == nullptr) return std::nullopt;
    std::vector<TID> ids;
    for (const auto& object : *range) ids.push_back(ToID(SurrogateDetail::ObjectOf(object)));
    return ids;
  }

  // The null identifier gives null (the member is cleared); an identifier that maps to no live T gives the
  // fallback (the member keeps its current reference).
  template <class T>
  T* FromID(TID id, T* fallback = nullptr) {
    IAssetDB<TID>& db = AssetDB();
    if (db.IsNullID(id)) return nullptr;
    T* object = QvSL::FromID<T>(db, id);
    // Asked of the object: a saved type may hide IsAlive with its own meaning (a particle system's "has particles").
    return object != nullptr && static_cast<const VornEngine::Object*>(object)->IsAlive() ? object : fallback;
  }
  // Null for null identifiers; else element i from ids[i] with fallback[i] when the fallback has one, else null.
  template <class T, class Fallback = std::optional<std::vector<T*>>>
  std::optional<std::vector<T*>> FromID(const std::optional<std::vector<TID>>& ids, const Fallback& fallback = {}) {
    if (!ids) return std::nullopt;
    const auto* previous = SurrogateDetail::RangeOf(fallback);
    std::vector<T*> objects;
    objects.reserve(ids->size());
    for (std::size_t i = 0; i < ids->size(); ++i) {
      T* current = nullptr;
      if (previous != nullptr && i < std::ranges::size(*previous)) {
        current = static_cast<T*>(SurrogateDetail::ObjectOf(*(std::ranges::begin(*previous) + i)));
      }
      objects.push_back(FromID<T>((*ids)[i], current));
    }
    return objects;
  }

 protected:
  virtual void GetDepsImpl(GetDepsContext<TID>&) {}

  // ---- Dependencies of records ----
  // The null identifier is skipped; every other identifier is added once.
  void AddDep(TID id, GetDepsContext<TID>& context) {
    if (!AssetDB().IsNullID(id)) context.Dependencies.Add(id);
  }
  template <SurrogateDetail::Collection C>
    requires std::same_as<SurrogateDetail::ElementOf<C>, TID>
  void AddDep(const C& ids, GetDepsContext<TID>& context) {
    if (const auto* range = SurrogateDetail::RangeOf(ids)) {
      for (const TID& id : *range) AddDep(id, context);
    }
  }
  // The nested record's identifiers, when there is a record.
  template <class R>
  static void AddSurrogateDeps(const std::shared_ptr<R>& record, GetDepsContext<TID>& context) {
    if (record) record->GetDeps(context);
  }
  template <SurrogateDetail::Collection C>
  static void AddSurrogateDeps(const C& records, GetDepsContext<TID>& context) {
    if (const auto* range = SurrogateDetail::RangeOf(records)) {
      for (const auto& record : *range) AddSurrogateDeps(record, context);
    }
  }

  // ---- Dependencies of live objects ----
  // Null and destroyed objects are skipped; every other object is added once.
  static void AddDep(VornEngine::Object* object, GetDepsFromContext& context) {
    if (object != nullptr && object->IsAlive()) context.Dependencies.Add(VornEngine::Ref<VornEngine::Object>(object));
  }
  template <SurrogateDetail::Collection C>
  static void AddDep(const C& objects, GetDepsFromContext& context) {
    if (const auto* range = SurrogateDetail::RangeOf(objects)) {
      for (const auto& object : *range) AddDep(SurrogateDetail::ObjectOf(object), context);
    }
  }
  // A nested value with a record of its own: when present, its record (from the converter) collects from it.
  template <class V, class Converter>
    requires(!SurrogateDetail::Collection<V>)
  static void AddSurrogateDeps(const V& value, Converter converter, GetDepsFromContext& context) {
    if (!SurrogateDetail::IsPresent(value)) return;
    if (auto record = converter(value)) record->GetDepsFrom(Reflection::Value(value), context);
  }
  template <SurrogateDetail::Collection C, class Converter>
  static void AddSurrogateDeps(const C& values, Converter converter, GetDepsFromContext& context) {
    if (const auto* range = SurrogateDetail::RangeOf(values)) {
      for (const auto& value : *range) AddSurrogateDeps(value, converter, context);
    }
  }

  // ---- Collections of records ----
  // Null gives null; else the converter's result for each element, in order.
  template <SurrogateDetail::Collection C, class Converter>
  static auto Assign(const C& source, Converter converter) {
    using Result = std::invoke_result_t<Converter&, const SurrogateDetail::ElementOf<C>&>;
    std::optional<std::vector<Result>> converted;
    if (const auto* range = SurrogateDetail::RangeOf(source)) {
      converted.emplace();
      for (const auto& element : *range) converted->push_back(converter(element));
    }
    return converted;
  }

  // ---- Private fields ----
  // The non-public field of the name that T itself declares, as a V; the default of V when there is no such
  // field or it holds no V.
  template <class T, class V>
  static V GetPrivate(const Reflection::Value& object, std::string_view fieldName) {
    const Reflection::DataMemberInfo* field = Reflection::TypeOf<T>().GetPrivateField(fieldName);
    if (field == nullptr) return V{};
    Reflection::Value value = field->GetValue(object);
    if (value.IsEmpty() || !value.Is<typename Reflection::Unboxing::Referent<V>::type>()) return V{};
    return Reflection::Unboxing::As<V>(value);
  }
  // Sets that field when it exists and its type accepts a V; else does nothing.
  template <class T, class V>
  static void SetPrivate(const Reflection::Value& object, std::string_view fieldName, const V& value) {
    const Reflection::DataMemberInfo* field = Reflection::TypeOf<T>().GetPrivateField(fieldName);
    if (field == nullptr || field->MemberType() == nullptr) return;
    Reflection::Value boxed(value);
    if (!field->MemberType()->Accepts(boxed)) return;
    Reflection::Value target = object;
    field->SetValue(target, boxed);
  }

  // ---- The reference cache (one per identifier type, main thread only) ----
  // Null gives the default of T; a value met before gives what was made for it; else the fallback maker's result,
  // kept for the value.
  template <class T, class V, class FallbackMaker>
    requires(!SurrogateDetail::Collection<V>)
  static T ResolveReference(const V& value, FallbackMaker fallbackMaker) {
    Reflection::Value key(value);
    if (key.IsEmpty()) return T{};
    auto& cache = ReferencesCache();
    if (auto it = cache.find(key); it != cache.end()) return Reflection::Unboxing::As<T>(it->second);
    T made = fallbackMaker();
    cache.insert_or_assign(std::move(key), Reflection::Value(made));
    return made;
  }
  // Each element resolved; the fallback maker is called with the element's index. Null gives null.
  template <class T, SurrogateDetail::Collection C, class FallbackMaker>
  static std::optional<std::vector<T>> ResolveReference(const C& values, FallbackMaker fallbackMaker) {
    const auto* range = SurrogateDetail::RangeOf(values);
    if (range == nullptr) return std::nullopt;
    std::vector<T> resolved;
    int index = 0;
    for (const auto& value : *range) {
      resolved.push_back(ResolveReference<T>(value, [&fallbackMaker, index] { return fallbackMaker(index); }));
      ++index;
    }
    return resolved;
  }
  static void ClearReferencesCache() { ReferencesCache().clear(); }

  // The store's identifier map of this identifier type, resolved on first use; InvalidOperationException when
  // none is registered.
  IAssetDB<TID>& AssetDB();

 private:
  static std::unordered_map<Reflection::Value, Reflection::Value>& ReferencesCache();

  IAssetDB<TID>* m_assetDB = nullptr;
};

extern template class PersistentSurrogate<std::int64_t>;
extern template class PersistentSurrogate<Formats::Guid>;

}  // namespace Arbelt::QvSL

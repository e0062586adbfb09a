#pragma once
// What the generated copying between live objects and their records needs beyond the record bases: the object a
// reference or an owned member points at, collections of references in the member's own container, nested values
// through their records, and texts with the wire's null.

#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace Arbelt::QvSL::RecordCopy {

namespace Detail {
template <class M>
struct ReferentOf {};
template <class U>
struct ReferentOf<U*> {
  using type = std::remove_const_t<U>;
};
template <class U>
struct ReferentOf<VornEngine::Ref<U>> {
  using type = U;
};
template <class M>
struct IsShared : std::false_type {};
template <class U>
struct IsShared<std::shared_ptr<U>> : std::true_type {};
}  // namespace Detail

// The object type a reference member (a pointer or a Ref) refers to.
template <class M>
using Referent = typename Detail::ReferentOf<std::remove_cvref_t<M>>::type;
template <class C>
using ElementReferent = Referent<std::ranges::range_value_t<std::remove_cvref_t<C>>>;

// The object a reference member refers to, or null.
template <class U>
std::remove_const_t<U>* PointerOf(U* object) {
  return const_cast<std::remove_const_t<U>*>(object);
}
template <class U>
U* PointerOf(const VornEngine::Ref<U>& object) {
  return object.Get();
}

// The objects a collection of references resolved to, in the member's container; none is an empty collection (the
// wire keeps no empty array, so a record read back never tells an empty collection from a missing one).
template <class M, class P>
M Collect(const std::optional<std::vector<P*>>& objects) {
  return objects ? M(objects->begin(), objects->end()) : M{};
}

// The live object a member holds: what a pointer points at (null for none), or the member itself when the saved
// object holds it by value.
template <class M>
auto* LiveOf(const M& member) {
  if constexpr (Detail::IsShared<M>::value || std::is_pointer_v<M>) {
    return std::to_address(member);
  } else if constexpr (requires { member.Get(); }) {
    return member.Get();
  } else {
    return &member;
  }
}
// The owned object to write into: a missing shared one is made first.
template <class M>
auto& EnsureLive(M& member) {
  if constexpr (Detail::IsShared<M>::value) {
    if (!member) member = std::make_shared<typename M::element_type>();
    return *member;
  } else {
    return member;
  }
}
// A new element of a collection of owned objects.
template <class E>
E NewElement() {
  if constexpr (Detail::IsShared<E>::value) {
    return std::make_shared<typename E::element_type>();
  } else {
    return E{};
  }
}

// A nested value from its record: the value's default (an object value: none) for no record.
template <class R>
auto ToValue(const std::shared_ptr<R>& record) {
  return record ? record->ToValue() : decltype(record->ToValue()){};
}
// An object value's record for a member of type M: M may hold the object itself rather than a pointer to one (a
// layout group's padding), and then no record gives M's default.
template <class M, class R>
auto ToValueFor(const std::shared_ptr<R>& record) {
  using Member = std::remove_cvref_t<M>;
  if constexpr (Detail::IsShared<Member>::value) {
    return ToValue(record);
  } else {
    return record ? Member(*record->ToValue()) : Member{};
  }
}
// Each element from its record, in order; none is an empty array.
template <class R>
auto ToValues(const std::optional<std::vector<std::shared_ptr<R>>>& records) {
  std::vector<decltype(std::declval<R&>().ToValue())> values;
  if (records) {
    values.reserve(records->size());
    for (const auto& record : *records) values.push_back(ToValue(record));
  }
  return values;
}

// Object values into a member's container, which may hold the objects themselves (a drop-down's options): each
// element from its record, a missing record a default element; none is an empty container.
template <class M, class R>
auto ToValuesFor(const std::optional<std::vector<std::shared_ptr<R>>>& records) {
  using Member = std::remove_cvref_t<M>;
  Member values;
  if (records) {
    for (const auto& record : *records) values.push_back(ToValueFor<typename Member::value_type>(record));
  }
  return values;
}

// Texts as the records keep them, and back: a null text is an empty one in the live object.
template <class C>
std::optional<std::vector<std::optional<std::string>>> ToTexts(const C& texts) {
  std::vector<std::optional<std::string>> kept(std::ranges::begin(texts), std::ranges::end(texts));
  return kept;
}
template <class C>
C FromTexts(const std::optional<std::vector<std::optional<std::string>>>& texts) {
  C live;
  if (texts) {
    for (const auto& text : *texts) live.push_back(text.value_or(std::string()));
  }
  return live;
}

}  // namespace Arbelt::QvSL::RecordCopy

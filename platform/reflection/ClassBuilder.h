#pragma once
// ClassBuilder<T>: declares the facts of one class, struct or interface, member by member, in the order the
// inspector and the serialisers will list them. Obtained from ModuleBuilder (Class, Struct, Interface, Component).
// A repeated registration of the same facts changes nothing; other facts throw InvalidOperationException.

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Event.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EventInfo.h"
#include "platform/reflection/ListenerConnection.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeRecord.h"
#include "platform/reflection/Unboxing.h"

namespace Reflection {

namespace BuilderDetail {

template <class F>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
  using Result = R;
  using Class = C;
  using Arguments = std::tuple<A...>;
  static constexpr bool isConst = false;
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {
  static constexpr bool isConst = true;
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodTraits<R (C::*)(A...) const> {};

template <class F>
struct FunctionTraits;
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
  using Result = R;
  using Arguments = std::tuple<A...>;
};
template <class R, class... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};

template <class E>
struct EventTraits;
// A toolkit-style event: its listener's arguments are the event's.
template <class E>
  requires ListenerEvent<E>
struct EventTraits<E> : EventTraits<typename E::Listener> {};
template <class... A>
struct EventTraits<VornEngine::Delegate<void(A...)>> {
  using First = std::tuple_element_t<0, std::tuple<A..., void>>;
  template <class Handler>
  static std::function<void(A...)> Forwarder(Handler handler) {
    return [handler = std::move(handler)](A... arguments) {
      std::array<Value, sizeof...(A)> boxed{Value(arguments)...};
      handler(std::span<const Value>(boxed.data(), boxed.size()));
    };
  }
};
template <class... A>
struct EventTraits<VornEngine::Event<A...>> {
  using First = std::tuple_element_t<0, std::tuple<A..., void>>;
  template <class Handler>
  static std::function<void(A...)> Forwarder(Handler handler) {
    return [handler = std::move(handler)](A... arguments) {
      std::array<Value, sizeof...(A)> boxed{Value(arguments)...};
      handler(std::span<const Value>(boxed.data(), boxed.size()));
    };
  }
};

// Parameter types of an argument tuple, as registry type indices.
template <class... A>
std::vector<std::type_index> IndicesOf(std::tuple<A...>*) {
  return {Unboxing::TypeIndexOf<A>()...};
}

// Calls f with the boxed arguments unboxed to the tuple's types, and boxes what it returns.
template <class R, class... A, class F, std::size_t... I>
Value CallUnboxed(F&& f, std::span<const Value> arguments, std::tuple<A...>*, std::index_sequence<I...>) {
  static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>) && ...),
                "registered methods take arguments by value or by const reference");
  if constexpr (std::is_void_v<R>) {
    f(Unboxing::As<A>(arguments[I])...);
    return {};
  } else {
    return Value(f(Unboxing::As<A>(arguments[I])...));
  }
}
template <class R, class Tuple, class F>
Value CallUnboxed(F&& f, std::span<const Value> arguments) {
  return CallUnboxed<R>(std::forward<F>(f), arguments, static_cast<Tuple*>(nullptr),
                        std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

[[noreturn]] void ThrowBadTarget(const TypeInfo& declaring, std::string_view member);

// The target as the declaring class; a mutating member on a value type works on the target's own box.
template <class T>
const T& ReadTarget(const Value& target, const TypeInfo& declaring, std::string_view member) {
  if (const T* object = target.As<T>()) return *object;
  ThrowBadTarget(declaring, member);
}
template <class T>
T& WriteTarget(Value& target, const TypeInfo& declaring, std::string_view member) {
  if (T* object = target.As<T>()) return *object;
  ThrowBadTarget(declaring, member);
}

}  // namespace BuilderDetail

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(TypeInfo& type, bool declaring) : m_type(&type), m_declaring(declaring) {}
  const TypeInfo& Type() const { return *m_type; }

  // ---- Type facts ----
  // A component or data-asset class not yet in the engine's table is entered there too, with default options.
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base must be a base class of T");
    if constexpr (std::is_base_of_v<VornEngine::Component, B>) {
      if (!VornEngine::EngineTypeTable::Find(typeid(T))) {
        VornEngine::RegisterComponentType<T, B>(EngineOptions());
        Registry::SyncEngineTypes();
      }
    } else if constexpr (std::is_base_of_v<VornEngine::DataAsset, B>) {
      if (!VornEngine::EngineTypeTable::Find(typeid(T))) {
        VornEngine::RegisterDataAssetType<T, B>(EngineOptions());
        Registry::SyncEngineTypes();
      }
    }
    TypeRecord::SetBase(*m_type, TypeOf<B>(), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
    return *this;
  }
  template <class I>
  ClassBuilder& Implements() {
    static_assert(std::is_base_of_v<I, T>, "T must derive from the interface");
    TypeRecord::AddInterface(*m_type, TypeOf<I>(),
                             [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
    return *this;
  }
  // A base meant only for derivation (a protected constructor): discovery leaves it out.
  ClassBuilder& Abstract() {
    TypeRecord::SetAbstract(*m_type, true);
    return *this;
  }
  // Replaces the default factory (std::make_shared<T>() where T is default-constructible).
  // How text becomes a value of the type (settings, attribute arguments, converters by type).
  ClassBuilder& FromText(std::function<Value(std::string_view)> converter) {
    TypeRecord::SetConverter(*m_type, std::move(converter));
    return *this;
  }
  ClassBuilder& Factory(std::function<std::shared_ptr<T>()> make) {
    TypeRecord::SetFactory(*m_type, [make = std::move(make)]() { return Value(make()); });
    return *this;
  }
  // Attribute classes must be registered. A repeated registration adds none.
  ClassBuilder& Attribute(AttributeList::Entry attribute) {
    const auto& value = *attribute;
    TypeOf(typeid(value));
    if (m_declaring) TypeRecord::AddAttribute(*m_type, std::move(attribute));
    return *this;
  }
  // This type is an instance of a generic definition ("IHierarchicalData<Item>").
  ClassBuilder& GenericOf(const TypeInfo& definition, std::vector<const TypeInfo*> arguments) {
    TypeRecord::SetGeneric(*m_type, definition, std::move(arguments));
    return *this;
  }

  // ---- Members ----
  template <class V, class C>
  ClassBuilder& Field(std::string name, V C::*field, MemberOptions options = {}) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to T or a base of it");
    const TypeInfo& declaring = *m_type;
    const std::string member = name;
    auto get = [field, &declaring, member](const Value& target) {
      return Value(BuilderDetail::ReadTarget<T>(target, declaring, member).*field);
    };
    auto set = [field, &declaring, member](Value& target, const Value& value) {
      BuilderDetail::WriteTarget<T>(target, declaring, member).*field = Unboxing::As<V>(value);
    };
    const auto& added = AddData(MemberKind::Field, std::move(name), Unboxing::TypeIndexOf<V>(), options, get, set,
                                false, Unboxing::IsNullable<V>);
    Registry::RememberPointer(Registry::KeyOf(field), added);
    return *this;
  }
  // Read-only.
  template <class G>
  ClassBuilder& Property(std::string name, G getter, MemberOptions options = {}) {
    return AddProperty(std::move(name), getter, nullptr, std::move(options));
  }
  template <class G, class S>
  ClassBuilder& Property(std::string name, G getter, S setter, MemberOptions options = {}) {
    return AddProperty(std::move(name), getter, setter, std::move(options));
  }
  // A static variable of the type, read and written without a target.
  template <class V>
  ClassBuilder& StaticField(std::string name, V* variable, MemberOptions options = {}) {
    auto get = [variable](const Value&) { return Value(*variable); };
    auto set = [variable](Value&, const Value& value) { *variable = Unboxing::As<V>(value); };
    AddData(MemberKind::Field, std::move(name), Unboxing::TypeIndexOf<V>(), options, get, set, true);
    return *this;
  }
  // Free functions as the accessors of a static property; read-only without a setter.
  template <class G>
  ClassBuilder& StaticProperty(std::string name, G getter, MemberOptions options = {}) {
    return AddStaticProperty(std::move(name), getter, nullptr, std::move(options));
  }
  template <class G, class S>
  ClassBuilder& StaticProperty(std::string name, G getter, S setter, MemberOptions options = {}) {
    return AddStaticProperty(std::move(name), getter, setter, std::move(options));
  }
  template <class F>
  ClassBuilder& Method(std::string name, F method, MemberOptions options = {}) {
    using Traits = BuilderDetail::MethodTraits<F>;
    using R = typename Traits::Result;
    using Args = typename Traits::Arguments;
    static_assert(std::is_base_of_v<typename Traits::Class, T>, "the method must belong to T or a base of it");
    const TypeInfo& declaring = *m_type;
    const std::string member = name;
    MethodInfo::Call call = [method, &declaring, member](const Value& target, std::span<const Value> arguments) {
      if constexpr (Traits::isConst) {
        const T& object = BuilderDetail::ReadTarget<T>(target, declaring, member);
        return BuilderDetail::CallUnboxed<R, Args>(
            [&](auto&&... a) -> decltype(auto) { return (object.*method)(std::forward<decltype(a)>(a)...); },
            arguments);
      } else {
        // A reference is called in place; a value type is called on a copy (as a boxed struct would be).
        Value scratch;
        T* object = target.ReferenceAs<T>();
        if (!object) {
          scratch = target;
          object = &BuilderDetail::WriteTarget<T>(scratch, declaring, member);
        }
        return BuilderDetail::CallUnboxed<R, Args>(
            [&](auto&&... a) -> decltype(auto) { return (object->*method)(std::forward<decltype(a)>(a)...); },
            arguments);
      }
    };
    MethodInfo::Binder binder;
    if constexpr (std::is_void_v<R> && std::tuple_size_v<Args> == 0) {
      binder = [method](const Value& target) -> VornEngine::Delegate<void()> {
        if constexpr (std::is_base_of_v<VornEngine::Object, T>) {
          return VornEngine::Delegate<void()>::Bind(target.ReferenceAs<T>(), method);
        } else {
          return VornEngine::Delegate<void()>::Bind(target.SharedAs<T>(), method);
        }
      };
    }
    const MethodInfo& added =
        AddMethod(std::move(name), Unboxing::TypeIndexOf<R>(), BuilderDetail::IndicesOf(static_cast<Args*>(nullptr)),
                  false, options, std::move(call), std::move(binder));
    Registry::RememberMethodPointer(Registry::KeyOf(method), added);
    return *this;
  }
  template <class F>
  ClassBuilder& StaticMethod(std::string name, F function, MemberOptions options = {}) {
    using Traits = BuilderDetail::FunctionTraits<F>;
    using R = typename Traits::Result;
    using Args = typename Traits::Arguments;
    MethodInfo::Call call = [function](const Value&, std::span<const Value> arguments) {
      return BuilderDetail::CallUnboxed<R, Args>(
          [&](auto&&... a) -> decltype(auto) { return function(std::forward<decltype(a)>(a)...); }, arguments);
    };
    MethodInfo::Binder binder;
    if constexpr (std::is_void_v<R> && std::tuple_size_v<Args> == 0) {
      binder = [function](const Value&) { return VornEngine::Delegate<void()>(function); };
    }
    const MethodInfo& added =
        AddMethod(std::move(name), Unboxing::TypeIndexOf<R>(), BuilderDetail::IndicesOf(static_cast<Args*>(nullptr)),
                  true, options, std::move(call), std::move(binder));
    Registry::RememberMethodPointer(Registry::KeyOf(function), added);
    return *this;
  }
  // The accessor is a public Event field (&T::PropertyChanged) or a member function returning the Event. An event
  // object of the toolkit's shape (AddListener / RemoveListener) is registered as a UI event: its EventType is the
  // event object's registered type, and a subscription adds one listener.
  template <class E>
  ClassBuilder& Event(std::string name, E accessor, MemberOptions options = {}) {
    using Ev = std::remove_cvref_t<std::invoke_result_t<E, T&>>;
    using Traits = BuilderDetail::EventTraits<Ev>;
    const TypeInfo& declaring = *m_type;
    const std::string member = name;
    EventInfo::Subscriber subscribe = [accessor, &declaring, member](const Value& target,
                                                                     EventInfo::Handler handler) {
      T* object = target.ReferenceAs<T>();
      if (!object) BuilderDetail::ThrowBadTarget(declaring, member);
      auto forward = Traits::Forwarder(std::move(handler));
      if constexpr (ListenerEvent<Ev>) {
        return ListenerTraits<typename Ev::Listener>::Add(std::invoke(accessor, *object), OwnerAlive(target),
                                                          std::move(forward));
      } else {
        return std::invoke(accessor, *object).Subscribe(std::move(forward));
      }
    };
    std::type_index eventType = typeid(void);
    EventInfo::ObjectAccess access;
    if constexpr (ListenerEvent<Ev>) {
      eventType = typeid(Ev);
      access = [accessor](const Value& target) -> void* {
        T* object = target.ReferenceAs<T>();
        return object ? static_cast<void*>(&std::invoke(accessor, *object)) : nullptr;
      };
    }
    auto event = std::make_unique<EventInfo>(std::move(name), *m_type,
                                             Unboxing::TypeIndexOf<typename Traits::First>(), options,
                                             std::move(subscribe), eventType, std::move(access));
    Attach(TypeRecord::AddMember(*m_type, std::move(event)), options);
    return *this;
  }

 private:
  // Whether the object a listener was added to still lives: an engine object by its handle, a shared one weakly.
  static std::function<bool()> OwnerAlive(const Value& target) {
    if (VornEngine::Object* engine = target.EngineObject()) {
      return [handle = VornEngine::Ref<VornEngine::Object>(engine)] { return handle.Get() != nullptr; };
    }
    return [weak = std::weak_ptr<T>(target.SharedAs<T>())] { return !weak.expired(); };
  }

  VornEngine::EngineTypeOptions EngineOptions() const {
    VornEngine::EngineTypeOptions options;
    options.fullName = m_type->FullName();
    options.moduleName = m_type->Module();
    return options;
  }

  void Attach(MemberInfo& member, const MemberOptions& options) {
    // A repeated registration finds the member already there with its attributes.
    if (!m_declaring) return;
    for (const auto& attribute : options.attributes) {
      const auto& value = *attribute;
      TypeOf(typeid(value));
      TypeRecord::AddMemberAttribute(member, attribute);
    }
  }

  DataMemberInfo& AddData(MemberKind kind, std::string name, std::type_index type, const MemberOptions& options,
                          DataMemberInfo::Getter get, DataMemberInfo::Setter set, bool isStatic = false,
                          bool nullable = false) {
    auto data = std::make_unique<DataMemberInfo>(kind, std::move(name), *m_type, type, isStatic, options,
                                                 std::move(get), std::move(set), nullable);
    MemberInfo& added = TypeRecord::AddMember(*m_type, std::move(data));
    Attach(added, options);
    return static_cast<DataMemberInfo&>(added);
  }

  const MethodInfo& AddMethod(std::string name, std::type_index result, std::vector<std::type_index> parameters,
                              bool isStatic, const MemberOptions& options, MethodInfo::Call call,
                              MethodInfo::Binder binder, bool specialName = false) {
    auto method = std::make_unique<MethodInfo>(std::move(name), *m_type, result, std::move(parameters), isStatic,
                                               options, std::move(call), std::move(binder), specialName);
    MemberInfo& added = TypeRecord::AddMember(*m_type, std::move(method));
    if (!specialName) Attach(added, options);
    return static_cast<const MethodInfo&>(added);
  }

  template <class G, class S>
  ClassBuilder& AddProperty(std::string name, G getter, S setter, MemberOptions options) {
    using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
    const TypeInfo& declaring = *m_type;
    const std::string member = name;
    DataMemberInfo::Getter get = [getter, &declaring, member](const Value& target) {
      return Value(std::invoke(getter, BuilderDetail::ReadTarget<T>(target, declaring, member)));
    };
    DataMemberInfo::Setter set;
    if constexpr (!std::is_null_pointer_v<S>) {
      set = [setter, &declaring, member](Value& target, const Value& value) {
        std::invoke(setter, BuilderDetail::WriteTarget<T>(target, declaring, member), Unboxing::As<V>(value));
      };
    }
    DataMemberInfo& property =
        AddPropertyMember(name, Unboxing::TypeIndexOf<V>(), get, set, false, options, Unboxing::IsNullable<V>);
    if constexpr (std::is_member_function_pointer_v<G>) Registry::RememberPointer(Registry::KeyOf(getter), property);
    return *this;
  }

  template <class G, class S>
  ClassBuilder& AddStaticProperty(std::string name, G getter, S setter, MemberOptions options) {
    using V = std::remove_cvref_t<std::invoke_result_t<G>>;
    DataMemberInfo::Getter get = [getter](const Value&) { return Value(std::invoke(getter)); };
    DataMemberInfo::Setter set;
    if constexpr (!std::is_null_pointer_v<S>) {
      set = [setter](Value&, const Value& value) { std::invoke(setter, Unboxing::As<V>(value)); };
    }
    AddPropertyMember(name, Unboxing::TypeIndexOf<V>(), get, set, true, options);
    return *this;
  }

  // The property with its accessors as special-name methods; only the setter can be marked invocable.
  DataMemberInfo& AddPropertyMember(const std::string& name, std::type_index type, DataMemberInfo::Getter get,
                                    DataMemberInfo::Setter set, bool isStatic, const MemberOptions& options,
                                    bool nullable = false) {
    DataMemberInfo& property = AddData(MemberKind::Property, name, type, options, get, set, isStatic, nullable);
    MemberOptions accessorOptions;
    accessorOptions.isPublic = options.isPublic;
    const MethodInfo& getMethod = AddMethod(
        "get_" + name, type, {}, isStatic, accessorOptions,
        [get](const Value& target, std::span<const Value>) { return get(target); }, {}, true);
    const MethodInfo* setMethod = nullptr;
    if (set) {
      accessorOptions.invocable = options.invocable;
      setMethod = &AddMethod(
          "set_" + name, typeid(void), {type}, isStatic, accessorOptions,
          [set](const Value& target, std::span<const Value> arguments) {
            Value writable = target;
            set(writable, arguments[0]);
            return Value();
          },
          {}, true);
    }
    TypeRecord::SetAccessors(property, &getMethod, setMethod);
    return property;
  }

  TypeInfo* m_type;
  bool m_declaring;
};

}  // namespace Reflection

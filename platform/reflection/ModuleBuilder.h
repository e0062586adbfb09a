#pragma once
// ModuleBuilder: registers types into one module, in the order the calls are made (which is the order discovery
// returns them in).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ContainerOps.h"
#include "platform/reflection/TextConversion.h"
#include "platform/reflection/Unboxing.h"

namespace Reflection {

namespace ModuleDetail {
template <class C>
ContainerOps MakeContainerOps(bool growable) {
  using E = typename C::value_type;
  ContainerOps ops;
  ops.count = [](const void* c) { return static_cast<const C*>(c)->size(); };
  ops.get = [](const void* c, std::size_t i) { return Value(static_cast<E>((*static_cast<const C*>(c))[i])); };
  ops.set = [](void* c, std::size_t i, const Value& item) { (*static_cast<C*>(c))[i] = Unboxing::As<E>(item); };
  ops.make = [](std::size_t n) -> std::shared_ptr<void> { return std::make_shared<C>(n); };
  if (growable) {
    if constexpr (requires(C& c, E e) { c.push_back(e); }) {
      ops.add = [](void* c, const Value& item) { static_cast<C*>(c)->push_back(Unboxing::As<E>(item)); };
      ops.removeAt = [](void* c, std::size_t i) {
        auto* list = static_cast<C*>(c);
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      };
    }
  }
  return ops;
}
}  // namespace ModuleDetail

class ModuleBuilder {
 public:
  explicit ModuleBuilder(std::string module) : m_module(std::move(module)) {}
  const std::string& Name() const { return m_module; }

  // ---- Classes ----
  // A class held through std::shared_ptr, or an engine object when T derives from VornEngine::Object. A
  // default-constructible, non-abstract, non-engine class gets std::make_shared<T>() as its factory.
  template <class T>
  ClassBuilder<T> Class(std::string_view ns, std::string_view name) {
    constexpr bool engine = std::is_base_of_v<VornEngine::Object, T>;
    bool created = false;
    TypeInfo& type = Registry::Declare(typeid(T), ns, name, m_module, TypeKind::Class,
                                       engine ? Storage::Engine : Storage::Shared, created);
    if (created) {
      if constexpr (!engine) {
        TypeRecord::SetAbstract(type, std::is_abstract_v<T>);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
          TypeRecord::SetFactory(type, [] { return Value(std::make_shared<T>()); });
        }
      }
    }
    return Declared<T>(type);
  }
  // A component or data asset, entered into the engine's table with the options (full name and module are this
  // call's) unless it is there already.
  template <class T, class B>
  ClassBuilder<T> Component(std::string_view ns, std::string_view name, VornEngine::EngineTypeOptions options = {}) {
    if (!VornEngine::EngineTypeTable::Find(typeid(T))) {
      options.fullName = JoinName(ns, name);
      options.moduleName = m_module;
      if constexpr (std::is_base_of_v<VornEngine::DataAsset, T>) {
        VornEngine::RegisterDataAssetType<T, B>(std::move(options));
      } else {
        VornEngine::RegisterComponentType<T, B>(std::move(options));
      }
      Registry::SyncEngineTypes();
    }
    return Class<T>(ns, name).template Base<B>();
  }
  template <class T>
  ClassBuilder<T> Interface(std::string_view ns, std::string_view name) {
    bool created = false;
    TypeInfo& type = Registry::Declare(typeid(T), ns, name, m_module, TypeKind::Interface, Storage::None, created);
    return Declared<T>(type);
  }
  // A value type held by copy. T needs ==.
  template <class T>
  ClassBuilder<T> Struct(std::string_view ns, std::string_view name) {
    bool created = false;
    TypeInfo& type = Registry::Declare(typeid(T), ns, name, m_module, TypeKind::Struct, Storage::ByValue, created);
    if (created) TypeRecord::SetOps(type, MakeValueOps<T>());
    return Declared<T>(type);
  }

  // ---- Enums ----
  // Entries in declaration order. A flags enum prints and reads combinations as names joined by ", ".
  template <class E>
  ModuleBuilder& Enum(std::string_view ns, std::string_view name, std::vector<std::pair<std::string, E>> entries,
                      bool flags = false) {
    static_assert(std::is_enum_v<E>);
    bool created = false;
    TypeInfo& type = Registry::Declare(typeid(E), ns, name, m_module, TypeKind::Enum, Storage::ByValue, created);
    std::vector<EnumEntry> list;
    for (auto& [entryName, entryValue] : entries) list.push_back({entryName, static_cast<std::int64_t>(entryValue)});
    TypeRecord::SetEnum(type, std::move(list), flags);
    if (created) {
      ValueOps ops = MakeValueOps<E>();
      ops.toText = [](const TypeInfo& t, const void* v) {
        return t.EnumText(static_cast<std::int64_t>(*static_cast<const E*>(v)));
      };
      TypeRecord::SetOps(type, ops);
      const TypeInfo* self = &type;
      TypeRecord::SetConverter(type, [self](std::string_view text) { return ParseEnum(text, *self); });
      TypeRecord::MarkDeclared(type);
    }
    return *this;
  }

  // ---- Built-ins ----
  // Full name = short name; `kind` is Primitive, or String for std::string.
  template <class T>
  ModuleBuilder& Primitive(std::string_view name, TypeKind kind, Value (*fromText)(std::string_view)) {
    bool created = false;
    TypeInfo& type = Registry::Declare(typeid(T), "", name, m_module, kind, Storage::ByValue, created);
    if (created) {
      ValueOps ops = MakeValueOps<T>();
      ops.toText = [](const TypeInfo&, const void* v) { return InvariantText(*static_cast<const T*>(v)); };
      TypeRecord::SetOps(type, ops);
      TypeRecord::SetConverter(type, fromText);
      TypeRecord::MarkDeclared(type);
    }
    return *this;
  }

  // ---- Containers and generics ----
  // A generic definition such as "List<T>"; it has no C++ type and no instances.
  const TypeInfo& GenericDefinition(std::string_view ns, std::string_view name, int parameterCount,
                                    TypeKind kind = TypeKind::Class);
  // "E[]" for Array<E>; the element type must be registered. Elements held by std::shared_ptr, pointer or Ref are
  // of their class's type.
  template <class E>
  const TypeInfo& Array() {
    const TypeInfo& element = TypeOf<typename Unboxing::Referent<E>::type>();
    bool created = false;
    TypeInfo& type = Registry::Declare(typeid(Reflection::Array<E>), element.Namespace(), element.Name() + "[]",
                                       m_module, TypeKind::Array, Storage::ByValue, created);
    if (created) {
      TypeRecord::SetOps(type, MakeValueOps<Reflection::Array<E>>());
      TypeRecord::SetContainer(type, element, ModuleDetail::MakeContainerOps<Reflection::Array<E>>(false));
      TypeRecord::SetArrayOf(element, type);
      TypeRecord::MarkDeclared(type);
    }
    return type;
  }
  // "List<E>" for std::vector<E>, an instance of the registered definition "List<T>"; elements as for Array.
  template <class E>
  const TypeInfo& List() {
    const TypeInfo& element = TypeOf<typename Unboxing::Referent<E>::type>();
    bool created = false;
    TypeInfo& type = Registry::Declare(typeid(std::vector<E>), "", "List<" + element.FullName() + ">", m_module,
                                       TypeKind::Class, Storage::ByValue, created);
    if (created) {
      TypeRecord::SetOps(type, MakeValueOps<std::vector<E>>());
      TypeRecord::SetContainer(type, element, ModuleDetail::MakeContainerOps<std::vector<E>>(true));
      TypeRecord::SetGeneric(type, ListDefinition(), {&element});
      TypeRecord::MarkDeclared(type);
    }
    return type;
  }

 private:
  template <class T>
  ClassBuilder<T> Declared(TypeInfo& type) {
    const bool declaring = !TypeRecord::IsDeclared(type);
    TypeRecord::MarkDeclared(type);
    return ClassBuilder<T>(type, declaring);
  }
  static std::string JoinName(std::string_view ns, std::string_view name);
  static const TypeInfo& ListDefinition();

  std::string m_module;
};

}  // namespace Reflection

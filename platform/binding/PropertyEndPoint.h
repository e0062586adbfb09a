#pragma once
// One end of a binding: a public readable property of an object, found by name on the object's run-time type when
// the end point is made. Values written into it pass through its adapter first, so in a synchroniser each
// direction converts with the adapter of the end point it writes into.

#include <functional>
#include <memory>
#include <string>

#include "platform/binding/AdapterOptions.h"
#include "platform/binding/EndPointKind.h"
#include "platform/binding/IAdapter.h"
#include "platform/binding/PropertyWatcher.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Value.h"

namespace Binding {

class PropertyEndPoint {
 public:
  // No such property throws BindingException (MemberNotFound) with the text
  // "Expected property <type>.<property>, but it wasn't found on type <type>."
  PropertyEndPoint(Reflection::Value object, std::string propertyName, std::shared_ptr<const IAdapter> adapter,
                   VornEngine::Ref<AdapterOptions> options, EndPointKind kind, const VornEngine::Object* context);

  // The property's value now, unconverted. A destroyed engine object reads as the property's default.
  Reflection::Value Read() const;
  // Converts through the adapter, then stores. Sequences and lists convert into each other here and only here:
  // a Sequence written into a list or array property stores a new one of its items (each checked), a list or
  // array written into a Sequence property stores a sequence of its items. A read-only property or a value the
  // property does not accept throws BindingException (InvalidType). A destroyed engine object takes nothing.
  void Write(const Reflection::Value& value) const;
  PropertyWatcher Watch(std::function<void()> callback) const;

  const Reflection::Value& Object() const { return m_object; }
  const std::string& PropertyName() const { return m_propertyName; }
  EndPointKind Kind() const { return m_kind; }
  // "<type full name>.<property>", for messages.
  const std::string& Describe() const { return m_description; }

 private:
  Reflection::Value ToPropertyType(const Reflection::Value& value) const;
  [[noreturn]] void ThrowWrongType(const Reflection::Value& value) const;

  Reflection::Value m_object;
  std::string m_propertyName;
  std::string m_description;
  const Reflection::DataMemberInfo* m_property = nullptr;
  std::shared_ptr<const IAdapter> m_adapter;
  VornEngine::Ref<AdapterOptions> m_options;
  EndPointKind m_kind;
  VornEngine::Ref<VornEngine::Object> m_context;
};

}  // namespace Binding

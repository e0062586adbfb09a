/*
 * Reads, writes and watches one named property of one object on behalf of a binding. The
 * constructor resolves the property and throws if it cannot be read, so the other methods use it
 * without checking again. A write passes the value through the optional adapter, then fits it to
 * the property's type, turning lists and sequences into each other where needed, and only then
 * stores it. Failures are reported as BindingException with the "type.property" description built
 * at the start.
 */
#include "platform/binding/PropertyEndPoint.h"

#include <fmt/format.h>

#include "platform/binding/BindingException.h"
#include "platform/binding/Sequence.h"
#include "platform/reflection/ListView.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Binding {

namespace {
std::string TypeNameOf(const Reflection::Value& value) {
  const Reflection::TypeInfo* type = value.Type();
  return type ? type->FullName() : "null";
}
// Having an element type is what marks both arrays and lists; IsArray tells them apart later.
bool IsListType(const Reflection::TypeInfo& type) { return type.ElementType() != nullptr; }
}  // namespace

PropertyEndPoint::PropertyEndPoint(Reflection::Value object, std::string propertyName,
                                   std::shared_ptr<const IAdapter> adapter, VornEngine::Ref<AdapterOptions> options,
                                   EndPointKind kind, const VornEngine::Object* context)
    : m_object(std::move(object)),
      m_propertyName(std::move(propertyName)),
      m_adapter(std::move(adapter)),
      m_options(std::move(options)),
      m_kind(kind),
      m_context(const_cast<VornEngine::Object*>(context)) {
  // The type is checked first because both the description and the property lookup depend on it.
  // The kind only selects which failure is reported.
  const Reflection::TypeInfo* type = m_object.Type();
  if (!type) {
    throw BindingException(kind == EndPointKind::ViewModel ? BindingFailure::ViewModelNotFound
                                                           : BindingFailure::ViewNotFound,
                           fmt::format("Cannot bind property \"{0}\": there is no object to bind it on{1}",
                                       m_propertyName, context ? " (" + context->Name() + ")" : std::string()));
  }
  m_description = type->FullName() + "." + m_propertyName;
  m_property = type->GetProperty(m_propertyName, Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance);
  // Readability is required of every end point, even one that is only written to; writability is
  // tested in Write, so a read-only property can still serve as a source.
  if (!m_property || !m_property->CanRead()) {
    throw BindingException(BindingFailure::MemberNotFound, "Expected property " + m_description +
                                                               ", but it wasn't found on type " + type->FullName() +
                                                               ".");
  }
}

Reflection::Value PropertyEndPoint::Read() const { return m_property->GetValue(m_object); }

void PropertyEndPoint::Write(const Reflection::Value& value) const {
  // Tested before the object is, so writing to a read-only property throws even when the object is
  // gone.
  if (!m_property->CanWrite()) {
    throw BindingException(BindingFailure::InvalidType, fmt::format("Property {0} is read-only", m_description));
  }
  if (m_object.IsEmpty()) return;  // a destroyed engine object
  // The adapter runs first and its result is what gets checked, so an adapter may take a type the
  // property itself would refuse. Conversion finishes before SetValue, so a failure in it leaves
  // the property as it was.
  Reflection::Value converted = ToPropertyType(m_adapter ? m_adapter->Convert(value, m_options.Get()) : value);
  // This method is const, so SetValue works on a local copy and not on the member.
  Reflection::Value target = m_object;
  m_property->SetValue(target, converted);
}

PropertyWatcher PropertyEndPoint::Watch(std::function<void()> callback) const {
  // The watcher gets its own object and name, and does not refer back to this end point.
  return PropertyWatcher(m_object, m_propertyName, std::move(callback));
}

Reflection::Value PropertyEndPoint::ToPropertyType(const Reflection::Value& value) const {
  const Reflection::TypeInfo& type = *m_property->MemberType();
  const Reflection::TypeInfo* valueType = value.Type();
  // A value without a type skips both list conversions and is judged by the null rule further
  // down.
  if (valueType && IsListType(type) && value.Is<Sequence>()) {
    // A sequence into a list or array: a new one of its items, each checked against the element type.
    const Sequence& sequence = *value.SharedAs<Sequence>();
    const Reflection::TypeInfo& element = *type.ElementType();
    // An array gets its full length now and is filled by index; a list is created from the
    // property's type and grows through Add. For three items, the array takes Set at 0, 1 and 2.
    Reflection::Value list = type.IsArray() ? Reflection::ListView::CreateArray(element, sequence.Count())
                                            : Reflection::ListView::CreateList(type);
    Reflection::ListView view(list);
    for (int i = 0; i < sequence.Count(); ++i) {
      Reflection::Value item = sequence.At(i);
      // One unsuitable item rejects the whole sequence: the partly filled list is dropped and
      // never reaches the property.
      if (!element.Accepts(item)) {
        throw BindingException(BindingFailure::InvalidType,
                               fmt::format("Item {0} of the sequence written into {1} is a {2}, not a {3}", i,
                                           m_description, TypeNameOf(item), element.FullName()));
      }
      if (type.IsArray()) {
        view.Set(i, item);
      } else {
        view.Add(item);
      }
    }
    return list;
  }
  // The opposite direction: a list or array is wrapped for a property declared as exactly
  // Sequence. A value that is already a Sequence goes on to the ordinary type check.
  if (valueType && IsListType(*valueType) && &type == &Reflection::TypeOf<Sequence>()) {
    return Reflection::Value(Sequence::FromValue(value));
  }
  // This comes before the type check, so a nullable property takes an empty value whatever Accepts
  // would say; for other properties Accepts decides.
  if (value.IsEmpty() && m_property->IsNullable()) return value;  // stores "no value"
  if (!type.Accepts(value)) ThrowWrongType(value);
  return value;
}

void PropertyEndPoint::ThrowWrongType(const Reflection::Value& value) const {
  // The type named first is that of the value after the adapter, which may differ from what the
  // source property held.
  throw BindingException(BindingFailure::InvalidType,
                         fmt::format("Cannot write a {0} into property {1} of type {2}", TypeNameOf(value),
                                     m_description, m_property->MemberType()->FullName()));
}

}  // namespace Binding

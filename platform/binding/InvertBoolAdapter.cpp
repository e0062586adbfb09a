/*
 * Negates a bool; the typed Get does the type check, and options are ignored.
 */
#include "platform/binding/InvertBoolAdapter.h"

namespace Binding {

Reflection::Value InvertBoolAdapter::Convert(const Reflection::Value& value, const AdapterOptions*) const {
  return Reflection::Value(!value.Get<bool>());
}

}  // namespace Binding

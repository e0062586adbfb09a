/*
 * Picks one of two colors from the options by a bool value.
 */
#include "platform/binding/BoolToColorAdapter.h"

#include "platform/binding/BoolToColorAdapterOptions.h"
#include "platform/engine/Exceptions.h"

namespace Binding {

Reflection::Value BoolToColorAdapter::Convert(const Reflection::Value& value, const AdapterOptions* options) const {
  const bool on = value.Get<bool>();
  // Without options both true and false give opaque white.
  if (!options) return Reflection::Value(VornEngine::Color(1, 1, 1, 1));
  const auto* colors = dynamic_cast<const BoolToColorAdapterOptions*>(options);
  // Options of another class throw instead of falling back to white.
  if (!colors) throw VornEngine::InvalidCastException("BoolToColorAdapter needs BoolToColorAdapterOptions");
  return Reflection::Value(on ? colors->TrueColor : colors->FalseColor);
}

}  // namespace Binding

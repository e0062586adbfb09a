/*
 * Converts console values for binding, each adapter taking an untyped value and returning another.
 * The colour and icon adapters share one choice, ByGroup, which reads the message kind, maps it
 * through SeverityOf and picks one of three candidates. No adapter keeps state between calls.
 */
#include "view_models/ConsoleAdapters.h"

#include "editor_shell/ConsoleLogEntry.h"
#include "platform/engine/LogType.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

namespace {

// The group's member of the three, information for a kind in no group.
template <class T>
const T& ByGroup(const Reflection::Value& kind, const T& info, const T& warning, const T& error) {
  // A value that is neither a LogType nor an int, an empty one included, is treated as Log.
  VornEngine::LogType type = VornEngine::LogType::Log;
  if (const auto* logType = kind.As<VornEngine::LogType>())
    type = *logType;
  else if (const auto* number = kind.As<int>())
    type = static_cast<VornEngine::LogType>(*number);
  switch (SeverityOf(type)) {
    case ConsoleSeverity::Warning:
      return warning;
    case ConsoleSeverity::Error:
      return error;
    case ConsoleSeverity::Info:
    case ConsoleSeverity::None:
      break;
  }
  return info;
}

}  // namespace

Reflection::Value ConsoleCounterToStringAdapter::Convert(const Reflection::Value& value,
                                                         const ::Binding::AdapterOptions*) const {
  const auto* count = value.As<int>();
  // A value that is no int counts as 0.
  return Reflection::Value(ConsoleCountText(count ? *count : 0));
}

bool ConsoleLogEntryCheck::Accepts(const Reflection::Value& item) {
  return item.SharedAs<const ConsoleLogEntry>() != nullptr;
}

Reflection::Value IEnumerableToIEnumerableOfConsoleLogEntryAdapter::Convert(const Reflection::Value& value,
                                                                            const ::Binding::AdapterOptions*) const {
  // Nothing is walked here; each entry meets ConsoleLogEntryCheck only when it is read.
  return ConsoleLogEntrySequence::Of(value);
}

Reflection::Value LogTypeToColorAdapter::Convert(const Reflection::Value& value,
                                                 const ::Binding::AdapterOptions* options) const {
  // The cast gives null both for absent options and for options of another class, so both get the
  // default colours.
  if (const auto* colours = dynamic_cast<const LogTypeAdapterOptions*>(options))
    return Reflection::Value(ByGroup(value, colours->InfoColor, colours->WarningColor, colours->ErrorColor));
  return Reflection::Value(ByGroup(value, kConsoleInfoColor, kConsoleWarningColor, kConsoleErrorColor));
}

Reflection::Value LogTypeToSpriteAdapter::Convert(const Reflection::Value& value,
                                                  const ::Binding::AdapterOptions* options) const {
  const auto* icons = dynamic_cast<const LogTypeAdapterOptions*>(options);
  if (!icons) return {};
  VornEngine::Sprite* icon = ByGroup(value, icons->InfoIcon, icons->WarningIcon, icons->ErrorIcon).Get();
  // An icon left unset gives an empty value, not a null sprite.
  return icon ? Reflection::Value(icon) : Reflection::Value();
}

}  // namespace Arbelt::DaRevadi::Binding::Adapters

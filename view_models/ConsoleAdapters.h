#pragma once
// What the console list's rows and switches bind to: a counter as its switch shows it, a sequence read as log
// entries, and a message kind's colour and icon by the console's severity groups.

#include "editor_shell/ConsoleSeverity.h"
#include "platform/binding/AdapterOptions.h"
#include "platform/binding/IAdapter.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "view_models/CheckedSequence.h"

namespace Arbelt::DaRevadi::Binding::Adapters {

// The icons (set in the stored asset) and colours of the three groups.
class LogTypeAdapterOptions final : public ::Binding::AdapterOptions {
 public:
  LogTypeAdapterOptions() = default;
  LogTypeAdapterOptions& operator=(const LogTypeAdapterOptions& other) = default;

  VornEngine::Ref<VornEngine::Sprite> InfoIcon;
  VornEngine::Ref<VornEngine::Sprite> WarningIcon;
  VornEngine::Ref<VornEngine::Sprite> ErrorIcon;
  VornEngine::Color InfoColor = kConsoleInfoColor;
  VornEngine::Color WarningColor = kConsoleWarningColor;
  VornEngine::Color ErrorColor = kConsoleErrorColor;
};

// An int counter: "99+" above 99, else the number (the console window's text).
class ConsoleCounterToStringAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

struct ConsoleLogEntryCheck {
  static bool Accepts(const Reflection::Value& item);
  static constexpr const char* kName = "a ConsoleLogEntry";
};
using ConsoleLogEntrySequence = CheckedSequence<ConsoleLogEntryCheck>;

// Null stays null; a value that is no sequence throws InvalidCastException; else the same items, checked as read.
class IEnumerableToIEnumerableOfConsoleLogEntryAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

// A message kind (a LogType or its number): the error colour for Error, Assert and Exception, the warning colour
// for Warning, the information colour otherwise; the default colours without options.
class LogTypeToColorAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

// The icon chosen the same way; none without options.
class LogTypeToSpriteAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters

#pragma once

namespace Binding {

// Why a binding could not be made.
enum class BindingFailure {
  MalformedReference,
  ViewModelNotFound,
  ViewNotFound,
  MemberNotFound,
  InvalidType,
  InvalidEvent,
  AdapterNotFound,
};

}  // namespace Binding

#pragma once
// The arguments of the project store's events: whether the operation failed (ProjectEventArgs<>), and what it handed
// over (ProjectEventArgs<T>'s Payload).

#include <utility>

namespace Arbelt::QvSL {

template <class T = void>
class ProjectEventArgs;

template <>
class ProjectEventArgs<void> {
 public:
  ProjectEventArgs() = default;
  explicit ProjectEventArgs(bool hasError) : HasError(hasError) {}
  virtual ~ProjectEventArgs() = default;

  // The one argument of events that carry no error and no payload; a constant, so no handler can change it.
  static const ProjectEventArgs& Empty() {
    static const ProjectEventArgs empty;
    return empty;
  }

  bool HasError = false;
};

template <class T>
class ProjectEventArgs : public ProjectEventArgs<> {
 public:
  explicit ProjectEventArgs(T payload) : Payload(std::move(payload)) {}
  ProjectEventArgs(T payload, bool hasError) : ProjectEventArgs<>(hasError), Payload(std::move(payload)) {}

  T Payload;
};

}  // namespace Arbelt::QvSL

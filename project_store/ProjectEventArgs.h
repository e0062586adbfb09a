#pragma once
// The arguments of the project store's events: whether the operation failed, and what it handed over.

#include <utility>

namespace Arbelt::QvSL {

class ProjectEventArgs {
 public:
  ProjectEventArgs() = default;
  explicit ProjectEventArgs(bool hasError) : HasError(hasError) {}
  virtual ~ProjectEventArgs() = default;

  // The one argument of events that carry no error and no payload.
  static const ProjectEventArgs Empty;

  bool HasError = false;
};

inline const ProjectEventArgs ProjectEventArgs::Empty;

// The arguments with a payload (a class and a class template cannot share a name in C++).
template <class T>
class ProjectEventArgsOf : public ProjectEventArgs {
 public:
  explicit ProjectEventArgsOf(T payload) : Payload(std::move(payload)) {}
  ProjectEventArgsOf(T payload, bool hasError) : ProjectEventArgs(hasError), Payload(std::move(payload)) {}

  T Payload;
};

}  // namespace Arbelt::QvSL

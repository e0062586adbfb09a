#pragma once
// The completion callbacks of the callback form: the operation's Error, then its results (none, one or two).

#include <functional>

#include "project_store/Error.h"

namespace Arbelt::QvSL {

namespace ProjectEventHandlerDetail {
template <class T1, class T2>
struct Of {
  using type = std::function<void(const Error&, const T1&, const T2&)>;
};
template <class T1>
struct Of<T1, void> {
  using type = std::function<void(const Error&, const T1&)>;
};
template <>
struct Of<void, void> {
  using type = std::function<void(const Error&)>;
};
}  // namespace ProjectEventHandlerDetail

template <class T1 = void, class T2 = void>
using ProjectEventHandler = typename ProjectEventHandlerDetail::Of<T1, T2>::type;

}  // namespace Arbelt::QvSL

#pragma once
// The handle of one running operation of the callback form: a routine can yield it (also by std::shared_ptr) and is
// resumed once IsCompleted turns true; Error and the results are then set. ProjectAsyncOperation<> carries only the
// Error, <T> adds Result, <T1, T2> adds Result2.

#include <utility>

#include "project_store/Error.h"

namespace Arbelt::QvSL {

template <class T1 = void, class T2 = void>
class ProjectAsyncOperation;

template <>
class ProjectAsyncOperation<void, void> {
 public:
  virtual ~ProjectAsyncOperation() = default;

  // Asked once per frame by a routine waiting on the handle.
  bool KeepWaiting() { return !IsCompleted(); }
  virtual bool IsCompleted() { return m_isCompleted; }
  virtual void SetIsCompleted(bool value) { m_isCompleted = value; }

  const QvSL::Error& Error() const { return m_error; }
  void SetError(QvSL::Error error) { m_error = std::move(error); }
  bool HasError() const { return m_error.HasError(); }

 private:
  QvSL::Error m_error;
  bool m_isCompleted = false;
};

template <class T>
class ProjectAsyncOperation<T, void> : public ProjectAsyncOperation<> {
 public:
  const T& Result() const { return m_result; }
  void SetResult(T result) { m_result = std::move(result); }

 private:
  T m_result{};
};

template <class T1, class T2>
class ProjectAsyncOperation : public ProjectAsyncOperation<T1> {
 public:
  const T2& Result2() const { return m_result2; }
  void SetResult2(T2 result) { m_result2 = std::move(result); }

 private:
  T2 m_result2{};
};

}  // namespace Arbelt::QvSL

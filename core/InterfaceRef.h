#pragma once
// A service kept through one of its interfaces. An implementation that is an engine object is held by Ref, so the
// handle reads as null once that object is destroyed; any other implementation is held by pointer and its owner
// keeps it alive, as VornEngine::Delegate does for plain objects.

#include <cstddef>
#include <type_traits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

template <class I>
class InterfaceRef {
 public:
  // ---- Construction ----
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  explicit InterfaceRef(I* service) : m_service(service) {
    if constexpr (std::is_polymorphic_v<I>) {
      if (auto* object = dynamic_cast<VornEngine::Object*>(service)) {
        m_object = VornEngine::Ref<VornEngine::Object>(object);
        m_isEngineObject = true;
      }
    }
  }

  // ---- Access ----
  I* Get() const { return m_isEngineObject && !m_object ? nullptr : m_service; }
  explicit operator bool() const { return Get() != nullptr; }
  I* operator->() const {
    I* service = Get();
    if (!service) throw VornEngine::MissingReferenceException("The service has been destroyed but is still being accessed.");
    return service;
  }

 private:
  I* m_service = nullptr;
  VornEngine::Ref<VornEngine::Object> m_object;
  bool m_isEngineObject = false;
};

}  // namespace Arbelt::QvCommon

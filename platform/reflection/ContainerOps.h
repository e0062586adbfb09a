#pragma once
// The element access of an array or list type, for ListView. Arrays leave add and removeAt empty.

#include <cstddef>
#include <memory>

namespace Reflection {

class Value;

struct ContainerOps {
  std::size_t (*count)(const void* container) = nullptr;
  Value (*get)(const void* container, std::size_t index) = nullptr;
  void (*set)(void* container, std::size_t index, const Value& item) = nullptr;
  void (*add)(void* container, const Value& item) = nullptr;
  void (*removeAt)(void* container, std::size_t index) = nullptr;
  std::shared_ptr<void> (*make)(std::size_t count) = nullptr;
};

}  // namespace Reflection

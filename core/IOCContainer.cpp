/*
 * Stores the entries that the header's typed templates wrap as an Item and pass on with their type
 * key. Registering over an existing entry logs a warning and then replaces it, so the last
 * registration wins.
 */
#include "core/IOCContainer.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::QvCommon {
namespace {

// The registered full name (namespaces joined by "."); a type the registry does not know reads as its C++ name in
// the same dotted form, so warnings look alike either way.
std::string FullTypeName(std::type_index type) {
  if (const Reflection::TypeInfo* info = Reflection::Registry::Find(type)) return info->FullName();
  const std::string cppName = VornEngine::DemangledName(type);
  std::string name;
  name.reserve(cppName.size());
  for (std::size_t i = 0; i < cppName.size(); ++i) {
    // "A::B" becomes "A.B": the extra increment skips the second colon, and a single colon is
    // copied unchanged.
    if (cppName.compare(i, 2, "::") == 0) {
      name += '.';
      ++i;
    } else {
      name += cppName[i];
    }
  }
  return name;
}

}  // namespace

void IOCContainer::RegisterItem(std::type_index type, Item item) {
  if (m_registered.contains(type))
    VornEngine::Debug::LogWarning(fmt::format("type {0} already registered.", FullTypeName(type)));
  // insert_or_assign does the replacing; emplace would keep the old entry.
  m_registered.insert_or_assign(type, std::move(item));
}

void IOCContainer::RegisterNamedItem(std::type_index type, const std::string& name, Item item) {
  // Indexing creates the type's name map on its first named entry; UnregisterNamed drops the map
  // once it is empty.
  NameMap& names = m_named[type];
  if (names.contains(name)) VornEngine::Debug::LogWarning(fmt::format("item with name {0} already registered", name));
  names.insert_or_assign(name, std::move(item));
}

void IOCContainer::RegisterFallbackItem(std::type_index type, Item item) {
  if (m_fallbacks.contains(type)) {
    const char* text = item.factory.has_value() ? "fallback for type {0} already registered."
                                                : "type {0} already registered.";
    // fmt::runtime is needed because the text is chosen at run time; both texts take the type name
    // as {0}.
    VornEngine::Debug::LogWarning(fmt::format(fmt::runtime(text), FullTypeName(type)));
  }
  m_fallbacks.insert_or_assign(type, std::move(item));
}

void IOCContainer::Clear() {
  // Dropping an entry gives up the container's share of a shared_ptr instance; instances
  // registered by raw pointer are not deleted.
  m_registered.clear();
  m_fallbacks.clear();
  m_named.clear();
}

}  // namespace Arbelt::QvCommon

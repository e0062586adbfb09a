/*
 * Keeps loaded objects by key through Ref handles, so an object destroyed elsewhere reads as null
 * here.
 */
#include "platform/engine/ResourceCache.h"

#include "platform/engine/AppFolders.h"

namespace VornEngine {

ResourceCache::ResourceCache() : m_assetsFolder(AppFolders::FindAssetsFolder()) {}

Object* ResourceCache::Find(std::string_view key) const {
  auto it = m_objects.find(key);
  return it == m_objects.end() ? nullptr : it->second.Get();
}

void ResourceCache::Keep(std::string key, Object* object) {
  // Overwrites an entry whose object has died, which a plain insert would leave in place.
  m_objects.insert_or_assign(std::move(key), Ref<Object>(object));
}

bool ResourceCache::Forget(const Object& object) {
  return std::erase_if(m_objects, [&](const auto& entry) { return entry.second.Get() == &object; }) > 0;
}

}  // namespace VornEngine

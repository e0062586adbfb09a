/*
 * Builds the store's identifiers by packing bits for the 64-bit form and by drawing new values for
 * the Guid form. Both creators take an object, so they fit the same place in an identifier map.
 */
#include "project_store/ResourceIDs.h"

#include "platform/engine/Exceptions.h"
#include "project_store/AssetDB.h"

namespace Arbelt::QvSL {

std::int64_t ComposeResourceID(std::int64_t flag, int ordinal, int localID) {
  const std::uint64_t ordinalBits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(ordinal) & 0xFFFFu)
                                    << AssetLibraryInfo::ORDINAL_OFFSET;
  // The cast makes a negative part keep its low 16 bits: -1 becomes 65535. With flag 0, ordinal 2
  // and local part 5 the result is 131077.
  const std::uint64_t localBits = static_cast<std::uint32_t>(localID) & 0xFFFFu;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(flag) | ordinalBits | localBits);
}

std::int64_t ToInstanceID(std::int32_t instanceID) {
  return AssetDB<>::m_instanceIDMask | static_cast<std::int64_t>(static_cast<std::uint32_t>(instanceID));
}

std::int64_t CreateInstanceID(VornEngine::Object* object) {
  if (!object) throw VornEngine::ArgumentNullException("An identifier needs an object.", "obj");
  return ToInstanceID(object->InstanceId());
}

Formats::Guid CreateGuidID(VornEngine::Object*) { return Formats::Guid::NewGuid(); }

}  // namespace Arbelt::QvSL

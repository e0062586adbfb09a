/*
 * Copies a UI event call's stored arguments field by field, in through ReadFrom and out through
 * WriteTo; a null cache throws before any field changes.
 */
#include "core/ArgumentsCache.h"

#include "core/Reflection.h"
#include "platform/engine/Exceptions.h"

namespace Arbelt::QvCommon {

void ArgumentsCache::ReadFrom(const VornEngine::UI::ArgumentCache* obj) {
  if (!obj) throw VornEngine::ArgumentNullException("Value cannot be null.", "obj");
  BoolArgument = obj->m_BoolArgument;
  FloatArgument = obj->m_FloatArgument;
  IntArgument = obj->m_IntArgument;
  StringArgument = obj->m_StringArgument;
  ObjectArgument = obj->m_ObjectArgument;
  // The one field not copied as it stands: the name is cleaned on the way in, so a read followed
  // by WriteTo puts the cleaned name into the cache.
  ObjectArgumentAssemblyTypeName = Reflection::CleanAssemblyName(obj->m_ObjectArgumentAssemblyTypeName);
}

void ArgumentsCache::WriteTo(VornEngine::UI::ArgumentCache* obj) const {
  if (!obj) throw VornEngine::ArgumentNullException("Value cannot be null.", "obj");
  obj->m_BoolArgument = BoolArgument;
  obj->m_FloatArgument = FloatArgument;
  obj->m_IntArgument = IntArgument;
  obj->m_StringArgument = StringArgument;
  obj->m_ObjectArgument = ObjectArgument;
  obj->m_ObjectArgumentAssemblyTypeName = ObjectArgumentAssemblyTypeName;
}

}  // namespace Arbelt::QvCommon

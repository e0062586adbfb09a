/*
 * Holds the one process-wide set of type records and answers lookups by C++ type, full name,
 * module and member pointer. Builders and the mirroring of the engine's table both create types
 * through Declare, which keeps the indexes in step. Most lookups mirror engine types that have
 * appeared since the last call before they answer. Access to the shared state goes through one
 * recursive mutex, and records are not removed, so the pointers handed out stay valid after the
 * lock is released.
 */
#include "platform/reflection/Registry.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/engine/DataAsset.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeRecord.h"

namespace Reflection {

using VornEngine::InvalidOperationException;

namespace {

// The type pointers are not owned here; State::types owns the records. Their order is the order of
// declaration, which TypesOf passes on.
struct ModuleRecord {
  std::string name;
  std::vector<const TypeInfo*> types;
};

struct KeyHash {
  // The pointer type takes part because the bytes alone are ambiguous: the first fields of two
  // classes can both be stored as offset zero.
  std::size_t operator()(const Registry::MemberKey& key) const {
    return key.pointerType.hash_code() ^ std::hash<std::string>()(key.bytes);
  }
};

// Registration runs on the main thread at start-up, but lookups may come from any thread, and a lookup can
// mirror an engine type registered late; recursive because mirroring declares types.
struct State {
  std::recursive_mutex mutex;
  // Each record has its own allocation, so its address stays fixed while the container grows; the
  // indexes below rely on that.
  std::deque<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::type_index, TypeInfo*> byType;
  // Also holds generic definitions, which have no C++ type of their own and so are absent from
  // byType.
  std::unordered_map<std::string, TypeInfo*> byName;
  std::vector<ModuleRecord> modules;
  std::unordered_map<Registry::MemberKey, const DataMemberInfo*, KeyHash> byPointer;
  std::unordered_map<Registry::MemberKey, const MethodInfo*, KeyHash> methodsByPointer;
  // Engine types already copied in; SyncEngineTypes compares its size with the engine table's.
  std::unordered_map<std::type_index, bool> mirrored;
};

State& TheState() {
  // Built on first use, so a registration made during static initialisation already finds it
  // ready.
  static State state;
  return state;
}

// Finds the module or appends it. The reference lasts only until another module is added, since
// the vector may then move its elements; use it at once.
ModuleRecord& ModuleNamed(State& state, std::string_view name) {
  for (ModuleRecord& m : state.modules)
    if (m.name == name) return m;
  state.modules.push_back({std::string(name), {}});
  return state.modules.back();
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Splits "name, module, Version=…" at the commas outside angle brackets (generic names carry commas).
std::vector<std::string_view> SplitQualified(std::string_view text) {
  std::vector<std::string_view> parts;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In "Map<A,B>, Core" the first comma is met at depth 1 and skipped, the second at depth 0,
    // which gives "Map<A,B>" and "Core".
    if (text[i] == '<') ++depth;
    if (text[i] == '>') --depth;
    if (text[i] == ',' && depth == 0) {
      parts.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  // Adding the rest unconditionally means the result has at least one part, even for empty text;
  // FindType reads parts[0] without a check.
  parts.push_back(Trim(text.substr(start)));
  return parts;
}

// Turns the table's facts into attribute records. A fact at its default (priority 0, not
// single-instance, no required components) leaves no attribute behind.
void AddEngineAttributes(TypeInfo& type, const VornEngine::EngineTypeInfo& info) {
  if (info.executionPriority != 0)
    TypeRecord::AddAttribute(type, std::make_shared<ExecutionOrderAttribute>(info.executionPriority));
  if (info.singleInstance) TypeRecord::AddAttribute(type, std::make_shared<SingleInstanceAttribute>());
  if (!info.requiredComponents.empty())
    TypeRecord::AddAttribute(type, std::make_shared<RequiredComponentsAttribute>(info.requiredComponents));
}

// Message handlers are public parameterless void methods, invocable by name.
void AddMessageMethods(TypeInfo& type, const VornEngine::EngineTypeInfo& info) {
  MemberOptions options;
  options.invocable = true;
  for (const auto& message : info.messages) {
    const auto& name = message.first;
    const auto handler = message.second;  // a named copy: lambdas cannot capture structured bindings everywhere
    MethodInfo::Call call = [handler](const Value& target, std::span<const Value>) {
      handler(*target.EngineObject());
      return Value();
    };
    // Unlike the call above, which uses its target immediately, the delegate runs later and
    // therefore carries its own Ref to the object.
    MethodInfo::Binder binder = [handler](const Value& target) {
      VornEngine::Ref<VornEngine::Object> object(target.EngineObject());
      return VornEngine::Delegate<void()>::FromLambda([handler, object] { handler(*object); });
    };
    TypeRecord::AddMember(type, std::make_unique<MethodInfo>(name, type, typeid(void), std::vector<std::type_index>{},
                                                             false, options, std::move(call), std::move(binder),
                                                             false));
  }
}

// Copies one engine-table entry into the registry: declaration first, then base, flags, factory,
// attributes and message methods. The caller holds the lock.
void Mirror(State& state, const VornEngine::EngineTypeInfo& info) {
  const std::string shortName = info.ShortName();
  // Cuts the short name and the dot before it: "VornEngine.Transform" has 20 characters and
  // "Transform" 9, so the first 10 remain, "VornEngine". A full name no longer than the short one
  // has no namespace.
  const std::string ns =
      info.fullName.size() > shortName.size() ? info.fullName.substr(0, info.fullName.size() - shortName.size() - 1) : "";
  bool created = false;
  TypeInfo& type = Registry::Declare(info.type, ns, shortName, info.moduleName, TypeKind::Class, Storage::Engine, created);
  // at() throws if the base is not registered yet, so the engine's table has to list a base before
  // the types derived from it.
  if (info.base) TypeRecord::SetBase(type, *state.byType.at(info.base->type), nullptr);
  TypeRecord::SetAbstract(type, !info.factory);
  TypeRecord::SetEngine(type, info);
  // Only data assets that can be created get a registry factory; other engine classes are left
  // without one here.
  if (info.isDataAsset && info.factory) {
    const std::type_index cppType = info.type;
    TypeRecord::SetFactory(type, [cppType] { return Value(VornEngine::DataAsset::Create(cppType)); });
  }
  AddEngineAttributes(type, info);
  AddMessageMethods(type, info);
  // Marked last: a type whose mirroring threw is not counted as done, and the next sync takes it
  // up again.
  state.mirrored[info.type] = true;
}

}  // namespace

// ---- Registration ----

ModuleBuilder Registry::Module(std::string name) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  ModuleNamed(state, name);
  return ModuleBuilder(std::move(name));
}

// Looks for the C++ type first and the full name second, so a repeated registration with equal
// facts gets the existing record and a conflicting one throws before anything is stored.
TypeInfo& Registry::Declare(std::type_index cppType, std::string_view ns, std::string_view name, std::string module,
                            TypeKind kind, Storage storage, bool& created) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  const std::string fullName = ns.empty() ? std::string(name) : std::string(ns) + "." + std::string(name);
  created = false;
  // typeid(void) stands for "no C++ type" and is shared by all generic definitions, so it must not
  // be used as a key.
  if (cppType != typeid(void)) {
    if (auto it = state.byType.find(cppType); it != state.byType.end()) {
      TypeInfo& existing = *it->second;
      if (existing.FullName() != fullName || existing.Module() != module || existing.Kind() != kind ||
          existing.HeldAs() != storage) {
        throw InvalidOperationException("The type '" + existing.FullName() + "' is already registered with other facts.");
      }
      return existing;
    }
  }
  if (auto it = state.byName.find(fullName); it != state.byName.end()) {
    // A generic definition has no C++ type: its name is its identity.
    if (cppType == typeid(void) && it->second->CppType() == typeid(void) && it->second->Module() == module)
      return *it->second;
    // A real C++ type that reaches this point is new, so an equal name belongs to some other type.
    // Full names are unique across all modules, not just within one.
    throw InvalidOperationException("Another type is already registered as '" + fullName + "'.");
  }
  auto type = std::unique_ptr<TypeInfo>(new TypeInfo());
  type->m_name = std::string(name);
  type->m_namespace = std::string(ns);
  type->m_fullName = fullName;
  type->m_module = std::move(module);
  type->m_cppType = cppType;
  type->m_kind = kind;
  type->m_storage = storage;
  TypeInfo& stored = *state.types.emplace_back(std::move(type));
  if (cppType != typeid(void)) state.byType.emplace(cppType, &stored);
  state.byName.emplace(fullName, &stored);
  // Reads the name from the record because the parameter was moved from above.
  ModuleNamed(state, stored.m_module).types.push_back(&stored);
  created = true;
  return stored;
}

// emplace keeps the first entry: registering the same pointer again leaves it tied to the earlier
// member. RememberMethodPointer does the same.
void Registry::RememberPointer(MemberKey key, const DataMemberInfo& member) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.byPointer.emplace(std::move(key), &member);
}

void Registry::RememberMethodPointer(MemberKey key, const MethodInfo& method) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  state.methodsByPointer.emplace(std::move(key), &method);
}

void Registry::SyncEngineTypes() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  const auto all = VornEngine::EngineTypeTable::All();
  // Equal counts mean that nothing is new, which keeps the call cheap enough to make on nearly
  // every lookup.
  if (state.mirrored.size() == all.size()) return;
  for (const VornEngine::EngineTypeInfo* info : all)
    if (!state.mirrored.count(info->type)) Mirror(state, *info);
}

// ---- Lookup ----

const TypeInfo* Registry::Find(std::type_index type) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // The index is tried before any syncing; only a miss pays for a look at the engine's table,
  // after which the search is repeated.
  if (auto it = state.byType.find(type); it != state.byType.end()) return it->second;
  SyncEngineTypes();
  auto it = state.byType.find(type);
  return it == state.byType.end() ? nullptr : it->second;
}

const TypeInfo* Registry::FindTypeByFullName(std::string_view fullName) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  SyncEngineTypes();
  auto it = state.byName.find(std::string(fullName));
  return it == state.byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::FindType(std::string_view qualifiedName) {
  const std::vector<std::string_view> parts = SplitQualified(qualifiedName);
  const TypeInfo* type = FindTypeByFullName(parts[0]);
  if (!type || parts.size() == 1) return type;
  // A wrong module gives null without searching further, since no second type can have the same
  // full name. Parts after the module are not read.
  return type->Module() == parts[1] ? type : nullptr;
}

const TypeInfo* Registry::FindConstructedType(const TypeInfo& definition,
                                               std::span<const TypeInfo* const> arguments) {
  if (!definition.IsGenericTypeDefinition()) return nullptr;
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  for (const auto& type : state.types) {
    if (type->GenericDefinition() != &definition) continue;
    const std::vector<const TypeInfo*>& own = type->GenericArguments();
    // The four-iterator form also compares the lengths, so a shorter or longer argument list does
    // not match. Comparing pointers is enough because each registered type has one record.
    if (std::equal(own.begin(), own.end(), arguments.begin(), arguments.end())) return type.get();
  }
  return nullptr;
}

// typeid on the reference reads the dynamic type; a class that is not registered itself is not
// replaced by its base.
const TypeInfo& Registry::TypeOfObject(const VornEngine::Object& object) { return TypeOf(typeid(object)); }

const DataMemberInfo& Registry::MemberByKey(const MemberKey& key) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  if (auto it = state.byPointer.find(key); it != state.byPointer.end()) return *it->second;
  throw VornEngine::ArgumentException("Expression is not a member access", "expression");
}

const MethodInfo& Registry::MethodByKey(const MemberKey& key) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  if (auto it = state.methodsByPointer.find(key); it != state.methodsByPointer.end()) return *it->second;
  throw VornEngine::ArgumentException("Expression is not a method call", "expression");
}

// ---- Discovery ----

std::vector<std::string> Registry::Modules() {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  // Mirroring can add modules, so it has to come before the names are copied.
  SyncEngineTypes();
  std::vector<std::string> names;
  for (const ModuleRecord& m : state.modules) names.push_back(m.name);
  return names;
}

std::vector<const TypeInfo*> Registry::TypesOf(std::string_view module) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  SyncEngineTypes();
  for (const ModuleRecord& m : state.modules)
    if (m.name == module) return m.types;
  return {};
}

std::vector<const TypeInfo*> Registry::AllTypesAssignableTo(const TypeInfo& type) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  SyncEngineTypes();
  std::vector<const TypeInfo*> found;
  for (const ModuleRecord& m : state.modules)
    for (const TypeInfo* t : m.types)
      if (t->IsClass() && !t->IsAbstract() && !t->IsGenericTypeDefinition() && type.IsAssignableFrom(*t))
        found.push_back(t);
  return found;
}

// ---- TypeOf ----

const TypeInfo* FindTypeOf(std::type_index type) { return Registry::Find(type); }

const TypeInfo& TypeOf(std::type_index type) {
  if (const TypeInfo* info = Registry::Find(type)) return *info;
  throw InvalidOperationException("The type '" + VornEngine::DemangledName(type) + "' is not registered.");
}

}  // namespace Reflection

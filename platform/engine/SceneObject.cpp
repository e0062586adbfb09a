/*
 * Builds scene objects, manages their components, passes messages to them and finds them by name
 * or tag. Create and CreateTemplate hand a new object to the current engine's ObjectWorld and
 * attach a transform before anything else, so the transform sits at index 0 of both component
 * lists. AddComponent settles transform types apart from the rest, adds missing companions, then
 * lets Attach record the component before the world is asked to start it. Work on a whole tree
 * goes through VisitSubtree, which follows the transforms' child lists.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Tags.h"
#include "platform/engine/Transform.h"

namespace VornEngine {

// Most objects carry a few components: room for them up front saves regrowing both lists one by one.
constexpr std::size_t kTypicalComponents = 4;

SceneObject::SceneObject(std::string name, bool isTemplate) : m_isTemplate(isTemplate) {
  SetName(std::move(name));
  m_components.reserve(kTypicalComponents);
  m_owned.reserve(kTypicalComponents);
}

SceneObject::~SceneObject() = default;

// ---- Creation ----

SceneObject* SceneObject::Create(std::string name) {
  Engine& engine = Engine::Current();
  SceneObject* object = engine.World().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), false)));
  object->Attach(std::make_unique<VornEngine::Transform>(), EngineTypeTable::Get(typeid(VornEngine::Transform)));
  object->m_sceneHandle = engine.Scenes().ActiveHandle();
  engine.Scenes().Find(object->m_sceneHandle)->roots.push_back(object->m_transform);
  // Comes last: the object begins with m_activeInHierarchy false, and its transform, scene handle
  // and root entry must be in place before its activity is worked out.
  engine.World().RefreshActivity(*object);
  return object;
}

SceneObject* SceneObject::CreateTemplate(std::string name) {
  Engine& engine = Engine::Current();
  SceneObject* object = engine.World().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true)));
  object->Attach(std::make_unique<VornEngine::Transform>(), EngineTypeTable::Get(typeid(VornEngine::Transform)));
  // A template gets no scene handle, no root entry and no activity refresh, so it is left inactive
  // in the hierarchy and Find and FindWithTag pass it over.
  engine.World().TemplateRoots().push_back(object);
  return object;
}

// Sets the owner and type before the world hears of the component. Both lists grow together, so an
// index means the same component in each; ReplaceTransform relies on that. Starting the component
// is left to the caller.
Component* SceneObject::Attach(std::unique_ptr<Component> component, const EngineTypeInfo& type) {
  Component* raw = component.get();
  raw->m_sceneObject = this;
  raw->m_type = &type;
  if (!m_transform) {
    if (auto* transform = dynamic_cast<VornEngine::Transform*>(raw)) m_transform = transform;
  }
  m_owned.push_back(std::move(component));
  m_components.push_back(raw);
  Engine::Current().World().ComponentAdded(*raw);
  return raw;
}

// ---- State ----

void SceneObject::SetActive(bool active) {
  // Only the object's own flag is compared; the refresh then brings the hierarchy state in line
  // with it.
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  Engine::Current().World().RefreshActivity(*this);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("A layer is a number from 0 to 31.", "layer");
  m_layer = layer;
}

void SceneObject::SetTag(const std::string& tag) {
  if (!Tags::IsRegistered(tag)) throw ArgumentException("The tag '" + tag + "' is not defined.", "tag");
  m_tag = tag;
}

// Inside the class, Scene names this method, so the type needs its namespace.
Scene SceneObject::Scene() const { return VornEngine::Scene(m_sceneHandle); }

SceneObject* SceneObject::ParentObject() const {
  VornEngine::Transform* parent = m_transform ? m_transform->Parent() : nullptr;
  return parent ? parent->SceneObject() : nullptr;
}

void SceneObject::VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
  // An explicit stack: deep trees must not exhaust the call stack.
  std::vector<const SceneObject*> stack{this};
  while (!stack.empty()) {
    const SceneObject* object = stack.back();
    stack.pop_back();
    // Skipping an inactive object also skips its descendants, because its children are never
    // pushed.
    if (!includeInactive && !object->m_activeInHierarchy) continue;
    if (!visit(*object)) return;
    const auto& children = object->m_transform->m_children;
    // Children are pushed last to first so that the first is popped first: for children A and B,
    // the stack takes B then A, and all of A's subtree is visited before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->SceneObject());
  }
}

// ---- Components ----

Component* SceneObject::AddComponent(std::type_index type) {
  const EngineTypeInfo& info = EngineTypeTable::Get(type);
  if (!info.isComponent) throw InvalidOperationException("'" + info.fullName + "' is not a component type.");
  const EngineTypeInfo& transformType = m_transform->TypeInfo();
  if (info.DerivesFrom(EngineTypeTable::Get(typeid(VornEngine::Transform)))) {
    // The present transform already satisfies a request for its own type or a base of it, so
    // nothing is added.
    if (transformType.DerivesFrom(info)) return m_transform;
    // Only a plain transform may be swapped; once a derived one is in place, a different derived
    // kind is refused below.
    if (&transformType == &EngineTypeTable::Get(typeid(VornEngine::Transform))) {
      ReplaceTransform(info);
      return m_transform;
    }
    Debug::LogWarning("'" + Name() + "' already has a transform of another kind; '" + info.fullName + "' was not added.");
    return nullptr;
  }
  if (!info.factory) throw InvalidOperationException("'" + info.fullName + "' is abstract and cannot be added.");
  // GetComponent matches derived types too, so a component derived from this type also counts as
  // the one allowed.
  if (info.singleInstance && GetComponent(type)) {
    Debug::LogWarning("'" + Name() + "' already has a '" + info.fullName + "', and only one is allowed.");
    return nullptr;
  }
  // Requirements are gathered from the type and its bases. The recursive call brings in a
  // companion's own companions first, so they are attached before this component starts.
  for (const EngineTypeInfo* t = &info; t; t = t->base) {
    for (std::type_index required : t->requiredComponents) {
      if (!GetComponent(required)) AddComponent(required);
    }
  }
  Component* component = Attach(std::unique_ptr<Component>(static_cast<Component*>(info.factory().release())), info);
  Engine::Current().World().StartIfActive(*component);
  return component;
}

Component* SceneObject::GetComponent(std::type_index type) const {
  // Find is used here instead of Get so that a type absent from the table gives null.
  const EngineTypeInfo* wanted = EngineTypeTable::Find(type);
  if (!wanted) return nullptr;
  for (Component* c : m_components) {
    if (c->TypeInfo().DerivesFrom(*wanted)) return c;
  }
  return nullptr;
}

// Puts a transform of the derived type in the old one's place, keeping its local placement,
// parent, children and sibling position. Pointers to the old transform held elsewhere are not
// updated.
void SceneObject::ReplaceTransform(const EngineTypeInfo& type) {
  VornEngine::Transform* old = m_transform;
  auto* replacement = static_cast<VornEngine::Transform*>(type.factory().release());
  replacement->m_sceneObject = this;
  replacement->m_type = &type;
  replacement->m_localPosition = old->m_localPosition;
  replacement->m_localRotation = old->m_localRotation;
  replacement->m_localScale = old->m_localScale;
  replacement->m_parent = old->m_parent;
  replacement->m_children = std::move(old->m_children);
  // Each child still points at the old transform, which is about to be retired.
  for (VornEngine::Transform* child : replacement->m_children) child->m_parent = replacement;
  VornEngine::Transform::NotePlacementChange();
  // The old transform keeps its parent pointer, so it can still find its sibling list. Replacing
  // the entry in place keeps the order: an object third among its siblings stays third.
  std::vector<VornEngine::Transform*>& siblings = old->Siblings();
  std::replace(siblings.begin(), siblings.end(), old, replacement);

  m_transform = replacement;
  m_components[0] = replacement;
  // Ownership of the old transform is taken out first; resetting the slot directly would delete it
  // before the world could retire it.
  std::unique_ptr<Component> oldOwned = std::move(m_owned[0]);
  m_owned[0].reset(replacement);
  ObjectWorld& world = Engine::Current().World();
  world.ComponentAdded(*replacement);
  world.Retire(std::move(oldOwned));
  world.StartIfActive(*replacement);
}

// ---- Messages ----

void SceneObject::DeliverMessage(const std::string& name) {
  // Iterates over a copy, because a handler may add components and so reallocate m_components.
  // Components added during delivery do not get this message.
  for (Component* c : std::vector<Component*>(m_components)) {
    if (!c->IsAlive()) continue;
    if (const auto* handler = c->TypeInfo().FindMessage(name)) (*handler)(*c);
  }
}

void SceneObject::DeliverMessageToSubtree(const std::string& name) {
  // Targets are collected before any handler runs, since handlers may change the tree. The Ref
  // lets the second loop skip objects that an earlier handler destroyed.
  std::vector<Ref<SceneObject>> targets;
  VisitSubtree(true, [&](const SceneObject& object) {
    targets.emplace_back(const_cast<SceneObject*>(&object));
    return true;
  });
  for (const Ref<SceneObject>& target : targets) {
    if (SceneObject* object = target.Get()) object->DeliverMessage(name);
  }
}

// ---- Lookups ----

SceneObject* SceneObject::Find(const std::string& name) {
  SceneObject* found = nullptr;
  // The callback returns false at the first match to end the search; with no match the result is
  // null.
  Engine::Current().World().ForEachSceneObject([&](SceneObject& object) {
    if (object.m_activeInHierarchy && object.Name() == name) found = &object;
    return found == nullptr;
  });
  return found;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
  // An undefined tag throws, which keeps a misspelt tag apart from a tag that no active object
  // carries.
  if (!Tags::IsRegistered(tag)) throw ArgumentException("The tag '" + tag + "' is not defined.", "tag");
  SceneObject* found = nullptr;
  Engine::Current().World().ForEachSceneObject([&](SceneObject& object) {
    if (object.m_activeInHierarchy && object.m_tag == tag) found = &object;
    return found == nullptr;
  });
  return found;
}

}  // namespace VornEngine

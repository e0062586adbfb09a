// The hand-written steps of the particle-system record: one module record per live module, read from it and, when
// present, written back into it (a module left out of a file keeps its settings), besides the generated time and
// seed.
#include "serializer/base/PersistentParticleSystem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/formats/Guid.h"
#include "serializer/base/ParticleModuleParts.h"

namespace Arbelt::QvSL {

using VornEngine::ParticleSystem;

namespace {

// The module records, in tag order.
template <class R>
auto ModuleRecords(R& record) {
  // The tuple holds references, so assigning through it changes the record itself. Records and
  // live modules are paired by position alone: a new module must take the same place here and in
  // ParticleModuleParts::LiveModules.
  return std::tie(record.m_collisionModule, record.m_colorBySpeedModule, record.m_colorOverLifetimeModule,
                  record.m_customDataModule, record.m_emissonModule, record.m_externalForcesModule,
                  record.m_forceOverlifeTimeModule, record.m_inheritVelocityModule, record.m_lightsModule,
                  record.m_limitVelocityOverLifetimeModule, record.m_mainModule, record.m_noiseModule,
                  record.m_rotationBySpeedModule, record.m_rotationOverlifetimeModule, record.m_shapeModule,
                  record.m_sizeBySpeedModule, record.m_sizeOverlifeTimeModule, record.m_subEmittersModule,
                  record.m_textureSheetAnimationModule, record.m_trialModule, record.m_triggerModule,
                  record.m_velocityOverLifetimeModule);
}

// f(record member, live module) for each module.
template <class R, class S, class F>
void EachModule(R& record, S& system, F f) {
  // Reading and writing both go through this one pairing, so a module cannot be read at one
  // position and written at another.
  auto records = ModuleRecords(record);
  auto modules = ParticleModuleParts::LiveModules(system);
  // The entries have different types, so an ordinary loop cannot visit them. The index sequence is
  // expanded into one call per record, made from left to right. A module tuple with fewer entries
  // would not compile.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(std::get<I>(records), std::get<I>(modules)), ...);
  }(std::make_index_sequence<std::tuple_size_v<decltype(records)>>{});
}

// Every object a system's modules refer to, null and destroyed ones included.
template <class Add>
void EachReference(const ParticleSystem& system, Add add) {
  // The references are passed on unfiltered, so `add` must accept null. A reference added to a
  // module belongs both here and in GetDepsImpl, which lists the saved identifiers.
  const auto& main = system.Main();
  add(main.customSimulationSpace.Get());
  const auto& shape = system.Shape();
  add(shape.mesh.Get());
  add(shape.meshRenderer.Get());
  add(shape.skinnedMeshRenderer.Get());
  add(shape.sprite.Get());
  add(shape.spriteRenderer.Get());
  add(shape.texture.Get());
  add(system.Lights().light.Get());
  // The loop runs to the number of plane slots and not of planes in use, so unfilled slots are
  // passed on too. The colliders below are walked the same way.
  for (int i = 0; i < system.Collision().MaxPlaneCount(); ++i) add(system.Collision().GetPlane(i));
  for (int i = 0; i < system.ExternalForces().InfluenceCount(); ++i) add(system.ExternalForces().GetInfluence(i));
  for (int i = 0; i < system.Trigger().MaxColliderCount(); ++i) add(system.Trigger().GetCollider(i));
  for (int i = 0; i < system.SubEmitters().SubEmittersCount(); ++i) add(system.SubEmitters().GetSubEmitterSystem(i));
  for (int i = 0; i < system.TextureSheetAnimation().SpriteCount(); ++i) {
    add(system.TextureSheetAnimation().GetSprite(i));
  }
}

}  // namespace

// Fills the base and generated members first, then builds a record for each live module, so after
// a read no module record is null.
template <class TID>
void PersistentParticleSystem<TID>::ReadFromImpl(const Reflection::Value& object) {
  PersistentComponent<TID>::ReadFromImpl(object);
  const ParticleSystem& system = PersistentSurrogateBase::Cast<ParticleSystem>(object);
  ReadMembers(system);
  EachModule(*this, system, [](auto& record, const auto& module) {
    // The record type is taken from the shared pointer itself, so one lambda serves all modules. A
    // new object replaces the old one, and anyone still sharing the old record does not see it
    // change.
    record = std::make_shared<typename std::remove_reference_t<decltype(record)>::element_type>();
    record->SetFrom(module);
  });
}

// Writes the base component, then the generated members, then the modules that have a record.
template <class TID>
Reflection::Value PersistentParticleSystem<TID>::WriteToImpl(const Reflection::Value& object) {
  Reflection::Value written = PersistentComponent<TID>::WriteToImpl(object);
  ParticleSystem& system = PersistentSurrogateBase::Cast<ParticleSystem>(object);
  WriteMembers(system);
  // A module with references passes the live one in, so that an identifier of no live object keeps its reference.
  EachModule(*this, system, [](auto& record, auto& module) {
    if (!record) return;
    // The test is made at compile time for each record type. It sits in a generic lambda so that
    // the branch not taken is never compiled, which would fail for a record lacking that form of
    // ToValue.
    if constexpr (requires { record->ToValue(module); }) {
      module = record->ToValue(module);
    } else {
      module = record->ToValue();
    }
  });
  return written;
}

// Collects the identifiers held in the module records. Any of these may be null when a file left
// the module out, so each is tested before its fields are read.
template <class TID>
void PersistentParticleSystem<TID>::GetDepsImpl(GetDepsContext<TID>& context) {
  PersistentComponent<TID>::GetDepsImpl(context);
  GetDepsMembers(context);
  if (const auto& main = m_mainModule) this->AddDep(main->customSimulationSpace, context);
  if (const auto& shape = m_shapeModule) {
    // The braces copy the six identifiers into a temporary list that lasts for the whole loop, so
    // all six fields must be of type TID.
    for (const TID& id : {shape->mesh, shape->meshRenderer, shape->skinnedMeshRenderer, shape->sprite,
                          shape->spriteRenderer, shape->texture}) {
      this->AddDep(id, context);
    }
  }
  if (m_lightsModule) this->AddDep(m_lightsModule->light, context);
  // Here and in the lines below the member holds several identifiers and is handed over whole.
  if (m_collisionModule) this->AddDep(m_collisionModule->m_planes, context);
  if (m_externalForcesModule) this->AddDep(m_externalForcesModule->m_influences, context);
  if (m_triggerModule) this->AddDep(m_triggerModule->m_colliders, context);
  if (m_subEmittersModule) this->AddDep(m_subEmittersModule->m_subSystems, context);
  if (m_textureSheetAnimationModule) this->AddDep(m_textureSheetAnimationModule->m_sprites, context);
}

// Works on the live system, whose modules are always there, so unlike GetDepsImpl it needs no test
// for a missing module.
template <class TID>
void PersistentParticleSystem<TID>::GetDepsFromImpl(const Reflection::Value& object, GetDepsFromContext& context) {
  PersistentComponent<TID>::GetDepsFromImpl(object, context);
  const ParticleSystem& system = PersistentSurrogateBase::Cast<ParticleSystem>(object);
  GetDepsFromMembers(system, context);
  // The context is captured by reference, which is enough because EachReference calls the lambda
  // before it returns and does not keep it.
  EachReference(system, [&context](VornEngine::Object* referenced) {
    PersistentSurrogate<TID>::AddDep(referenced, context);
  });
}

// The two instantiations emit the member code for both identifier types, since the definitions are
// visible only in this source file.
template class PersistentParticleSystem<std::int64_t>;
template class PersistentParticleSystem<Formats::Guid>;

}  // namespace Arbelt::QvSL

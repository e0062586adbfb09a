/*
 * Drives the connection life cycle around the Connect and Disconnect that subclasses supply, and
 * gives them helpers to build end points. Creation and destruction go through the logged variants,
 * while a direct Initialize lets exceptions out. The connected flag is changed before either hook
 * runs, so it stays right when a hook throws. The helpers parse a reference into type and member,
 * find the object by type and pair it with the adapter.
 */
#include "platform/binding/MemberBinding.h"

#include <fmt/format.h>

#include "platform/binding/Adapters.h"
#include "platform/binding/FindViewModel.h"
#include "platform/binding/Reference.h"
#include "platform/binding/Template.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"

namespace Binding {

void MemberBinding::Initialize() {
  if (m_connected) {
    // Cleared first, so a Disconnect that throws is not run a second time on destruction. The
    // exception then also skips the Connect below.
    m_connected = false;
    Disconnect();
  }
  // Connected from here on, so that a Connect that throws midway is still undone later.
  m_connected = true;
  Connect();
}

void MemberBinding::OnCreate() {
  // With a Template above, connecting now could fail, since its view model may not have been
  // handed over yet.
  if (!HasTemplateAbove(*this)) InitializeLogged();
}

void MemberBinding::OnDestroy() {
  if (m_connected) DisconnectLogged();
}

void MemberBinding::InitializeLogged() {
  // After a caught failure the binding still counts as connected, so destruction cleans up
  // whatever part of Connect was done.
  try {
    Initialize();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

void MemberBinding::DisconnectLogged() {
  if (!m_connected) return;
  // Cleared before the call for the same reason as in Initialize: one attempt only, whether or not
  // it succeeds.
  m_connected = false;
  try {
    Disconnect();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

void MemberBinding::LogFailure(const std::exception& failure) const {
  VornEngine::Debug::LogError(fmt::format("{0} (binding on \"{1}\")", failure.what(), Name()));
}

std::pair<Reflection::Value, std::string> MemberBinding::ResolveViewModel(std::string_view reference) const {
  Reference parsed = Reference::Parse(reference);
  return {FindViewModel(*this, parsed.TypeName), std::move(parsed.MemberName)};
}

std::pair<VornEngine::Component&, std::string> MemberBinding::ResolveView(std::string_view reference) const {
  Reference parsed = Reference::Parse(reference);
  return {FindView(*this, parsed.TypeName), std::move(parsed.MemberName)};
}

PropertyEndPoint MemberBinding::MakeViewModelEndPoint(std::string_view reference, std::string_view adapterTypeName,
                                                      VornEngine::Ref<AdapterOptions> adapterOptions) const {
  // The view model is looked up anew on each call, so a reconnect picks up one that has been
  // replaced since.
  auto [viewModel, member] = ResolveViewModel(reference);
  return PropertyEndPoint(std::move(viewModel), std::move(member), MakeAdapter(adapterTypeName),
                          std::move(adapterOptions), EndPointKind::ViewModel, this);
}

PropertyEndPoint MemberBinding::MakeViewEndPoint(std::string_view reference, std::string_view adapterTypeName,
                                                 VornEngine::Ref<AdapterOptions> adapterOptions,
                                                 const VornEngine::Object* context) const {
  auto [view, member] = ResolveView(reference);
  // The view is wrapped by address, and the caller picks the context object; the view-model
  // variant passes the binding itself.
  return PropertyEndPoint(Reflection::Value(&view), std::move(member), MakeAdapter(adapterTypeName),
                          std::move(adapterOptions), EndPointKind::View, context);
}

std::shared_ptr<const IAdapter> MemberBinding::MakeAdapter(std::string_view typeName) {
  return Adapters::Create(typeName);
}

}  // namespace Binding

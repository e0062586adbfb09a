#pragma once
// The base of every binding component: a connection between a view and a view model made by Connect and undone by
// Disconnect. A binding connects itself when its object is created (unless a Template above it will hand it a view
// model), and disconnects when destroyed; a failure of these automatic steps is logged and the frame goes on. A
// direct Initialize lets the BindingException reach the caller.

#include <string>
#include <string_view>
#include <utility>

#include "platform/binding/IAdapter.h"
#include "platform/binding/PropertyEndPoint.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Binding {

class MemberBinding : public VornEngine::ScriptBehaviour {
 public:
  // Disconnects when connected, then connects.
  void Initialize();
  // From the start of a Connect (also one that threw midway) until the next Disconnect.
  bool IsConnected() const { return m_connected; }

 protected:
  MemberBinding() = default;
  // A copy takes the configuration over (the subclasses' fields), never the connection.
  MemberBinding& operator=(const MemberBinding& other) {
    ScriptBehaviour::operator=(other);
    return *this;
  }

  // Connect may throw midway, so Disconnect must accept a half-made connection.
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;

  void OnCreate() override;
  void OnDestroy() override;

  // ---- Services ----
  // The view model named by the reference's type, and the member name.
  std::pair<Reflection::Value, std::string> ResolveViewModel(std::string_view reference) const;
  // The component on this binding's object named by the reference's type, and the member name.
  std::pair<VornEngine::Component&, std::string> ResolveView(std::string_view reference) const;
  PropertyEndPoint MakeViewModelEndPoint(std::string_view reference, std::string_view adapterTypeName,
                                         VornEngine::Ref<AdapterOptions> adapterOptions) const;
  PropertyEndPoint MakeViewEndPoint(std::string_view reference, std::string_view adapterTypeName,
                                    VornEngine::Ref<AdapterOptions> adapterOptions,
                                    const VornEngine::Object* context) const;
  static std::shared_ptr<const IAdapter> MakeAdapter(std::string_view typeName);

 private:
  friend class Template;
  // The automatic steps: a failure is logged with the binding's object name.
  void InitializeLogged();
  void DisconnectLogged();
  void LogFailure(const std::exception& failure) const;

  bool m_connected = false;
};

}  // namespace Binding

/*
 * Links the object's active flag to a view-model property. Connect builds a view end point on this
 * binding's own "IsActive", ConnectView pairs it with the view-model end point, and Disconnect
 * disposes of the sync.
 */
#include "ui_controls/SetIsActiveBinding.h"

#include "platform/engine/SceneObject.h"

namespace Arbelt::UIControls {

// Copies the settings but not m_sync, so assigning does not move this binding's existing
// connection to the new property.
SetIsActiveBinding& SetIsActiveBinding::operator=(const SetIsActiveBinding& other) {
  MemberBinding::operator=(other);
  ViewAdapterTypeName = other.ViewAdapterTypeName;
  ViewAdapterOptions = other.ViewAdapterOptions;
  ViewModelPropertyName = other.ViewModelPropertyName;
  return *this;
}

bool SetIsActiveBinding::IsActive() const { return SceneObject()->ActiveSelf(); }
void SetIsActiveBinding::SetIsActive(bool value) { SceneObject()->SetActive(value); }

void SetIsActiveBinding::Connect() {
  ConnectView(::Binding::PropertyEndPoint(Reflection::Value(this), "IsActive", MakeAdapter(ViewAdapterTypeName),
                                          ViewAdapterOptions, ::Binding::EndPointKind::View, this));
}

void SetIsActiveBinding::ConnectView(::Binding::PropertyEndPoint view) {
  m_sync.Start(MakeViewModelEndPoint(ViewModelPropertyName, "", nullptr), std::move(view));
  // Needs the end points given to Start. Without it the object would keep its current state until
  // the first change notice.
  m_sync.SyncFromViewModel();
}

}  // namespace Arbelt::UIControls

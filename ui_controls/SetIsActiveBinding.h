#pragma once
// Shows or hides its own object from a boolean view-model property, synchronised at connection and on every
// change notice. Its "IsActive" is also readable (whether the object is active), since end points read what they
// write.

#include <string>

#include "platform/binding/AdapterOptions.h"
#include "platform/binding/MemberBinding.h"
#include "ui_controls/ViewModelSync.h"

namespace Arbelt::UIControls {

class SetIsActiveBinding : public ::Binding::MemberBinding {
 public:
  SetIsActiveBinding& operator=(const SetIsActiveBinding& other);

  std::string ViewAdapterTypeName;
  VornEngine::Ref<::Binding::AdapterOptions> ViewAdapterOptions;
  // "<view-model type>.<property>".
  std::string ViewModelPropertyName;

  bool IsActive() const;
  void SetIsActive(bool value);

 protected:
  void Connect() override;
  void Disconnect() override { m_sync.Dispose(); }
  // Follows the view-model property into the view end point, now and on every change.
  void ConnectView(::Binding::PropertyEndPoint view);

 private:
  ViewModelSync m_sync;
};

}  // namespace Arbelt::UIControls

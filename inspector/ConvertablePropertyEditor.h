#pragma once
// A typed property editor for lengths: with its own ConvertUnits set and the editor settings on the imperial
// system, metres are shown as feet and typed feet are stored as metres. The stored value is always in metres.

#include "core/IOC.h"
#include "core/InterfaceRef.h"
#include "core/UnitsConverter.h"
#include "editor_shell/ISettingsComponent.h"
#include "inspector/PropertyEditorOf.h"

namespace Arbelt::DaRevadi {

template <class T>
class ConvertablePropertyEditor : public PropertyEditorOf<T> {
 public:
  float FromMeters(float value) const { return IsImperial() ? QvCommon::UnitsConverter::MetersToFeet(value) : value; }
  float ToMeters(float value) const { return IsImperial() ? QvCommon::UnitsConverter::FeetToMeters(value) : value; }

 protected:
  void AwakeOverride() override {
    m_settings = QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(
        QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>());
  }

 private:
  bool IsImperial() const {
    const QvCommon::ISettingsComponent* settings = m_settings.Get();
    return this->ConvertUnits() && settings &&
           settings->SystemOfMeasurement() == QvCommon::SystemOfMeasurement::Imperial;
  }

  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settings;
};

}  // namespace Arbelt::DaRevadi

#pragma once
// The hierarchy window's view: the colours of active and inactive objects' rows (the options of the row text's
// bool-to-colour binding) and the window's shortcuts, run every frame; and the adapter that reads the tree's
// sequences as exposed objects.

#include <memory>
#include <utility>

#include "platform/binding/BoolToColorAdapterOptions.h"
#include "platform/binding/IAdapter.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "view_models/CheckedSequence.h"
#include "view_models/HierarchicalDataView.h"

namespace Arbelt::DaRevadi::Views {

class HierarchyView : public HierarchicalDataView {
 public:
  VornEngine::Ref<::Binding::BoolToColorAdapterOptions> m_activeSelfToColorOptions;

  // White without options, as the adapter shows.
  VornEngine::Color EnabledItemColor() const;
  void SetEnabledItemColor(const VornEngine::Color& value);
  VornEngine::Color DisabledItemColor() const;
  void SetDisabledItemColor(const VornEngine::Color& value);

 protected:
  void OnUpdate() override;
};

}  // namespace Arbelt::DaRevadi::Views

namespace Arbelt::DaRevadi::Binding::Adapters {

struct ExposeToEditorCheck {
  static bool Accepts(const Reflection::Value& item);
  static constexpr const char* kName = "an ExposeToEditor";
};
using ExposeToEditorSequence = CheckedSequence<ExposeToEditorCheck>;

// Null stays null; a value that is no sequence throws InvalidCastException; else the same items, cast when read so
// that a long list is not walked up front.
class IEnumerableToIEnumerableOfExposeToEditorAdapter final : public ::Binding::IAdapter {
 public:
  Reflection::Value Convert(const Reflection::Value& value, const ::Binding::AdapterOptions* options) const override;
};

}  // namespace Arbelt::DaRevadi::Binding::Adapters

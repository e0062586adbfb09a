/*
 * Describes the editor core's input, pointer, undo-input and feedback components to the type
 * registry. The interfaces go in first, then the components, each with its base class and, for
 * some, the fields to be known by name. RegisterCoreTypes calls this after the engine and UI
 * layers, whose classes serve as bases here. The entries share one module and one namespace
 * string.
 */
#include "core/RegisterCoreInteractionTypes.h"

#include "core/ConfirmDialog.h"
#include "core/IInput.h"
#include "core/IQvEInputModule.h"
#include "core/ITouchInput.h"
#include "core/IUIRaycaster.h"
#include "core/InputLowForRDP.h"
#include "core/Pointer.h"
#include "core/QvEBaseInput.h"
#include "core/QvEStandaloneInputModule.h"
#include "core/QvEUIRaycaster.h"
#include "core/RuntimeUndoInput.h"
#include "core/SaveIndicator.h"
#include "core/Tapwell.h"
#include "core/TapwellCamera.h"
#include "core/Toast.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/StandaloneInputModule.h"

namespace Arbelt::QvCommon {

void RegisterCoreInteractionTypes() {
  // Passed with a separately written type name in the calls below, so renaming a C++ class does
  // not change its registered name.
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module("Arbelt.QvCommon");

  // An interface is entered by name alone, with no base class and no fields.
  module.Interface<IInput>(kNamespace, "IInput");
  module.Interface<ITouchInput>(kNamespace, "ITouchInput");
  module.Interface<IUIRaycaster>(kNamespace, "IUIRaycaster");
  module.Interface<IQvEInputModule>(kNamespace, "IQvEInputModule");

  // The snapshot is rebuilt before the components that read it in the same frame.
  module.Component<Tapwell, VornEngine::ScriptBehaviour>(kNamespace, "Tapwell", {.executionPriority = -1000})
      .Field("maxTimeBetweenClicks", &Tapwell::maxTimeBetweenClicks)
      .Field("m_Raycaster", &Tapwell::m_Raycaster)
      .Field("uiTapwellButton", &Tapwell::uiTapwellButton);
  // No execution priority is given for this component or those after it, so they are left at the
  // default, unlike Tapwell above.
  module.Component<TapwellCamera, VornEngine::ScriptBehaviour>(kNamespace, "TapwellCamera");
  module.Component<InputLowForRDP, VornEngine::ScriptBehaviour>(kNamespace, "InputLowForRDP");
  // The base given here is the UI input module, matching the C++ class, where most of the others
  // name ScriptBehaviour. UseMouse is its one public data member; the private update event is left
  // out.
  module.Component<QvEStandaloneInputModule, VornEngine::UI::StandaloneInputModule>(kNamespace,
                                                                                   "QvEStandaloneInputModule")
      .Field("UseMouse", &QvEStandaloneInputModule::UseMouse);
  // A field's quoted name is what Reflection::FieldInfo searches by, so renaming the member means
  // changing the string as well as the member pointer.
  module.Component<Pointer, VornEngine::ScriptBehaviour>(kNamespace, "Pointer")
      .Field("m_clampToCameraPixelRect", &Pointer::m_clampToCameraPixelRect);
  module.Component<QvEUIRaycaster, VornEngine::ScriptBehaviour>(kNamespace, "QvEUIRaycaster");
  module.Component<QvEBaseInput, VornEngine::ScriptBehaviour>(kNamespace, "QvEBaseInput");
  module.Component<RuntimeUndoInput, VornEngine::ScriptBehaviour>(kNamespace, "RuntimeUndoInput");
  // The scene references of the toast and the dialogs are registered, so a screen's builder can be checked for any
  // it leaves unset.
  module.Component<Toast, VornEngine::ScriptBehaviour>(kNamespace, "Toast")
      .Field("cg", &Toast::cg)
      .Field("text", &Toast::text)
      .Field("longRunningTaskModal", &Toast::longRunningTaskModal)
      .Field("title", &Toast::title)
      .Field("details", &Toast::details)
      .Field("progress", &Toast::progress);
  // Covers two sets of references, the plain confirmation's and the unit dialog's, the latter with
  // an input of its own. A reference added to the class needs a line here too, or the check for
  // unset ones cannot see it.
  module.Component<ConfirmDialog, VornEngine::ScriptBehaviour>(kNamespace, "ConfirmDialog")
      .Field("ConfirmDialogObject", &ConfirmDialog::ConfirmDialogObject)
      .Field("CancelButtonObject", &ConfirmDialog::CancelButtonObject)
      .Field("ConfirmDialogTitle", &ConfirmDialog::ConfirmDialogTitle)
      .Field("ConfirmDialogText", &ConfirmDialog::ConfirmDialogText)
      .Field("ConfirmUnitDialogObject", &ConfirmDialog::ConfirmUnitDialogObject)
      .Field("ConfirmUnitDialogTitle", &ConfirmDialog::ConfirmUnitDialogTitle)
      .Field("ConfirmUnitDialogText", &ConfirmDialog::ConfirmUnitDialogText)
      .Field("ConfirmUnitDialogInput", &ConfirmDialog::ConfirmUnitDialogInput);
  // Without a Field call the component is known by type and base, but no field of it is listed
  // here.
  module.Component<SaveIndicator, VornEngine::ScriptBehaviour>(kNamespace, "SaveIndicator");
}

}  // namespace Arbelt::QvCommon

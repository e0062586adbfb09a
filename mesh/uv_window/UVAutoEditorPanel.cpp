/*
 * Connects the panel's property editors and buttons to the modelling tool resolved from IOC. On
 * creation the panel takes the tool, points the editors at members of the settings object the tool
 * returns at that moment, and adds the button listeners. After that the editors work on that
 * settings object, while a button press passes through a small handler to the tool. On destruction
 * the tool reference is dropped and the same listeners are taken off.
 */
#include "mesh/uv_window/UVAutoEditorPanel.h"

#include <utility>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "mesh/model/PKAutoUnwrapSettings.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::PlykitIntegration {

namespace {

using Settings = PKAutoUnwrapSettings;

// Binds the editor, when present, to the member of the settings with undo and the label looked up by id.
template <class Editor, class Getter>
void Bind(Editor* editor, const std::shared_ptr<Settings>& settings, Getter getter, const char* id,
          const char* fallback, const QvCommon::ILocalization* localization) {
  if (!editor) return;
  const Reflection::Value target(settings);
  editor->Init(target, target, &Reflection::Registry::Member(getter), {},
               QvCommon::ILocalizationExt::GetString(localization, id, fallback), {}, {}, {}, true);
}

}  // namespace

// The tool must be resolved before InitEditors, which reads its settings. This replaces a tool
// given earlier through SetTool; one given later serves the buttons but does not rebind the
// editors.
void UVAutoEditorPanel::OnCreate() {
  m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  InitEditors();
  ForEachButton([](VornEngine::UI::Button* button, VornEngine::Delegate<void()> handler) {
    button->OnClick().AddListener(std::move(handler));
  });
}

// ForEachButton builds fresh delegates here, so removal relies on a delegate bound to the same
// object and method comparing equal to the one added in OnCreate.
void UVAutoEditorPanel::OnDestroy() {
  m_tool = {};
  ForEachButton([](VornEngine::UI::Button* button, const VornEngine::Delegate<void()>& handler) {
    button->OnClick().RemoveListener(handler);
  });
}

void UVAutoEditorPanel::InitEditors() {
  const std::shared_ptr<Settings> settings = m_tool ? m_tool->UV() : nullptr;
  // Without a tool or settings the editors stay unbound, but OnCreate still goes on to connect the
  // buttons.
  if (!settings) return;
  const auto* localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  Bind(m_fillModeEditor.Get(), settings, &Settings::fill, "ID_DeDudaziv_UVEditorAuto_Fill", "Fill", localization);
  Bind(m_anchorEditor.Get(), settings, &Settings::anchor, "ID_DeDudaziv_UVEditorAuto_Anchor", "Anchor", localization);
  Bind(m_offsetEditor.Get(), settings, &Settings::offset, "ID_DeDudaziv_UVEditorAuto_Offset", "Offset", localization);
  // The limits are set before Bind, so the editor already has the range 0 to 360 when its Init
  // runs.
  if (DaRevadi::RangeEditor* rotation = m_rotationEditor.Get()) {
    rotation->Min = 0;
    rotation->Max = 360;
  }
  Bind(m_rotationEditor.Get(), settings, &Settings::rotation, "ID_DeDudaziv_UVEditorAuto_Rotation", "Rotation",
       localization);
  // Labelled Tiling for the user, but the value lives in the settings' scale member.
  Bind(m_tilingEditor.Get(), settings, &Settings::scale, "ID_DeDudaziv_UVEditorAuto_Tiling", "Tiling", localization);
  Bind(m_worldSpaceEditor.Get(), settings, &Settings::useWorldSpace, "ID_DeDudaziv_UVEditorAuto_WorldSpace",
       "World Space", localization);
  Bind(m_flipUEditor.Get(), settings, &Settings::flipU, "ID_DeDudaziv_UVEditorAuto_FlipU", "Flip U", localization);
  Bind(m_flipVEditor.Get(), settings, &Settings::flipV, "ID_DeDudaziv_UVEditorAuto_FlipV", "Flip V", localization);
  Bind(m_swapUVEditor.Get(), settings, &Settings::swapUV, "ID_DeDudaziv_UVEditorAuto_SwapUV", "Swap UV",
       localization);
}

template <class F>
void UVAutoEditorPanel::ForEachButton(F&& visit) {
  using Handler = VornEngine::Delegate<void()>;
  // One list serves both adding and removing, so a button entered here is connected and
  // disconnected alike.
  const std::pair<VornEngine::UI::Button*, Handler> buttons[] = {
      {m_btnGroupFaces.Get(), Handler::Bind(this, &UVAutoEditorPanel::GroupFaces)},
      {m_btnUngroupFaces.Get(), Handler::Bind(this, &UVAutoEditorPanel::UngroupFaces)},
      {m_selectFaceGroup.Get(), Handler::Bind(this, &UVAutoEditorPanel::SelectFaceGroup)},
      {m_resetUVs.Get(), Handler::Bind(this, &UVAutoEditorPanel::ResetUVs)},
  };
  for (const auto& [button, handler] : buttons)
    if (button) visit(button, handler);
}

// Like the other three handlers, does nothing when no tool was resolved or once OnDestroy has
// cleared it.
void UVAutoEditorPanel::GroupFaces() {
  if (m_tool) m_tool->GroupFaces();
}

void UVAutoEditorPanel::UngroupFaces() {
  if (m_tool) m_tool->UngroupFaces();
}

void UVAutoEditorPanel::SelectFaceGroup() {
  if (m_tool) m_tool->SelectFaceGroup();
}

void UVAutoEditorPanel::ResetUVs() {
  if (m_tool) m_tool->ResetUVs();
}

}  // namespace Arbelt::PlykitIntegration

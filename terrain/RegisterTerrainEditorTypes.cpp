/*
 * Describes the terrain editor's types to the reflection registry, with the members other code
 * reaches by name. One guarded function does it in a single pass: the modules it builds on
 * register first, then the terrain module is opened and filled, with interfaces ahead of their
 * implementers, bases ahead of subclasses and enums ahead of the editor that owns them. The last
 * call adds the module to the known ones. Names are plain strings, so renaming a C++ type or
 * accessor does not change them, and whatever looks them up depends on the text.
 */
#include "terrain/RegisterTerrainEditorTypes.h"

#include <climits>
#include <memory>
#include <utility>

#include "core/KnownAssemblies.h"
#include "core/RegisterCoreTypes.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "serializer/base/RegisterSerializerBaseTypes.h"
#include "terrain/ITerrainSettings.h"
#include "terrain/TerrainAreaEditor.h"
#include "terrain/TerrainAreaHandle.h"
#include "terrain/TerrainAreaHandleInput.h"
#include "terrain/TerrainAreaProjector.h"
#include "terrain/TerrainAreaTool.h"
#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainBrushSource.h"
#include "terrain/TerrainComponentEditor.h"
#include "terrain/TerrainCutoutMaskRenderer.h"
#include "terrain/TerrainDetailEditor.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainGridEditor.h"
#include "terrain/TerrainGridHandle.h"
#include "terrain/TerrainGridTool.h"
#include "terrain/TerrainInit.h"
#include "terrain/TerrainLayerEditor.h"
#include "terrain/TerrainListPaintEditors.h"
#include "terrain/TerrainPaintEditor.h"
#include "terrain/TerrainStampEditor.h"
#include "terrain/TerrainProjector.h"
#include "terrain/TerrainSettings.h"
#include "terrain/TerrainSettingsEditor.h"
#include "terrain/TerrainToolServices.h"
#include "terrain/TerrainToolState.h"
#include "terrain/TerrainTreeEditor.h"
#include "terrain/TerrainView.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"

namespace Arbelt::QvTerrain {

void RegisterTerrainEditorTypes() {
  static bool registered = false;
  // The flag is set before the work starts, so a second call, even one made from within a
  // registration below, returns at once and no type is added twice.
  if (std::exchange(registered, true)) return;
  // These come before the module is filled, so that the base types they supply, which the
  // components below name as their second template argument, are already registered.
  QvCommon::RegisterCoreTypes();
  VornEngine::RegisterTerrainTypes();
  QvCommon::RegisterEditorShellTypes();
  DaRevadi::RegisterInspectorTypes();
  QvSL::RegisterSerializerBaseTypes();
  // The same text names the module below and is handed to KnownAssemblies at the end. The three
  // uses must stay equal, or the module would be announced under a name it does not have.
  constexpr const char* kNamespace = "Arbelt.QvTerrain";
  // Shared by the command that opens the window and the one that checks whether it can open. Both
  // must carry the same path to refer to the same menu entry.
  constexpr const char* kOpenMenuPath = "MenuWindow/Terrain Editor";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvTerrain");
  // Interfaces go in first because the Implements calls further down refer to them.
  module.Interface<ITerrainSettings>(kNamespace, "ITerrainSettings");
  module.Interface<ITerrainGridTool>(kNamespace, "ITerrainGridTool");
  module.Interface<ITerrainAreaTool>(kNamespace, "ITerrainAreaTool");
  module.Interface<ITerrainCutoutMaskRenderer>(kNamespace, "ITerrainCutoutMaskRenderer");
  module.Interface<ITerrainAreaProjector>(kNamespace, "ITerrainAreaProjector");
  // The base is registered before TerrainProjector, which names it as its base. Keep this order
  // when adding another projector.
  module.Component<TerrainProjectorBase, VornEngine::ScriptBehaviour>(kNamespace, "TerrainProjectorBase");
  module.Component<TerrainProjector, TerrainProjectorBase>(kNamespace, "TerrainProjector");
  // Derives straight from ScriptBehaviour, not from TerrainProjectorBase, so nothing registered
  // for the other projector's base applies to it.
  module.Component<TerrainAreaProjector, VornEngine::ScriptBehaviour>(kNamespace, "TerrainAreaProjector")
      .Implements<ITerrainAreaProjector>();
  // The handle and its input each extend the matching base from QvHandles, so a change of either
  // C++ base has to be repeated here.
  module.Component<TerrainAreaHandle, QvHandles::BaseHandle>(kNamespace, "TerrainAreaHandle");
  module.Component<TerrainAreaHandleInput, QvHandles::BaseHandleInput>(kNamespace, "TerrainAreaHandleInput");
  // An editor extension that is also registered under its interface, which lets reflection connect
  // ITerrainAreaTool with this class.
  module.Component<TerrainAreaTool, QvCommon::EditorExtension>(kNamespace, "TerrainAreaTool")
      .Implements<ITerrainAreaTool>();
  module.Component<TerrainAreaEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainAreaEditor");
  module.Component<TerrainCutoutMaskRenderer, VornEngine::ScriptBehaviour>(kNamespace, "TerrainCutoutMaskRenderer");
  // The Settings page's editors bind these by name.
  module.Component<TerrainSettings, QvCommon::EditorExtension>(kNamespace, "TerrainSettings")
      .Implements<ITerrainSettings>()
      .Property("Position", &TerrainSettings::Position, &TerrainSettings::SetPosition)
      .Property("Width", &TerrainSettings::Width, &TerrainSettings::SetWidth)
      .Property("Length", &TerrainSettings::Length, &TerrainSettings::SetLength)
      .Property("Resolution", &TerrainSettings::Resolution, &TerrainSettings::SetResolution)
      .Property("DefaultTexture", &TerrainSettings::DefaultTexture, &TerrainSettings::SetDefaultTexture);
  module.Component<TerrainSettingsEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainSettingsEditor");
  module.Component<TerrainBrushSource, VornEngine::ScriptBehaviour>(kNamespace, "TerrainBrushSource");
  // Called right after the component the copiers are named for, and inside the run-once guard, so
  // they too are registered a single time.
  RegisterTerrainBrushSourceRecordCopiers();
  module.Component<TerrainToolState, VornEngine::ScriptBehaviour>(kNamespace, "TerrainToolState");
  // Follows its component in the same way as the brush source's copiers.
  RegisterTerrainToolStateRecordCopiers();
  module.Component<TerrainGridHandle, VornEngine::ScriptBehaviour>(kNamespace, "TerrainGridHandle");
  // The grid page's editors bind these by name.
  module.Component<TerrainGridTool, QvCommon::EditorExtension>(kNamespace, "TerrainGridTool")
      .Implements<ITerrainGridTool>()
      .Property("XSpacing", &TerrainGridTool::XSpacing, &TerrainGridTool::SetXSpacing)
      .Property("ZSpacing", &TerrainGridTool::ZSpacing, &TerrainGridTool::SetZSpacing)
      .Property("EnableZTest", &TerrainGridTool::EnableZTest, &TerrainGridTool::SetEnableZTest);
  module.Component<TerrainGridEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainGridEditor");
  // Size and opacity are registered as getter and setter pairs, so a change made through
  // reflection runs the setter and whatever it does besides storing the value.
  module.Component<TerrainBrushEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainBrushEditor")
      .Property("BrushSize", &TerrainBrushEditor::BrushSize, &TerrainBrushEditor::SetBrushSize)
      .Property("BrushOpacity", &TerrainBrushEditor::BrushOpacity, &TerrainBrushEditor::SetBrushOpacity);
  // The tab is kept as the custom tool, the paint tool in the settings and bound by name to the selector.
  using EditorType = TerrainEditor::EditorType;
  // The nested type is written with a dot after its owner, as the other nested types here are.
  // Each string is the name its value goes by in reflection, so renaming one breaks whatever
  // stored or bound the old name.
  module.Enum<EditorType>(kNamespace, "TerrainEditor.EditorType",
                          {{"Empty", EditorType::Empty},
                           {"Paint", EditorType::Paint},
                           {"Area", EditorType::Area},
                           {"Grid", EditorType::Grid},
                           {"Settings", EditorType::Settings}});
  using PaintTool = TerrainEditor::PaintTool;
  // A new paint tool needs a row here as well as an enumerator, since the row is what gives the
  // value its name. The strings repeat the enumerators exactly, underscores included.
  module.Enum<PaintTool>(kNamespace, "TerrainEditor.PaintTool",
                         {{"Raise_Or_Lower_Terrain", PaintTool::Raise_Or_Lower_Terrain},
                          {"Paint_Texture", PaintTool::Paint_Texture},
                          {"Stamp_Terrain", PaintTool::Stamp_Terrain},
                          {"Set_Height", PaintTool::Set_Height},
                          {"Smooth_Height", PaintTool::Smooth_Height},
                          {"Paint_Holes", PaintTool::Paint_Holes},
                          {"Paint_Details", PaintTool::Paint_Details},
                          {"Paint_Trees", PaintTool::Paint_Trees}});
  // Comes after both enums, so PaintTool is already described when the property that carries it is
  // added.
  module.Component<TerrainEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainEditor")
      .Property("SelectedPaintTool", &TerrainEditor::SelectedPaintTool, &TerrainEditor::SetSelectedPaintTool);
  // Tile size and offset go through the layer editor's accessors, so a bound control works on the
  // editor and not directly on a terrain layer.
  module.Component<TerrainLayerEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainLayerEditor")
      .Property("TileSize", &TerrainLayerEditor::TileSize, &TerrainLayerEditor::SetTileSize)
      .Property("TileOffset", &TerrainLayerEditor::TileOffset, &TerrainLayerEditor::SetTileOffset);
  using DetailEditor = TerrainDetailEditor;
  // A plain class, not a component, with its data member exposed as a field: reflection reads and
  // writes Prototype directly, with no accessor in between.
  module.Class<DetailEditor::DetailPrototypeWrapper>(kNamespace, "TerrainDetailEditor.DetailPrototypeWrapper")
      .Field("Prototype", &DetailEditor::DetailPrototypeWrapper::Prototype);
  // Unlike the wrapper's field, these are accessor pairs on the editor. An added setting needs its
  // own line here before it can be bound by name.
  module.Component<DetailEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainDetailEditor")
      .Property("DetailTexture", &DetailEditor::DetailTexture, &DetailEditor::SetDetailTexture)
      .Property("Detail", &DetailEditor::Detail, &DetailEditor::SetDetail)
      .Property("RenderMode", &DetailEditor::RenderMode, &DetailEditor::SetRenderMode)
      .Property("BendFactor", &DetailEditor::BendFactor, &DetailEditor::SetBendFactor)
      .Property("DryColor", &DetailEditor::DryColor, &DetailEditor::SetDryColor)
      .Property("HealthyColor", &DetailEditor::HealthyColor, &DetailEditor::SetHealthyColor)
      .Property("MaxHeight", &DetailEditor::MaxHeight, &DetailEditor::SetMaxHeight)
      .Property("MaxWidth", &DetailEditor::MaxWidth, &DetailEditor::SetMaxWidth)
      .Property("MinHeight", &DetailEditor::MinHeight, &DetailEditor::SetMinHeight)
      .Property("MinWidth", &DetailEditor::MinWidth, &DetailEditor::SetMinWidth)
      .Property("NoiseSpread", &DetailEditor::NoiseSpread, &DetailEditor::SetNoiseSpread);
  // BendFactor is registered here and on the detail editor separately. The two classes share no
  // registered base that declares it, so a change to one leaves the other as it was.
  module.Component<TerrainTreeEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainTreeEditor")
      .Property("Prefab", &TerrainTreeEditor::Prefab, &TerrainTreeEditor::SetPrefab)
      .Property("BendFactor", &TerrainTreeEditor::BendFactor, &TerrainTreeEditor::SetBendFactor);
  // Root of the paint editors that follow. It has to stay ahead of them, because each names it, or
  // a class derived from it, as its base.
  module.Component<TerrainPaintEditor, VornEngine::ScriptBehaviour>(kNamespace, "TerrainPaintEditor");
  module.Component<TerrainRaiseOrLowerEditor, TerrainPaintEditor>(kNamespace, "TerrainRaiseOrLowerEditor");
  module.Component<TerrainSmoothHeightEditor, TerrainPaintEditor>(kNamespace, "TerrainSmoothHeightEditor");
  module.Component<TerrainPaintHolesEditor, TerrainPaintEditor>(kNamespace, "TerrainPaintHolesEditor");
  // Height is declared here once. TerrainHeightEditor names this class as its base, so it has no
  // Height line of its own.
  module.Component<TerrainStampEditor, TerrainPaintEditor>(kNamespace, "TerrainStampEditor")
      .Property("Height", &TerrainStampEditor::Height, &TerrainStampEditor::SetHeight);
  module.Component<TerrainHeightEditor, TerrainStampEditor>(kNamespace, "TerrainHeightEditor");
  // An intermediate base for the texture, details and trees editors. It must precede those three.
  module.Component<TerrainListPaintEditor, TerrainPaintEditor>(kNamespace, "TerrainListPaintEditor");
  module.Component<TerrainPaintTextureEditor, TerrainListPaintEditor>(kNamespace, "TerrainPaintTextureEditor");
  module.Component<TerrainPaintDetailsEditor, TerrainListPaintEditor>(kNamespace, "TerrainPaintDetailsEditor");
  using Trees = TerrainPaintTreesEditor;
  // The size limits belong to this editor alone, although the detail editor registers properties
  // with the same names. Lookups therefore have to start from the right type.
  module.Component<Trees, TerrainListPaintEditor>(kNamespace, "TerrainPaintTreesEditor")
      .Property("LockWidthToHeight", &Trees::LockWidthToHeight, &Trees::SetLockWidthToHeight)
      .Property("MinHeight", &Trees::MinHeight, &Trees::SetMinHeight)
      .Property("MaxHeight", &Trees::MaxHeight, &Trees::SetMaxHeight)
      .Property("MinWidth", &Trees::MinWidth, &Trees::SetMinWidth)
      .Property("MaxWidth", &Trees::MaxWidth, &Trees::SetMaxWidth);
  // The window derives from RuntimeWindow instead of ScriptBehaviour, the base of most editors
  // above that are shown inside it or beside it.
  module.Component<TerrainView, QvCommon::RuntimeWindow>(kNamespace, "TerrainView");
  // Extends the inspector's ComponentEditor, which is why the inspector types have to be
  // registered at the top of this function.
  module.Component<TerrainComponentEditor, DaRevadi::ComponentEditor>(kNamespace, "TerrainComponentEditor");
  // The main menu's Window menu opens the terrain window; the menus look for commands in the known modules.
  module.Component<TerrainInit, QvCommon::EditorExtension>(kNamespace, "TerrainInit")
      .Attribute(std::make_shared<UIControls::MenuDefinitionAttribute>())
      .StaticMethod("OpenTerrainEditor", &TerrainInit::OpenTerrainEditor,
                    {.attributes = {std::make_shared<UIControls::MenuCommandAttribute>(kOpenMenuPath, "", 100, false)}})
      .StaticMethod("CanOpenTerrainEditor", &TerrainInit::CanOpenTerrainEditor,
                    {.attributes = {std::make_shared<UIControls::MenuCommandAttribute>(kOpenMenuPath, true, false,
                                                                                       INT_MAX, false)}});
  // Left until last, so that anyone who searches the known modules finds this one complete, menu
  // commands included. Types added after this call could be missed by such a search.
  QvCommon::KnownAssemblies::Add(kNamespace);
}

}  // namespace Arbelt::QvTerrain

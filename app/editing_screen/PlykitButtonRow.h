#pragma once
// One row of the editing screen's button and choice tables: label, icon, toolbar, when it shows, when it may act,
// what it runs and what a refused tap toasts. Rows are constant data; the tests read the controller when they run.

#include <string_view>

#include "app/editing_screen/PlykitCustom.h"
#include "core/RuntimeTool.h"

namespace Tavrin {

struct PlykitCustom::ButtonRow {
  enum class Bar { None, Edit, Select, UvEdit, Material };
  // The element mode the row belongs to; Always shows in every mode.
  enum class Shown { Always, Object, Vertex, Edge, Face };
  enum class MayAct { Always, Mesh, Elements, TwoOrMoreMeshes, ExactlyTwoMeshes, MeshOrElements };

  // Null for the spacer.
  const char* Label;
  // Null for none.
  const char* Icon;
  Bar Toolbar;
  Shown ShownWhen;
  // None: any current tool; else the row shows only while that tool is current.
  Arbelt::QvCommon::RuntimeTool Tool;
  MayAct MayActWhen;
  Action Act;
  // Empty: a refused tap shows nothing.
  std::string_view Message;
};

// The short names the tables are written in.
namespace ButtonTable {
using Row = PlykitCustom::ButtonRow;
using Bar = Row::Bar;
using Shown = Row::Shown;
using Act = Row::MayAct;
// Shown under any current tool.
inline constexpr Arbelt::QvCommon::RuntimeTool Any = Arbelt::QvCommon::RuntimeTool::None;
// No message: a refused tap shows nothing.
inline constexpr std::string_view NONE;
}  // namespace ButtonTable

}  // namespace Tavrin

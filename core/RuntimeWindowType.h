#pragma once
// The roles of editor windows. Custom windows are not told apart by type.

#include <cstdint>

namespace Arbelt::QvCommon {

enum class RuntimeWindowType : std::int32_t {
  None = 0,
  Game = 1,
  Scene = 2,
  Hierarchy = 3,
  Project = 4,
  ProjectTree = 5,
  ProjectFolder = 6,
  Inspector = 7,
  Console = 8,
  Animation = 9,
  ToolsPanel = 21,
  ImportFile = 50,
  OpenProject = 51,
  SelectAssetLibrary = 52,
  ImportAssets = 53,
  SaveScene = 54,
  About = 55,
  SaveAsset = 56,
  SaveFile = 70,
  OpenFile = 72,
  SelectObject = 101,
  SelectColor = 102,
  SelectAnimationProperties = 109,
  Settings = 120,
  Empty = 256,
  EmptyDialog = 257,
  Custom = 65536,
};

}  // namespace Arbelt::QvCommon

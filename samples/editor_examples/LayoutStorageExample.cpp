/*
 * Keeps editor layouts as XML files and offers a menu to save, load and reset them. The store
 * registers itself in the IOC container when created, and the menu commands resolve it from there
 * as ILayoutStorageModel, so they work with whichever store is registered. A save goes from the
 * window manager's layout through a persistent copy to XML and an atomic file write; a load runs
 * the other way and checks the tree before converting it. The menu tests names before using them,
 * and the store tests them again when it builds a path. Exceptions from the store are caught and
 * logged at the menu.
 */
#include "samples/editor_examples/LayoutStorageExample.h"

#include <algorithm>
#include <filesystem>

#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "core/XmlUtility.h"
#include "platform/device/Files.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/ExamplePrompt.h"
#include "samples/editor_examples/LayoutExamples.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "ui_controls/PersistentLayoutInfo.h"
#include "ui_controls/RegionSplitType.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::Models::ILayoutStorageModel;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using Arbelt::UIControls::LayoutInfo;
using Arbelt::UIControls::PersistentLayoutInfo;
using VornEngine::Debug;

namespace {

// Names the module both when it is registered and when the scene adds it to the known assemblies,
// so the two must agree.
constexpr const char* kModule = "Samples.LayoutStorageExample";
constexpr const char* kExtension = ".layout";
// Counts bytes, not characters, and excludes the extension. The message in Checked repeats the
// number as text.
constexpr std::size_t kMaxNameBytes = 128;
constexpr int kMaxDepth = 64;

// Counts the levels of the tree through both split children and the tab group, skipping null
// entries. A single leaf gives 1, and a split holding two leaves gives 2.
int Depth(const PersistentLayoutInfo& node) {
  int below = 0;
  for (const auto* child : {node.Child0.get(), node.Child1.get()})
    if (child) below = std::max(below, Depth(*child));
  if (node.TabGroup)
    for (const auto& entry : *node.TabGroup)
      if (entry) below = std::max(below, Depth(*entry));
  return below + 1;
}

// Strips spaces and tabs only. "  a b " has its first kept character at 2 and its last at 4, so
// the length is 4 - 2 + 1 = 3, giving "a b". The test for npos comes first because substr throws
// on a start beyond the end.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// ---- The file store ----

bool FileSystemLayoutStorageExample::IsValidName(const std::string& name) {
  // Trimming only detects blank names; the name itself is used with its spaces, so " a" and "a"
  // are different layouts.
  if (Trimmed(name).empty() || name.size() > kMaxNameBytes) return false;
  if (name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, UTF-8 bytes are negative and would pass for control characters: 0xC3
    // is -61, below 0x20. The cast makes it 195, so accented names are accepted.
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
  });
}

std::string FileSystemLayoutStorageExample::PathOf(const std::string& name) const {
  // The one place where a name becomes a path. Exists, load, save and delete all go through it
  // before touching the disk, so a new operation that takes a name should too. "Work" becomes
  // "Work.layout" in the folder.
  if (!IsValidName(name)) throw VornEngine::ArgumentException("Invalid layout name \"" + name + "\"", "name");
  return m_folder + "/" + name + kExtension;
}

void FileSystemLayoutStorageExample::OnCreate() {
  // Folder first, registration last: once registered, the store can be resolved and called, and
  // its operations need m_folder set and the directory present.
  m_folder = (VornEngine::AppFolders::ResolveDataFolder() / "ExampleLayouts").string();
  Device::Files::CreateDirectory(m_folder);
  Debug::Log("Layouts are saved in " + m_folder);
  IOC::Register<ILayoutStorageModel>(this);
}

void FileSystemLayoutStorageExample::OnDestroy() {
  // Another store may have been registered since; only this one's own registration is withdrawn.
  if (IOC::Resolve<ILayoutStorageModel>() == this) IOC::Unregister<ILayoutStorageModel>(this);
}

bool FileSystemLayoutStorageExample::LayoutExists(const std::string& name) {
  return Device::Files::FileExists(PathOf(name));
}

std::shared_ptr<LayoutInfo> FileSystemLayoutStorageExample::LoadLayout(const std::string& name) {
  const std::string path = PathOf(name);
  const auto persistent =
      Arbelt::QvCommon::XmlUtility::FromXml<std::shared_ptr<PersistentLayoutInfo>>(Device::Files::ReadAllText(path));
  if (!persistent) return nullptr;
  // Checked before ToLayout, so an overly nested file is refused without being converted.
  if (Depth(*persistent) > kMaxDepth) throw VornEngine::FormatException("The layout in " + path + " is nested too deep");
  return ToLayout(*persistent);
}

void FileSystemLayoutStorageExample::SaveLayout(const std::string& name, const std::shared_ptr<LayoutInfo>& layout) {
  const std::string path = PathOf(name);
  // A null layout is stored as a default LayoutInfo, so a file is still written.
  const std::string xml = Arbelt::QvCommon::XmlUtility::ToXml(ToPersistentLayout(layout ? *layout : LayoutInfo()), true);
  Device::Files::WriteAllBytesAtomic(path, std::vector<std::uint8_t>(xml.begin(), xml.end()));
}

// Returns names that LoadLayout accepts as they are: stem() drops only the last extension, so
// "v1.2.layout" gives "v1.2". The order is that of GetFiles.
std::vector<std::string> FileSystemLayoutStorageExample::GetLayouts() {
  std::vector<std::string> names;
  for (const std::string& file : Device::Files::GetFiles(m_folder, std::string("*") + kExtension))
    names.push_back(std::filesystem::path(file).stem().string());
  return names;
}

void FileSystemLayoutStorageExample::DeleteLayout(const std::string& name) { Device::Files::DeleteFile(PathOf(name)); }

// ---- The menu ----

namespace {

// The name the user typed, or a message box and the prompt kept open.
bool Checked(IWindowManager& wm, const std::string& name) {
  if (FileSystemLayoutStorageExample::IsValidName(name)) return true;
  // An empty name is refused without a message; a name of only spaces does get one.
  if (!name.empty())
    wm.MessageBox("Invalid layout name",
                  "A layout name is a plain file name: no \"/\", \"\\\" or \"..\", at most 128 bytes", nullptr);
  return false;
}

// Runs a store operation; a failure is logged with the name and changes nothing.
template <class F>
void Guarded(const std::string& name, F&& operation) {
  // Catches what derives from std::exception; anything else passes through to the caller.
  try {
    operation();
  } catch (const std::exception& e) {
    Debug::LogError("Layout " + name + kExtension + ": " + e.what());
  }
}

}  // namespace

void LayoutSaveLoadMenuDefinitionExample::SaveLayout() {
  IWindowManager* wm = IOC::Resolve<IWindowManager>();
  if (!wm) return;
  // The callback holds wm by value, as it must not refer to this function's locals once the
  // function has returned. The store is resolved when the user confirms, not when the prompt
  // opens.
  PromptName(*wm, "Save Layout", "DefaultLayout", "Save", [wm](const std::string& name) {
    if (!Checked(*wm, name)) return false;
    if (auto* store = IOC::Resolve<ILayoutStorageModel>())
      Guarded(name, [&] { store->SaveLayout(name, wm->GetLayout()); });
    // Closes the prompt even when the save failed or no store is registered; a failure shows only
    // in the log.
    return true;
  });
}

void LayoutSaveLoadMenuDefinitionExample::LoadLayout() {
  IWindowManager* wm = IOC::Resolve<IWindowManager>();
  if (!wm) return;
  PromptName(*wm, "Load Layout", "DefaultLayout", "Load", [wm](const std::string& name) {
    if (!Checked(*wm, name)) return false;
    ILayoutStorageModel* store = IOC::Resolve<ILayoutStorageModel>();
    if (!store) return true;
    Guarded(name, [&] {
      if (!store->LayoutExists(name)) {
        Debug::Log("File " + name + " not found");
        return;
      }
      // Read whole before the windows change: a file that cannot be read leaves the layout as it is.
      std::shared_ptr<LayoutInfo> layout = store->LoadLayout(name);
      // The layout is handed over as a factory. Capturing the shared pointer by value keeps the
      // loaded tree alive for as long as the factory exists.
      wm->SetLayout([layout] { return layout; }, "");
    });
    return true;
  });
}

void LayoutSaveLoadMenuDefinitionExample::LoadDefaultLayout() {
  IWindowManager* wm = IOC::Resolve<IWindowManager>();
  ILayoutStorageModel* store = IOC::Resolve<ILayoutStorageModel>();
  if (!wm || !store) return;
  const std::string name = store->DefaultLayoutName();
  // The stored file goes before the default layout is set. A failed delete is logged and the reset
  // still takes place. Only the store's default name, "Layout" in this store, is deleted; a layout
  // saved under the prompt's suggested "DefaultLayout" stays.
  Guarded(name, [&] {
    if (store->LayoutExists(name)) store->DeleteLayout(name);
  });
  wm->SetDefaultLayout();
}

// Shared by the three window commands, which differ only in the type string.
void LayoutSaveLoadMenuDefinitionExample::CreateWindow(const std::string& type) {
  if (IWindowManager* wm = IOC::Resolve<IWindowManager>())
    wm->CreateWindow(type, true, Arbelt::UIControls::RegionSplitType::None, 0.3f, nullptr);
}

// ---- Registration and scene ----

void RegisterLayoutStorageExample() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene5";
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  module.Component<FileSystemLayoutStorageExample, Arbelt::DaRevadi::Models::BaseLayoutStorageModel>(
      kNamespace, "FileSystemLayoutStorageExample");
  using Menu = LayoutSaveLoadMenuDefinitionExample;
  // Each method is registered with its menu path, where the part before the slash groups the
  // commands: "Layout/Save" and "Layout/Load" share one group.
  module.Component<Menu, VornEngine::ScriptBehaviour>(kNamespace, "LayoutSaveLoadMenuDefinitionExample")
      .Attribute(ExampleMenuDefinition())
      .Method("SaveLayout", &Menu::SaveLayout, ExampleMenuCommand("Layout/Save"))
      .Method("LoadLayout", &Menu::LoadLayout, ExampleMenuCommand("Layout/Load"))
      .Method("LoadDefaultLayout", &Menu::LoadDefaultLayout, ExampleMenuCommand("Layout/Default"))
      .Method("CreateScene", &Menu::CreateScene, ExampleMenuCommand("Window/Scene"))
      .Method("CreateInspector", &Menu::CreateInspector, ExampleMenuCommand("Window/Inspector"))
      .Method("CreateHierarchy", &Menu::CreateHierarchy, ExampleMenuCommand("Window/Hierarchy"));
}

void BuildLayoutStorageScene() {
  // Joined with the scene, where an editor builds its menus.
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  options.beforeEditor = [](VornEngine::SceneObject& examples) {
    // The store first: the layout extension takes the layout store when the editor starts.
    examples.AddComponent<FileSystemLayoutStorageExample>();
    // Supplies the arrangement the user starts from and can then save, replace or return to.
    examples.AddComponent<ThreeColumsLayoutExample>();
    examples.AddComponent<LayoutSaveLoadMenuDefinitionExample>();
  };
  BuildEditorExampleScene(options);
}

}  // namespace Tavrin::Samples

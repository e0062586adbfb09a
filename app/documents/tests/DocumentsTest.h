#pragma once
// The shared fixture of the document tests: a small editing scene built in code (cubes from the shape generator, a
// recording palette, a toast strip and a confirm dialog whose texts can be read) with the document service in it.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "app/documents/IDocumentPalette.h"
#include "app/documents/LiveDocumentPalette.h"
#include "app/documents/StateSaver.h"
#include "core/ConfirmDialog.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/Toast.h"
#include "mesh/PKShapeGenerator.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"

namespace Tavrin::Testing {

// The palette as the document service sees it, recording the refresh steps.
class FakePalette : public IDocumentPalette {
 public:
  std::vector<VornEngine::Material*> materials;
  int refreshes = 0;
  int switches = 0;

  std::vector<VornEngine::Material*> Materials() override { return materials; }
  void SetMaterials(std::vector<VornEngine::Material*> list) override { materials = std::move(list); }
  int GetIndex(VornEngine::Material* material) override {
    for (std::size_t i = 0; i < materials.size(); ++i) {
      if (materials[i] == material) return static_cast<int>(i);
    }
    return 0;
  }
  void RefreshMaterials() override { ++refreshes; }
  void SwitchBasedOnMode() override { ++switches; }
  VornEngine::Shader* ModelingShader() override { return nullptr; }
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// An editable cube at the top level.
inline VornEngine::SceneObject* EditableCube(const char* name = "Cube") {
  VornEngine::SceneObject* cube =
      Arbelt::PlykitIntegration::PKShapeGenerator::CreateShape(Arbelt::PlykitIntegration::PKShapeType::Cube);
  cube->SetName(name);
  cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  return cube;
}

class DocumentsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Arbelt::QvCommon::IOC::Register<IDocumentPalette>(m_palette);
    m_palette->materials = {NewMaterial("Default"), NewMaterial("Brick")};
    auto* toast = VornEngine::SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    toast->text = TextObject("Strip");
    auto* dialog = VornEngine::SceneObject::Create("Dialog")->AddComponent<Arbelt::QvCommon::ConfirmDialog>();
    dialog->ConfirmDialogText = TextObject("DialogText");
    m_dialogText = dialog->ConfirmDialogText;
    m_toastText = toast->text;
    VornEngine::SceneObject::Create("Saver")->AddComponent<StateSaver>();
    Tick();
  }
  void TearDown() override {
    EXPECT_TRUE(WaitForSaveThreads());
    // The documents' start registers the live palette once a process: the next test of the binary needs it back.
    Arbelt::QvCommon::IOC::Unregister<IDocumentPalette>(m_palette);
    Arbelt::QvCommon::IOC::Register<IDocumentPalette>(&LiveDocumentPalette::Live);
    EngineTest::TearDown();
  }

  // Real time, as the save thread takes it; at most ten seconds.
  static bool WaitForSaveThreads() {
    for (int i = 0; i < 10'000 && StateSaver::LiveSaveThreads() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return StateSaver::LiveSaveThreads() == 0;
  }
  FakePalette& Palette() { return *m_palette; }
  static VornEngine::Material* NewMaterial(const char* name) {
    VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard (Double Sided)"));
    material->SetName(name);
    return material;
  }
  static VornEngine::SceneObject* Cube(const char* name = "Cube") { return EditableCube(name); }
  static std::string Document() { return StateSaver::GetFilename(); }
  // The toast shown since the last call (after one frame); clears it.
  std::string TakeToast() {
    Tick();
    std::string text = m_toastText ? m_toastText->GetText() : "";
    Arbelt::QvCommon::Toast::ShowToast("");
    return text;
  }
  std::string DialogText() const { return m_dialogText ? m_dialogText->GetText() : ""; }
  void ClearDialog() {
    if (m_dialogText) m_dialogText->SetText("");
  }

 private:
  static VornEngine::UI::Text* TextObject(const char* name) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
    object->AddComponent<VornEngine::UI::RectTransform>();
    return object->AddComponent<VornEngine::UI::Text>();
  }

  std::shared_ptr<FakePalette> m_palette = std::make_shared<FakePalette>();
  VornEngine::Ref<VornEngine::UI::Text> m_toastText;
  VornEngine::Ref<VornEngine::UI::Text> m_dialogText;
};

}  // namespace Tavrin::Testing

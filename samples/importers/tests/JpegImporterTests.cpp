#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Color32.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/formats/Jpeg.h"
#include "platform/graphics/Texture2D.h"
#include "samples/importers/JpegImporter.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"
#include "view_models/ImporterModel.h"

namespace Tavrin::Samples {
namespace {

using Arbelt::DaRevadi::Models::FileImporterException;

// 8 x 8: a white top half over a black bottom half, as a file stores it (top row first).
std::vector<std::uint8_t> TwoBandJpeg() {
  std::vector<std::uint8_t> rgb(8 * 8 * 3, 0);
  std::fill(rgb.begin(), rgb.begin() + 8 * 4 * 3, 255);
  return Formats::Jpeg::Encode(rgb, 8, 8, 95);
}

class JpegImporterTest : public Testing::EngineTest {
 protected:
  // The file is read on a worker in real time, and the import goes on in the frames after it.
  bool TickUntilDone(const VornEngine::Task<>& task) {
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Tick();
    }
    return task.IsCompleted();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    EngineTest::TearDown();
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavrin_jpeg_importer_tests";
};

TEST_F(JpegImporterTest, DecodingPutsTheFilesTopRowAtTheTexturesTop) {
  VornEngine::Texture2D* texture = JpegImporter::Decode(TwoBandJpeg(), "bands.jpg");
  ASSERT_EQ(texture->Width(), 8);
  ASSERT_EQ(texture->Height(), 8);
  const std::vector<VornEngine::Color32> texels = texture->GetPixels32();
  EXPECT_LT(texels.front().r, 30) << "bottom-left is black";
  EXPECT_GT(texels.back().r, 225) << "top-right is white";
  EXPECT_EQ(texels.back().a, 255);
  VornEngine::Object::DestroyImmediate(texture);
}

TEST_F(JpegImporterTest, DamagedOrOversizedImagesFailAsImportFailures) {
  std::vector<std::uint8_t> truncated = TwoBandJpeg();
  truncated.resize(truncated.size() / 2);
  const std::vector<std::uint8_t> cases[] = {{}, {0xFF, 0xD8, 0xFF}, truncated};
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    EXPECT_THROW(JpegImporter::Decode(bytes, "bad.jpg"), FileImporterException);
  }
  VornEngine::SystemInfo::SetMaxTextureSize(4);
  EXPECT_THROW(JpegImporter::Decode(TwoBandJpeg(), "big.jpg"), FileImporterException);
}

TEST_F(JpegImporterTest, TheImporterModelImportsAJpegIntoTheSelectedFolderAsATexture) {
  Testing::ProjectAsyncDouble project;
  project.rootFolder = std::make_shared<Arbelt::QvSL::ProjectItem>();
  project.rootFolder->m_name = "Assets";
  project.rootFolder->Children.emplace();
  std::shared_ptr<Arbelt::QvSL::ProjectItem> savedFolder;
  std::string savedName;
  int savedWidth = 0;
  project.typeExts[&Reflection::TypeOf<VornEngine::Texture2D>()] = ".Texture2D";
  project.saveNew = [&](const Testing::ProjectAsyncDouble::Items& folders,
                        const Testing::ProjectAsyncDouble::Objects& objects) {
    savedFolder = folders.at(0);
    auto* texture = dynamic_cast<VornEngine::Texture2D*>(objects.at(0).Get());
    savedName = texture->Name();
    savedWidth = texture->Width();
    return VornEngine::Task<Testing::ProjectAsyncDouble::Items>::FromResult({});
  };
  Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IProjectAsync>(&project);
  auto* models = VornEngine::SceneObject::Create("Models");
  auto* model = models->AddComponent<Arbelt::DaRevadi::Models::ImporterModel>();
  TakeAllLogs(VornEngine::LogType::Warning);

  ASSERT_NE(model->GetImporter(".JPG"), nullptr);
  const std::string path = Write("photo.jpg", TwoBandJpeg());
  VornEngine::Task<> task = model->ImportAsync(path, ".jpg", {});
  ASSERT_TRUE(TickUntilDone(task));
  task.ThrowIfFailed();
  EXPECT_EQ(savedFolder, project.rootFolder);
  EXPECT_EQ(savedName, "photo");
  EXPECT_EQ(savedWidth, 8);

  VornEngine::Task<> damaged = model->ImportAsync(Write("damaged.jpg", {0xFF, 0xD8}), ".jpg", {});
  ASSERT_TRUE(TickUntilDone(damaged));
  EXPECT_THROW(damaged.ThrowIfFailed(), FileImporterException);

  VornEngine::SceneObject::DestroyImmediate(models);
  Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IProjectAsync>(&project);
}

}  // namespace
}  // namespace Tavrin::Samples

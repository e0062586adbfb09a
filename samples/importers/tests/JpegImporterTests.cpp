/*
 * Checks the importer at two levels. The first tests call Decode directly with small pictures
 * encoded in memory, and look at row order, alpha and the failure of bad or oversized data. The
 * last one goes through the importer model with a real file, while doubles stand in for the
 * project store and the preview service, and follows a good import, a damaged file and a refused
 * save in turn. Its steps share one project double and one model, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "editor_shell/test_support/RecordingPreviews.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/formats/Jpeg.h"
#include "platform/formats/Png.h"
#include "platform/graphics/Sprite.h"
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
  // The first 8 * 4 * 3 = 96 of the 192 bytes are the upper four rows; the rest keep the zeros of
  // the constructor.
  std::fill(rgb.begin(), rgb.begin() + 8 * 4 * 3, 255);
  return Formats::Jpeg::Encode(rgb, 8, 8, 95);
}

class JpegImporterTest : public Testing::EngineTest {
 protected:
  // The file is read on a worker in real time, and the import goes on in the frames after it.
  bool TickUntilDone(const VornEngine::Task<>& task) {
    // Gives up after 2000 rounds of at least 5 ms, so 10 seconds or more, and returns false. A
    // stuck import then fails the caller's assertion instead of hanging the run.
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Tick();
    }
    return task.IsCompleted();
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // In the test's own data folder: ctest runs this fixture's tests side by side, so a shared folder went under
    // one test while another removed it.
    const std::filesystem::path folder = DataFolder() / "imports";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before its path is handed out.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
};

// GetPixels32 starts at the bottom-left texel and ends at the top-right one, so an import without
// the row flip would swap the two colours checked here.
TEST_F(JpegImporterTest, DecodingPutsTheFilesTopRowAtTheTexturesTop) {
  VornEngine::Texture2D* texture = JpegImporter::Decode(TwoBandJpeg(), "bands.jpg");
  ASSERT_EQ(texture->Width(), 8);
  ASSERT_EQ(texture->Height(), 8);
  const std::vector<VornEngine::Color32> texels = texture->GetPixels32();
  // JPEG is lossy, so the test asks for nearly black and nearly white instead of exact values.
  EXPECT_LT(texels.front().r, 30) << "bottom-left is black";
  EXPECT_GT(texels.back().r, 225) << "top-right is white";
  EXPECT_EQ(texels.back().a, 255);
  VornEngine::Object::DestroyImmediate(texture);
}

// PNG is lossless, so exact values can be expected. The alpha of 128 shows that the fourth byte
// was used, since the path for three channels would give 255.
TEST_F(JpegImporterTest, APngUnderTheJpgNameDecodesWithItsAlpha) {
  // 2 x 1, top row first: opaque red, half-transparent green.
  const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 128};
  VornEngine::Texture2D* texture =
      JpegImporter::Decode(Formats::Png::Encode(rgba, 2, 1, Formats::Png::Channels::Rgba), "png.jpg");
  ASSERT_EQ(texture->Width(), 2);
  const std::vector<VornEngine::Color32> texels = texture->GetPixels32();
  EXPECT_EQ(texels[0].r, 255);
  EXPECT_EQ(texels[1].g, 255);
  EXPECT_EQ(texels[1].a, 128);
  VornEngine::Object::DestroyImmediate(texture);
}

// A PNG header claiming a picture far over the limits, with no pixels behind it.
std::vector<std::uint8_t> HugePngHeader() {
  // Starts from a valid 1 x 1 picture, so that the signature is intact and the bytes go to the PNG
  // decoder.
  std::vector<std::uint8_t> png = Formats::Png::Encode(std::vector<std::uint8_t>{0, 0, 0}, 1, 1, Formats::Png::Channels::Rgb);
  // The IHDR chunk's width and height, big-endian, after the signature, the length and the type.
  for (std::size_t at : {std::size_t{16}, std::size_t{20}}) {
    // The four bytes 00 10 00 00 read as 0x00100000, which is 1048576 pixels, for the width at
    // offset 16 and then for the height at offset 20.
    png[at] = 0x00;
    png[at + 1] = 0x10;
    png[at + 2] = 0x00;
    png[at + 3] = 0x00;
  }
  return png;
}

TEST_F(JpegImporterTest, DamagedOrOversizedImagesFailAsImportFailures) {
  std::vector<std::uint8_t> truncated = TwoBandJpeg();
  truncated.resize(truncated.size() / 2);
  std::vector<std::uint8_t> noise(4096);
  // A fixed formula instead of a random source, so each run sees the same bytes. The first one is
  // 0, which rules out the PNG signature and sends the noise to the JPEG decoder.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  // In order: no bytes at all, the mere start of a JPEG, half a JPEG, noise, and the oversized
  // PNG. Only the last takes the PNG path.
  const std::vector<std::uint8_t> cases[] = {{}, {0xFF, 0xD8, 0xFF}, truncated, noise, HugePngHeader()};
  for (const auto& bytes : cases) {
    // Adds the input's size to a failure's output, which tells the cases of the loop apart.
    SCOPED_TRACE(bytes.size());
    try {
      JpegImporter::Decode(bytes, "bad.jpg");
      ADD_FAILURE() << "decoded";
    } catch (const FileImporterException& e) {
      EXPECT_STREQ(e.what(), "Unable to load image bad.jpg");
    }
  }
  // The same 8 x 8 picture decodes in the first test; here it fails only because its side exceeds
  // the device limit of 4.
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
  // Name and width are copied out during the save because the importer destroys its texture once
  // the save is over. Keeping the pointer for the checks below would leave it dangling.
  project.saveNew = [&](const Testing::ProjectAsyncDouble::Items& folders,
                        const Testing::ProjectAsyncDouble::Objects& objects) {
    savedFolder = folders.at(0);
    auto* texture = dynamic_cast<VornEngine::Texture2D*>(objects.at(0).Get());
    savedName = texture->Name();
    savedWidth = texture->Width();
    return VornEngine::Task<Testing::ProjectAsyncDouble::Items>::FromResult({});
  };
  Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IProjectAsync>(&project);
  Testing::RecordingPreviews previews;
  Arbelt::QvCommon::IOC::Register<Arbelt::QvCommon::IResourcePreviewUtility>(&previews);
  auto* models = VornEngine::SceneObject::Create("Models");
  auto* model = models->AddComponent<Arbelt::DaRevadi::Models::ImporterModel>();
  TakeAllLogs(VornEngine::LogType::Warning);

  // Looked up in upper case although the importer declares ".jpg": the model's lookup ignores
  // case.
  ASSERT_NE(model->GetImporter(".JPG"), nullptr);
  const std::string path = Write("photo.jpg", TwoBandJpeg());
  VornEngine::Task<> task = model->ImportAsync(path, ".jpg", {});
  ASSERT_TRUE(TickUntilDone(task));
  // Rethrows a failure held by the task, so that its message shows up here and not as a puzzling
  // mismatch in the checks below.
  task.ThrowIfFailed();
  EXPECT_EQ(savedFolder, project.rootFolder);
  // The importer does not strip extensions itself, so the model has to pass a target path that
  // already ends in "photo".
  EXPECT_EQ(savedName, "photo");
  EXPECT_EQ(savedWidth, 8);
  ASSERT_EQ(previews.made.size(), 1u);
  EXPECT_TRUE(previews.made[0].second) << "the preview of an instance";
  const auto& extensions = model->Extensions();
  const auto jpg = std::find(extensions.begin(), extensions.end(), ".jpg");
  ASSERT_NE(jpg, extensions.end());
  // Icons run parallel to the extensions, so the position of ".jpg" in one list picks the icon in
  // the other.
  const VornEngine::Sprite* icon = model->Icons().at(static_cast<std::size_t>(jpg - extensions.begin()));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Name(), "Importers/Jpg");

  // Two bytes are enough to be read but not to be decoded. The failure is stored in the task and
  // surfaces at ThrowIfFailed, not at the call.
  VornEngine::Task<> damaged = model->ImportAsync(Write("damaged.jpg", {0xFF, 0xD8}), ".jpg", {});
  ASSERT_TRUE(TickUntilDone(damaged));
  EXPECT_THROW(damaged.ThrowIfFailed(), FileImporterException);

  // A failed save fails the import with the store's message, and the decoded texture goes all the same.
  project.saveNew = [](const Testing::ProjectAsyncDouble::Items&, const Testing::ProjectAsyncDouble::Objects&)
      -> VornEngine::Task<Testing::ProjectAsyncDouble::Items> { throw VornEngine::InvalidOperationException("Disk full"); };
  // Counted before the import and compared after it: an equal number shows that the decoded
  // texture was destroyed although the save threw.
  const std::size_t textures = VornEngine::FindAllIncludingTemplates<VornEngine::Texture2D>().size();
  VornEngine::Task<> refused = model->ImportAsync(path, ".jpg", {});
  ASSERT_TRUE(TickUntilDone(refused));
  try {
    refused.ThrowIfFailed();
    ADD_FAILURE() << "imported";
  } catch (const FileImporterException& e) {
    // The importer copies the text of the inner exception, so the store's reason is what the user
    // gets to see.
    EXPECT_STREQ(e.what(), "Disk full");
  }
  EXPECT_EQ(VornEngine::FindAllIncludingTemplates<VornEngine::Texture2D>().size(), textures);
  // The container was given the addresses of local objects, so both registrations have to go
  // before the test returns.
  Arbelt::QvCommon::IOC::Unregister<Arbelt::QvCommon::IResourcePreviewUtility>(&previews);

  VornEngine::SceneObject::DestroyImmediate(models);
  Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IProjectAsync>(&project);
}

}  // namespace
}  // namespace Tavrin::Samples

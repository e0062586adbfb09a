/*
 * Writes small meshes out as OBJ, MTL, PNG and zip, and checks what the exporter produced. Some
 * tests call ObjExporterCustom directly and compare the returned text, so that order, number
 * format and index values are pinned down. Others go through SimpleExporter::ExportToPath, which
 * writes files, and then read those back with ObjReader or ZipReader or inspect the folder. The
 * fixture builds painted cubes and paths below the export folder, and the small helpers at the top
 * split text into lines and count line prefixes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mesh/ObjExporterCustom.h"
#include "mesh/SimpleExporter.h"
#include "mesh/tests/MeshTest.h"
#include "platform/device/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Transform.h"
#include "platform/formats/ObjReader.h"
#include "platform/formats/ZipReader.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "testing/ObjFaceCorners.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Device::Files;
using VornEngine::Vector3;

// std::getline drops the newline and yields nothing after a final one, so "a\n\n" becomes {"a",
// ""}. An empty string at the end of an expected list therefore stands for a written blank line,
// not for the end of the text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Turns the text into bytes one char at a time, because ObjReader::Read is given a byte vector.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  const std::string text = Files::ReadAllText(path);
  return {text.begin(), text.end()};
}

int CountPrefix(const std::string& text, const std::string& prefix) {
  int count = 0;
  // rfind with position 0 can match only at the start of the line, so this is a starts-with test
  // whose bool adds 0 or 1. Callers pass the trailing space as well: "v " counts positions without
  // also counting "vt" and "vn" lines.
  for (const std::string& line : Lines(text)) count += line.rfind(prefix, 0) == 0;
  return count;
}

class ExportTest : public Testing::MeshTest {
 protected:
  // The colour's alpha ends up as the "d" value in the MTL text. With textured set, the material
  // also gets a main texture, which a Directory or Zip export writes as a PNG named after the
  // material.
  VornEngine::Material* Paint(const std::string& name, VornEngine::Color color, bool textured = false) {
    VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    material->SetName(name);
    material->SetColor(color);
    if (textured) {
      VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2);
      // The four pixels differ, so a decoded copy can be told from a blank or reordered image. The
      // read-back test relies on index 1 being green.
      texture->SetPixels32({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
      texture->Apply();
      material->SetMainTexture(texture);
    }
    return material;
  }

  PKMesh* PaintedCube(const char* name, VornEngine::Material* material, Vector3 position) {
    PKMesh* cube = MakeCube(name);
    cube->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
    cube->Transform()->SetPosition(position);
    return cube;
  }

  // With no sub-folder given, this is the export folder itself; otherwise it is a path directly
  // below it. The method builds the path without creating the folder.
  std::string Folder(const std::string& sub) const {
    return sub.empty() ? SimpleExporter::ExportFolder() : Files::ChildPath(SimpleExporter::ExportFolder(), sub);
  }

  // Every OBJ warning the reader logs is a failure of the export.
  void ExpectNoReaderWarnings() {
    // The check matches the prefix whatever the log's level, and it runs over the logs present at
    // the time of the call, so it has to come after the reading it is meant to judge.
    for (const auto& log : Logs()) EXPECT_EQ(log.message.rfind("OBJ: ", 0), std::string::npos) << log.message;
  }
};

// Positions are written rounded to a thousandth and merged: a face whose corners merge is written with its distinct
// corners, or left out when fewer than three remain, so no face line names a vertex twice.
TEST_F(ExportTest, FacesWhoseCornersMergeAreWrittenWithoutRepeatedVertices) {
  // The first quad is ordinary. In the second, x = 1.0002 rounds to 1.0, which leaves two distinct
  // corners, so the face disappears. In the third, (3.0002, 1) rounds onto (3, 1), which leaves
  // three corners and makes a triangle.
  PKMesh* mesh = MakeEditable(Quads({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                     {{1, 0, 0}, {1, 1, 0}, {1.0002f, 1, 0}, {1.0002f, 0, 0}},
                                     {{2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3.0002f, 1, 0}}}),
                              "Slivers");
  std::vector<ModelCustom> models{ModelCustom("Slivers", *mesh->PlykitMesh(), true)};
  std::string obj, mtl;
  std::vector<ExportedTexture> textures;
  ASSERT_TRUE(ObjExporterCustom::Export("Slivers", models, false, obj, mtl, textures));
  std::vector<int> cornerCounts;
  for (const Tavrin::Testing::ObjFace& face : Tavrin::Testing::ObjFaces(obj)) {
    EXPECT_FALSE(Tavrin::Testing::RepeatsPosition(face)) << face.line;
    cornerCounts.push_back(static_cast<int>(face.positions.size()));
  }
  EXPECT_EQ(cornerCounts, (std::vector<int>{4, 3})) << "the 0.2 mm strip is left out, the pointed quad is a triangle";
}

// Pins the format down completely. Positions have x negated, so x = 1 is written as -1.0 and the
// normal's zero x as -0.0. Mirroring one axis flips the winding, which is why the face line runs
// 4, 3, 2, 1: in that order the mirrored corners again give a normal of (0, 0, -1), matching the
// vn line.
TEST_F(ExportTest, TheTextOfOneQuadIsExact) {
  PKMesh* quad = MakeEditable(Quads({{{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}}), "My Quad");
  Plykit::PolyMesh& mesh = quad->PlykitMesh()->Mesh();
  mesh.SetTextures({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // The faces are marked manual, and the vt lines expected below are exactly the coordinates set
  // above, in the same order.
  for (const auto& face : mesh.Faces()) face->SetManualUV(true);
  quad->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
      Paint("Red Paint", {1, 0, 0, 0.5f}));
  std::vector<ModelCustom> models{ModelCustom("My Quad", *quad->PlykitMesh(), true)};
  std::string obj, mtl;
  std::vector<ExportedTexture> textures;
  ASSERT_TRUE(ObjExporterCustom::Export("Quad Scene", models, true, obj, mtl, textures));

  std::vector<std::string> lines = Lines(obj);
  // Guards the access to lines[2] and the erase below, which would be undefined on a shorter text.
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[2].rfind("# 20", 0), 0u);  // the local date and time
  // The timestamp changes with every run, so it is removed once its prefix has been checked;
  // everything else can then be compared exactly.
  lines.erase(lines.begin() + 2);
  // Spaces become underscores in the mtllib, g and usemtl names, while the "o" line keeps "Quad
  // Scene" as given. The usemtl name has to equal the newmtl name in the MTL text, or a reader
  // could not connect the two.
  const std::vector<std::string> expected = {
      "# Tavrin", "# https://tavrin.invalid", "", "mtllib ./Quad_Scene.mtl", "o Quad Scene", "", "g My_Quad",
      "v -1.0 0.0 0.0", "v -1.0 1.0 0.0", "v -2.0 1.0 0.0", "v -2.0 0.0 0.0", "",
      "vt 0.0 0.0", "vt 0.0 1.0", "vt 1.0 1.0", "vt 1.0 0.0", "",
      "vn -0.0 0.0 -1.0", "",
      "usemtl Red_Paint", "f 4/4/1 3/3/1 2/2/1 1/1/1", ""};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(Lines(mtl), (std::vector<std::string>{"newmtl Red_Paint", "Kd 1.0 0.0 0.0", "d 0.5", ""}));
  EXPECT_TRUE(textures.empty());
}

TEST_F(ExportTest, MaterialsGetUniqueSafeNamesAndDefaultColours) {
  // This material has no shader and no colour is set on it. It must still produce a full entry,
  // expected below as white and opaque. It also shares its name with the first material, which
  // forces a unique name.
  VornEngine::Material* plain = VornEngine::Material::Create(nullptr);
  plain->SetName("Brick Wall");
  std::vector<ModelCustom> models{
      ModelCustom("A", *PaintedCube("A", Paint("Brick Wall", {0, 1, 0, 1}), {})->PlykitMesh(), true),
      ModelCustom("B", *PaintedCube("B", plain, {})->PlykitMesh(), true),
      ModelCustom("C", *PaintedCube("C", Paint("../x/y", {0, 1, 0, 1}), {})->PlykitMesh(), true)};
  ObjExporterCustom::MaterialNames names;
  std::vector<ExportedTexture> textures;
  const std::vector<std::string> mtl = Lines(ObjExporterCustom::WriteMtlContents(models, {}, names, textures));
  // Entries follow the order of the models. The second "Brick Wall" gets the suffix _1, so a
  // usemtl line can refer to just one of them. In "../x/y" the slashes become underscores and the
  // dots stay, so the name no longer contains a path separator.
  EXPECT_EQ(mtl, (std::vector<std::string>{"newmtl Brick_Wall", "Kd 0.0 1.0 0.0", "d 1.0", "",
                                           "newmtl Brick_Wall_1", "Kd 1.0 1.0 1.0", "d 1.0", "",
                                           "newmtl .._x_y", "Kd 0.0 1.0 0.0", "d 1.0", ""}));
}

TEST_F(ExportTest, AGroupedSceneReadsBackUnchanged) {
  VornEngine::Material* brick = Paint("Brick", {0.5f, 0.25f, 1, 1}, true);
  VornEngine::Material* glass = Paint("Glass", {0, 0, 1, 0.25f});
  std::vector<PKMesh*> meshes = {PaintedCube("First Cube", brick, {0, 0, 0}), PaintedCube("Second", glass, {5, 0, 0})};
  const std::string folder = Folder("scene");
  // The first flag puts both meshes into one OBJ file named after the scene. With false, as in the
  // one-by-one test below, every mesh gets a file of its own.
  auto path = SimpleExporter::ExportToPath(meshes, folder, "My Scene", SimpleExporter::ExportType::Directory, true,
                                           true);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, Files::ChildPath(folder, "My_Scene.obj"));

  const Formats::ObjModel model = Formats::ObjReader::Read(ReadFile(*path), Formats::MtlSource::Folder(folder));
  // The reader keeps flat float arrays, so the count is 2 cubes of 8 positions with 3 floats each,
  // 48 in all. Normals are one per cube side: 2 x 6 x 3 = 36.
  EXPECT_EQ(model.Positions.size(), 2u * 8 * 3);
  EXPECT_EQ(model.Normals.size(), 2u * 6 * 3);  // merged within each model
  EXPECT_EQ(model.Uvs.size() % 2, 0u);
  EXPECT_FALSE(model.Uvs.empty());
  ASSERT_EQ(model.Materials.size(), 2u);
  size_t faces = 0;
  std::set<std::string> groups;
  for (const Formats::ObjShape& shape : model.Shapes) {
    groups.insert(shape.Name);
    faces += shape.FaceCount;
    // A shape owns the run of faces from FirstFace up to, but not including, FirstFace +
    // FaceCount. The group name tells which cube a face came from, so swapped material assignments
    // would show up here.
    for (size_t f = shape.FirstFace; f < shape.FirstFace + shape.FaceCount; ++f) {
      EXPECT_EQ(model.FaceSizes[f], 4);
      const Formats::ObjMaterial& material = model.Materials.at(model.FaceMaterials[f]);
      const bool isBrick = shape.Name == "First_Cube";
      EXPECT_EQ(material.Name, isBrick ? "Brick" : "Glass");
      EXPECT_FLOAT_EQ(material.Alpha, isBrick ? 1.0f : 0.25f);
      // Index 1 is the green channel: 0.25 for the brick colour and 0 for the glass.
      EXPECT_FLOAT_EQ(material.Diffuse[1], isBrick ? 0.25f : 0);
    }
  }
  EXPECT_EQ(groups, (std::set<std::string>{"First_Cube", "Second"}));
  // Two cubes of 6 quads give 12 faces, and 12 faces of 4 corners give the 48 corners below.
  EXPECT_EQ(faces, 12u);
  EXPECT_EQ(model.Corners.size(), 48u);
  // Looks the material up by name, so the test does not depend on the order in which the reader
  // lists the two.
  const Formats::ObjMaterial& brickRead = model.Materials[0].Name == "Brick" ? model.Materials[0] : model.Materials[1];
  EXPECT_EQ(brickRead.DiffuseTexture, "Brick.png");
  ASSERT_TRUE(brickRead.DiffuseTextureBytes);
  VornEngine::Texture2D* decoded = VornEngine::Texture2D::Create(1, 1);
  const auto& png = *brickRead.DiffuseTextureBytes;
  // Decoding proves that the bytes are a readable image and not merely present. The target starts
  // at 1 x 1, so a width of 2 must come from the loaded data.
  ASSERT_TRUE(decoded->LoadImage(std::as_bytes(std::span(png.data(), png.size()))));
  EXPECT_EQ(decoded->Width(), 2);
  EXPECT_EQ(decoded->GetPixels32()[1], VornEngine::Color32(0, 255, 0, 255));
  ExpectNoReaderWarnings();
}

TEST_F(ExportTest, AZipHoldsExactlyTheFilesWritten) {
  const std::string folder = Folder("zipped");
  Files::CreateDirectory(Files::ChildPath(folder, "inner"));
  // Sits below the folder that is being packed. The archive must not pick it up, and the export
  // must leave it on disk, which is checked further down.
  Files::WriteAllText(Files::ChildPath(Files::ChildPath(folder, "inner"), "private.txt"), "keep me out");
  std::vector<PKMesh*> meshes = {PaintedCube("Cube", Paint("Brick", {1, 1, 1, 1}, true), {})};
  auto archive = SimpleExporter::ExportToPath(meshes, folder, "Packed", SimpleExporter::ExportType::Zip, true, true);
  ASSERT_TRUE(archive);
  // The archive is placed in the export folder under the export's name, beside the "zipped" folder
  // and not inside it.
  EXPECT_EQ(*archive, Files::ChildPath(SimpleExporter::ExportFolder(), "Packed.zip"));
  const Formats::ZipReader zip = Formats::ZipReader::Open(*archive);
  std::set<std::string> entries;
  for (const Formats::ZipEntry& entry : zip.Entries()) entries.insert(entry.Name);
  EXPECT_EQ(entries, (std::set<std::string>{"Packed.obj", "Packed.mtl", "Brick.png"}));
  EXPECT_TRUE(Files::FileExists(Files::ChildPath(Files::ChildPath(folder, "inner"), "private.txt")));

  std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;
  for (const std::string& entry : entries) files[entry] = zip.Read(entry, std::uint64_t{1} << 20);
  // The model is read from the unpacked bytes alone. The material file and the texture have to be
  // found in the map by the names the OBJ and MTL text give them, which shows that the archive is
  // complete in itself.
  const Formats::ObjModel model = Formats::ObjReader::Read(files["Packed.obj"], Formats::MtlSource::Files(files));
  ASSERT_EQ(model.Materials.size(), 1u);
  EXPECT_TRUE(model.Materials[0].DiffuseTextureBytes);
  ExpectNoReaderWarnings();
}

TEST_F(ExportTest, AForeignFolderIsRefusedAndKeepsItsFiles) {
  std::vector<PKMesh*> meshes = {MakeCube()};
  // Three ways to leave the export folder: a folder elsewhere in the data folder, a path that
  // begins with the export folder but climbs out through "..", and the data folder itself. The
  // second would pass a plain comparison of path prefixes.
  for (const std::string& foreign :
       {Files::ChildPath(VornEngine::Application::DataFolder(), "documents"), Folder("") + "/../documents",
        VornEngine::Application::DataFolder()}) {
    Files::CreateDirectory(Files::ChildPath(VornEngine::Application::DataFolder(), "documents"));
    const std::string precious = Files::ChildPath(Files::ChildPath(VornEngine::Application::DataFolder(), "documents"),
                                                  "precious.json");
    // Written anew in every round, so each foreign path is tested against a file that is known to
    // exist.
    Files::WriteAllText(precious, "{}");
    EXPECT_FALSE(SimpleExporter::ExportToPath(meshes, foreign, "Cube", SimpleExporter::ExportType::Directory, true,
                                              true));
    ExpectLog(VornEngine::LogType::Error, "Refused to export");
    EXPECT_TRUE(Files::FileExists(precious)) << foreign;
  }
}

TEST_F(ExportTest, ObjOnlyWritesOneFileWithoutMaterials) {
  const std::string folder = Folder("");
  Files::CreateDirectory(folder);
  Files::WriteAllText(Files::ChildPath(folder, "old.obj"), "stale");
  std::vector<PKMesh*> meshes = {PaintedCube("Cube", Paint("Brick", {1, 1, 1, 1}, true), {})};
  auto path = SimpleExporter::ExportToPath(meshes, folder, "Only", SimpleExporter::ExportType::ObjOnly, true, true);
  ASSERT_TRUE(path);
  // The vectors are compared in order, and "Only.obj" sorts before "old.obj" because upper-case
  // letters come first in byte order. The cube's material is textured, so an MTL or PNG file
  // written by mistake would show up here as an extra entry.
  EXPECT_EQ(Files::GetFiles(folder), (std::vector<std::string>{Files::ChildPath(folder, "Only.obj"),
                                                                Files::ChildPath(folder, "old.obj")}))
      << "the export's own file beside an unrelated one, which stays";
  EXPECT_EQ(Files::ReadAllText(Files::ChildPath(folder, "old.obj")), "stale");
  const std::string obj = Files::ReadAllText(*path);
  // With no material file beside it, the OBJ text must not refer to one.
  EXPECT_EQ(CountPrefix(obj, "mtllib"), 0);
  EXPECT_EQ(CountPrefix(obj, "v "), 8);
  EXPECT_EQ(CountPrefix(obj, "f "), 6);
}

TEST_F(ExportTest, ModelsExportedOneByOneKeepEachOthersFilesAndGroupedIndexesContinue) {
  const std::string folder = Folder("each");
  std::vector<PKMesh*> meshes = {MakeCube("Left"), MakeCube("Right")};
  // The file names are made from the export name and the mesh name, and the returned path is that
  // of the last mesh. Both meshes go to the same folder, so writing the second must not remove
  // what the first left there.
  auto last = SimpleExporter::ExportToPath(meshes, folder, "Set", SimpleExporter::ExportType::Directory, false, true);
  ASSERT_TRUE(last);
  EXPECT_EQ(*last, Files::ChildPath(folder, "Set_Right.obj"));
  EXPECT_TRUE(Files::FileExists(Files::ChildPath(folder, "Set_Left.obj")));
  EXPECT_TRUE(Files::FileExists(Files::ChildPath(folder, "Set_Left.mtl")));

  // Grouped, the second model's corners continue after the first's lines.
  std::vector<ModelCustom> models{ModelCustom("Left", *meshes[0]->PlykitMesh(), true),
                                  ModelCustom("Right", *meshes[1]->PlykitMesh(), true)};
  std::string obj, mtl;
  std::vector<ExportedTexture> textures;
  ASSERT_TRUE(ObjExporterCustom::Export("Both", models, true, obj, mtl, textures));
  const std::vector<std::string> lines = Lines(obj);
  // Starting the search for a face line at the second group's header ensures that the line found
  // belongs to the second model.
  const auto second = std::find(lines.begin(), lines.end(), "g Right");
  ASSERT_NE(second, lines.end());
  const auto face = std::find_if(second, lines.end(), [](const std::string& l) { return l.rfind("f ", 0) == 0; });
  ASSERT_NE(face, lines.end());
  // The first cube wrote 8 positions: every position index of this model lies above them.
  EXPECT_EQ(face->substr(0, 5), "f 12/");
}

TEST_F(ExportTest, LongAndHostileNamesStayInTheFolderAndFit) {
  const std::string folder = Folder("names");
  std::vector<PKMesh*> meshes = {MakeCube()};
  auto path = SimpleExporter::ExportToPath(meshes, folder, std::string(120, 'a'), SimpleExporter::ExportType::ObjOnly,
                                           true, true);
  ASSERT_TRUE(path);
  // The 120 letters are cut to 100 before the extension is added.
  EXPECT_EQ(Files::GetFileName(*path), std::string(100, 'a') + ".obj");

  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "\xF0\x9F\x98\x80";  // 400 bytes of four-byte code points
  path = SimpleExporter::ExportToPath(meshes, folder, wide, SimpleExporter::ExportType::ObjOnly, true, true);
  ASSERT_TRUE(path);
  const std::string name = Files::GetFileName(*path);
  EXPECT_LE(name.size(), Files::MAX_NAME_BYTES);
  // Subtracting 4 removes ".obj"; what remains must be a multiple of 4, since each code point here
  // takes 4 bytes. A cut in the middle of one would leave a remainder and invalid UTF-8.
  EXPECT_EQ((name.size() - 4) % 4, 0u);  // whole code points only

  path = SimpleExporter::ExportToPath(meshes, folder, "../../evil name", SimpleExporter::ExportType::ObjOnly, true,
                                      true);
  ASSERT_TRUE(path);
  // GetFullPath normalises the expected folder before the comparison. The slashes in the name
  // became underscores, so the ".." parts are ordinary characters of a file name and do not climb.
  EXPECT_EQ(Files::GetDirectoryName(*path), Files::GetFullPath(folder));
  EXPECT_EQ(Files::GetFileName(*path), ".._.._evil_name.obj");
  path = SimpleExporter::ExportToPath(meshes, folder, "", SimpleExporter::ExportType::ObjOnly, true, true);
  ASSERT_TRUE(path);
  EXPECT_EQ(Files::GetFileName(*path), "TavrinModel.obj");
}

TEST_F(ExportTest, EmptyMeshesAndNonFiniteValues) {
  PKMesh* empty = MakeCube("Empty");
  // The mesh object still exists but has nothing to write. The model is skipped with a warning
  // that names it, and as no other model is left, the second warning follows and no path is
  // returned.
  empty->Clear();
  std::vector<PKMesh*> meshes = {empty};
  EXPECT_FALSE(SimpleExporter::ExportToPath(meshes, Folder("empty"), "Nothing", SimpleExporter::ExportType::Directory,
                                            true, true));
  ExpectLog(VornEngine::LogType::Warning, "Trying to export an empty model : Nothing. This model won't be exported.");
  ExpectLog(VornEngine::LogType::Warning, "No meshes selected.");
  EXPECT_FALSE(SimpleExporter::ExportToPath({}, Folder("empty"), "Nothing", SimpleExporter::ExportType::Directory,
                                            true, true));

  PKMesh* broken = MakeCube("Broken");
  // Two vertices are spoiled in different ways, infinity and NaN, yet the export must still
  // succeed. Neither word may reach the text, because an OBJ reader expects plain numbers.
  broken->PlykitMesh()->Mesh().SetPosition(0, {std::numeric_limits<float>::infinity(), 0, 0});
  broken->PlykitMesh()->Mesh().SetPosition(1, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
  std::vector<ModelCustom> models{ModelCustom("Broken", *broken->PlykitMesh(), true)};
  std::string obj, mtl;
  std::vector<ExportedTexture> textures;
  ASSERT_TRUE(ObjExporterCustom::Export("Broken", models, false, obj, mtl, textures));
  EXPECT_EQ(obj.find("inf"), std::string::npos);
  EXPECT_EQ(obj.find("nan"), std::string::npos);
  ExpectLog(VornEngine::LogType::Warning, "not finite");
  // ExpectLog has already taken the one warning, so a second one, say one for each bad vertex,
  // would be found here.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "not finite"));  // once per model
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration

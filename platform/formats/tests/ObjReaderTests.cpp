#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/ObjReader.h"
#include "testing/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Formats::MtlSource;
using Formats::ObjReader;
using VornEngine::LogType;

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// A quad and a triangle in two named shapes, with CRLF line ends and a BOM.
const char* const QUAD_AND_TRIANGLE =
    "\xEF\xBB\xBFmtllib sub/../materials.mtl\r\n"
    "v 0 0 0\r\nv 1 0 0\r\nv 1 1 0\r\nv 0 1 0\r\n"
    "vt 0 0\r\nvt 1 0\r\nvt 1 1\r\n"
    "vn 0 0 1\r\n"
    "o Quad\r\nusemtl Red\r\nf 1/1/1 2/2/1 3/3/1 4//1\r\n"
    "g Tri\r\nusemtl Glass\r\nf 1 2 -1\r\n";

const char* const MATERIALS =
    "newmtl Red\nKd 1 0 0\nd 0.5\nmap_Kd C:\\textures\\red.png\n"
    "newmtl Glass\nKd 0 0 1\nTr 0.25\n";

class ObjReaderTest : public Tavrin::Testing::EngineTest {};

TEST_F(ObjReaderTest, ReadsShapesFacesAndMaterialsFromMemory) {
  auto source = MtlSource::Files({{"materials.mtl", ToBytes(MATERIALS)}, {"red.png", Bytes{1, 2, 3}}});
  auto model = ObjReader::Read(ToBytes(QUAD_AND_TRIANGLE), source, {.Triangulate = false});
  EXPECT_EQ(model.Positions.size(), 12u);
  EXPECT_EQ(model.Uvs.size(), 6u);
  EXPECT_EQ(model.Normals.size(), 3u);
  ASSERT_EQ(model.Shapes.size(), 2u);
  const auto& quad = model.Shapes[0];
  EXPECT_EQ(quad.Name, "Quad");
  EXPECT_EQ(quad.FaceSizes, (std::vector<int>{4}));
  EXPECT_EQ(quad.Corners[3].Position, 3);
  EXPECT_EQ(quad.Corners[3].Uv, -1);
  EXPECT_EQ(quad.Corners[3].Normal, 0);
  const auto& tri = model.Shapes[1];
  EXPECT_EQ(tri.Name, "Tri");
  EXPECT_EQ(tri.Corners[2].Position, 3);  // -1 is the last position so far
  EXPECT_EQ(tri.Corners[2].Normal, -1);

  ASSERT_EQ(model.Materials.size(), 2u);
  EXPECT_EQ(model.Materials[quad.FaceMaterials[0]].Name, "Red");
  EXPECT_EQ(model.Materials[tri.FaceMaterials[0]].Name, "Glass");
  const auto& red = model.Materials[quad.FaceMaterials[0]];
  EXPECT_EQ(red.Diffuse, (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(red.Alpha, 0.5f);
  EXPECT_EQ(red.DiffuseTexture, "C:\\textures\\red.png");
  EXPECT_EQ(red.DiffuseTextureBytes, (Bytes{1, 2, 3}));
  EXPECT_EQ(model.Materials[tri.FaceMaterials[0]].Alpha, 0.75f);
  TakeAllLogs(LogType::Warning);

  auto triangulated = ObjReader::Read(ToBytes(QUAD_AND_TRIANGLE), source);
  EXPECT_EQ(triangulated.Shapes[0].FaceSizes, (std::vector<int>{3, 3}));
  EXPECT_EQ(triangulated.Shapes[0].FaceMaterials, (std::vector<int>{quad.FaceMaterials[0], quad.FaceMaterials[0]}));
  TakeAllLogs(LogType::Warning);
}

TEST_F(ObjReaderTest, AFolderSourceOpensOnlyFilesDirectlyInIt) {
  fs::path folder = DataFolder() / "model";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "materials.mtl") << "newmtl Red\nKd 1 0 0\nmap_Kd ../../secret.png\n";
  std::ofstream(DataFolder() / "secret.png") << "outside";
  std::ofstream(folder / "sub" / "deep.mtl") << "newmtl Deep\n";
  auto model = ObjReader::Read(ToBytes(QUAD_AND_TRIANGLE), MtlSource::Folder(folder));
  ASSERT_EQ(model.Materials.size(), 1u);  // materials.mtl found by its base name
  EXPECT_FALSE(model.Materials[0].DiffuseTextureBytes);  // "../../secret.png" is not followed
  ExpectLog(LogType::Warning, "OBJ: the texture \"../../secret.png\"");
  TakeAllLogs(LogType::Warning);

  // A library only reachable through ".." or a link is not opened.
  fs::path other = DataFolder() / "other";
  fs::create_directories(other);
  fs::create_symlink(folder / "materials.mtl", other / "linked.mtl");
  for (const char* mtllib : {"../model/materials.mtl", "linked.mtl", "/etc/passwd", ".."}) {
    std::string obj = std::string("mtllib ") + mtllib + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl Red\nf 1 2 3\n";
    auto result = ObjReader::Read(ToBytes(obj), MtlSource::Folder(other));
    EXPECT_TRUE(result.Materials.empty()) << mtllib;
    EXPECT_EQ(result.Shapes.at(0).FaceMaterials, (std::vector<int>{-1})) << mtllib;
    ExpectLog(LogType::Warning, "OBJ: ");
    TakeAllLogs(LogType::Warning);
  }
}

TEST_F(ObjReaderTest, AMissingMaterialSourceWarns) {
  auto model = ObjReader::Read(ToBytes(QUAD_AND_TRIANGLE), MtlSource::None());
  EXPECT_EQ(model.Shapes.size(), 2u);
  EXPECT_TRUE(model.Materials.empty());
  ExpectLog(LogType::Warning, "OBJ: the material library \"sub/../materials.mtl\" is ignored");
  TakeAllLogs(LogType::Warning);
}

TEST_F(ObjReaderTest, RefusesBadIndicesAndShortFaces) {
  const std::pair<const char*, const char*> damaged[] = {
      {"position past the end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n"},
      {"relative index before the start", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 -4\n"},
      {"UV past the end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2/2 3/1\n"},
      {"normal past the end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\n"},
      {"two corners", "v 0 0 0\nv 1 0 0\nf 1 2\n"},
      {"no positions", "f 1 2 3\n"},
  };
  for (const auto& [name, text] : damaged) {
    for (bool triangulate : {true, false}) {
      EXPECT_THROW(ObjReader::Read(ToBytes(text), MtlSource::None(), {.Triangulate = triangulate}),
                   VornEngine::InvalidDataException)
          << name;
    }
  }
  EXPECT_THROW(ObjReader::Read(ToBytes("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n"), MtlSource::None()),
               VornEngine::FormatException);
  TakeAllLogs(LogType::Warning);
  Bytes huge(ObjReader::MAX_INPUT_BYTES + 1, ' ');
  EXPECT_THROW(ObjReader::Read(huge, MtlSource::None()), VornEngine::InvalidDataException);
}

}  // namespace

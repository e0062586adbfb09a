/*
 * Runs ObjReader on small OBJ texts built in memory and checks the flat arrays it returns: corners
 * index the positions, UVs and normals, shapes are runs of faces, and each face holds an index
 * into the materials. An MtlSource decides where material libraries and textures may come from:
 * given files, one folder, or nowhere. The tests keep two outcomes apart: a material or texture
 * that cannot be used is logged as a warning and the geometry is still read, while a bad face or a
 * model past a limit throws.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// Takes the length from the view, so a std::string passes its NUL bytes on, while a plain literal
// ends at its first one.
Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// A quad and a triangle in two named shapes, with CRLF line ends and a BOM.
const char* const QUAD_AND_TRIANGLE =
    "\xEF\xBB\xBFmtllib sub/../materials.mtl\r\n"
    "v 0 0 0\r\nv 1 0 0\r\nv 1 1 0\r\nv 0 1 0\r\n"
    "vt 0 0\r\nvt 1 0\r\nvt 1 1\r\n"
    "vn 0 0 1\r\n"
    "o Quad\r\nusemtl Red\r\nf 1/1/1 2/2/1 3/3/1 4//1\r\n"
    "g Tri\r\nusemtl Glass\r\nf 1 2 -1\r\n";

// Red gives its opacity with d and Glass its transparency with Tr, so both ways to an alpha are
// covered. The texture has a Windows path, whose last part must be found on any platform.
const char* const MATERIALS =
    "newmtl Red\nKd 1 0 0\nd 0.5\nmap_Kd C:\\textures\\red.png\n"
    "newmtl Glass\nKd 0 0 1\nTr 0.25\n";

class ObjReaderTest : public Tavrin::Testing::EngineTest {};

TEST_F(ObjReaderTest, ReadsShapesFacesAndMaterialsFromMemory) {
  // Files are keyed by base name: "sub/../materials.mtl" in the OBJ text and the full texture path
  // in the library must both find their entry.
  auto source = MtlSource::Files({{"materials.mtl", ToBytes(MATERIALS)}, {"red.png", Bytes{1, 2, 3}}});
  auto model = ObjReader::Read(ToBytes(QUAD_AND_TRIANGLE), source);
  // The arrays hold single floats: four positions of three make 12, three UVs of two make 6, and
  // one normal makes 3.
  EXPECT_EQ(model.Positions.size(), 12u);
  EXPECT_EQ(model.Uvs.size(), 6u);
  EXPECT_EQ(model.Normals.size(), 3u);
  EXPECT_EQ(model.FaceSizes, (std::vector<int>{4, 3}));  // polygons as written
  ASSERT_EQ(model.Corners.size(), 7u);
  // Corner 3 is "4//1": OBJ counts from one and the model from zero, so position 4 becomes 3 and
  // normal 1 becomes 0. The missing UV is -1.
  EXPECT_EQ(model.Corners[3].Position, 3);
  EXPECT_EQ(model.Corners[3].Uv, -1);
  EXPECT_EQ(model.Corners[3].Normal, 0);
  EXPECT_EQ(model.Corners[6].Position, 3);  // -1 is the last position so far
  EXPECT_EQ(model.Corners[6].Normal, -1);
  ASSERT_EQ(model.Shapes.size(), 2u);
  EXPECT_EQ(model.Shapes[0].Name, "Quad");
  EXPECT_EQ(model.Shapes[1].Name, "Tri");
  EXPECT_EQ(model.Shapes[1].FirstFace, 1u);
  EXPECT_EQ(model.Shapes[1].FaceCount, 1u);

  ASSERT_EQ(model.Materials.size(), 2u);
  // Looked up through the face's index, so the test does not depend on the order of Materials.
  EXPECT_EQ(model.Materials[model.FaceMaterials[0]].Name, "Red");
  EXPECT_EQ(model.Materials[model.FaceMaterials[1]].Name, "Glass");
  const auto& red = model.Materials[model.FaceMaterials[0]];
  EXPECT_EQ(red.Diffuse, (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(red.Alpha, 0.5f);
  EXPECT_EQ(red.DiffuseTexture, "C:\\textures\\red.png");
  EXPECT_EQ(red.DiffuseTextureBytes, (Bytes{1, 2, 3}));
  // Tr is the opposite of opacity: 1 - 0.25 gives 0.75.
  EXPECT_EQ(model.Materials[model.FaceMaterials[1]].Alpha, 0.75f);
  TakeAllLogs(LogType::Warning);
}

TEST_F(ObjReaderTest, KeepsLongPolygonsAndGroupsInFileOrder) {
  // A 1000-corner polygon, a group that holds no faces, and a group without a name.
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "v " + std::to_string(i) + " 0 0\n";
  // No face follows "g empty" before the next group starts, so it yields no shape.
  text += "g empty\ng first part\nf";
  for (int i = 1; i <= 1000; ++i) text += " " + std::to_string(i);
  // The group line with only a tab starts a new shape with an empty name; without that, both
  // triangles would be added to "first part".
  text += "\ng\t\nf 1 2 3\nf -1 -2 -3\n";
  auto model = ObjReader::Read(ToBytes(text), MtlSource::None());
  EXPECT_EQ(model.FaceSizes, (std::vector<int>{1000, 3, 3}));
  ASSERT_EQ(model.Shapes.size(), 2u);
  EXPECT_EQ(model.Shapes[0].Name, "first part");
  EXPECT_EQ(model.Shapes[0].FaceCount, 1u);
  EXPECT_EQ(model.Shapes[1].Name, "");
  EXPECT_EQ(model.Shapes[1].FaceCount, 2u);
  // Face 0 is the long polygon, so the unnamed shape starts at face 1.
  EXPECT_EQ(model.Shapes[1].FirstFace, 1u);
  EXPECT_EQ(model.Corners[999].Position, 999);
  // Relative indices count back from the last position read: with 1000 positions, -3 is 1000 - 3 =
  // 997 counted from zero.
  EXPECT_EQ(model.Corners.back().Position, 997);
}

TEST_F(ObjReaderTest, AFolderSourceOpensOnlyFilesDirectlyInIt) {
  fs::path folder = DataFolder() / "model";
  fs::create_directories(folder / "sub");
  // The library itself may be opened, but the texture it names has a path that leads out of the
  // folder.
  std::ofstream(folder / "materials.mtl") << "newmtl Red\nKd 1 0 0\nmap_Kd ../../secret.png\n";
  std::ofstream(DataFolder() / "secret.png") << "outside";
  std::ofstream(folder / "sub" / "deep.mtl") << "newmtl Deep\n";
  auto model = ObjReader::Read(ToBytes(QUAD_AND_TRIANGLE), MtlSource::Folder(folder));
  ASSERT_EQ(model.Materials.size(), 1u);  // materials.mtl found by its base name
  // The bytes are optional, and none at all is distinct from an empty file. The material itself is
  // kept without its texture.
  EXPECT_FALSE(model.Materials[0].DiffuseTextureBytes);  // "../../secret.png" is not followed
  ExpectLog(LogType::Warning, "OBJ: the texture \"../../secret.png\"");
  TakeAllLogs(LogType::Warning);

  // A library only reachable through ".." or a link is not opened.
  fs::path other = DataFolder() / "other";
  fs::create_directories(other);
  // The link sits directly in the folder and its target is a valid library, so only its being a
  // link can rule it out.
  fs::create_symlink(folder / "materials.mtl", other / "linked.mtl");
  for (const char* mtllib : {"../model/materials.mtl", "linked.mtl", "/etc/passwd", ".."}) {
    std::string obj = std::string("mtllib ") + mtllib + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl Red\nf 1 2 3\n";
    auto result = ObjReader::Read(ToBytes(obj), MtlSource::Folder(other));
    EXPECT_TRUE(result.Materials.empty()) << mtllib;
    // The face is still read; -1 marks it as having no material, because Red was never defined.
    EXPECT_EQ(result.FaceMaterials, (std::vector<int>{-1})) << mtllib;
    ExpectLog(LogType::Warning, "OBJ: ");
    TakeAllLogs(LogType::Warning);
  }
}

TEST_F(ObjReaderTest, AMissingMaterialSourceWarns) {
  auto model = ObjReader::Read(ToBytes(QUAD_AND_TRIANGLE), MtlSource::None());
  EXPECT_EQ(model.Shapes.size(), 2u);
  EXPECT_TRUE(model.Materials.empty());
  // The warning quotes the path as the OBJ text writes it, not the base name used for the lookup.
  ExpectLog(LogType::Warning, "OBJ: the material library \"sub/../materials.mtl\" is ignored");
  TakeAllLogs(LogType::Warning);
}

TEST_F(ObjReaderTest, RefusesBadIndicesAndShortFacesNamingTheLine) {
  // Three positions on lines 1 to 3; the face under test is on line 5.
  const std::string prefix = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\n";
  struct Case {
    const char* name;
    const char* face;     // or any line
    const char* message;  // part of the error, after "OBJ: line 5: "
    bool malformed;       // FormatException rather than InvalidDataException
  };
  // 4294967299 is 2^32 + 3, which cut to 32 bits would be the valid index 3, so the range must be
  // checked before narrowing. With three positions, -4 would resolve to 3 - 4 = -1, one before the
  // start.
  const Case cases[] = {
      {"position past the end", "f 1 2 4", "position index 4 of the corner \"4\" is out of range", false},
      {"past the end of a quad", "f 1 2 3 9", "position index 9 of the corner \"9\" is out of range", false},
      {"wraps past 32 bits", "f 1 2 4294967299", "index 4294967299 of the corner \"4294967299\" is past the", false},
      {"far past 64 bits", "f 1 2 99999999999999999999999", "is past the 32-bit range", false},
      {"relative before the start", "f 1 2 -4", "position index -4 of the corner \"-4\" is out of range", false},
      {"UV past the end", "f 1/1 2/2 3/2", "UV index 2 of the corner \"2/2\" is out of range", false},
      {"normal past the end", "f 1//1 2//1 3//1", "normal index 1 of the corner \"1//1\" is out of range", false},
      {"two corners", "f 1 2", "a face has 2 corners, fewer than 3", false},
      {"no corners", "f  ", "a face has 0 corners, fewer than 3", false},
      {"index zero", "f 0 1 2", "the corner \"0\" holds index 0", true},
      {"not a number", "f 1 2 3x", "the corner \"3x\" holds a position index that is not a whole number", true},
      {"empty position", "f /1 2 3", "the corner \"/1\" holds a position index that is not", true},
      {"four fields", "f 1/1/1/1 2 3", "has more than three indices", true},
  };
  // One letter, 70000 spaces and one more letter make the 70002 bytes in the message. The string
  // must outlive the loop, because its case keeps only a pointer into it.
  const std::string longGroup = "g" + std::string(70000, ' ') + "x";
  // Copied into a vector so that the case built at run time can join the constant ones.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({"names past 64 KiB", longGroup.c_str(), "the line has 70002 bytes, more than the 65536", false});
  for (const Case& c : all) {
    const std::string text = prefix + c.face + "\n";
    try {
      ObjReader::Read(ToBytes(text), MtlSource::None());
      ADD_FAILURE() << c.name << ": read";
    } catch (const VornEngine::Exception& e) {
      const std::string what = e.what();
      // The base class is caught so that one loop can check both kinds; the cast tells malformed
      // text from well-formed text with unusable values.
      EXPECT_EQ(dynamic_cast<const VornEngine::FormatException*>(&e) != nullptr, c.malformed) << c.name << ": " << what;
      // A result of 0 from rfind with start 0 means that the message begins with this prefix.
      EXPECT_EQ(what.rfind("OBJ: line 5: ", 0), 0u) << c.name << ": " << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
    }
  }
  EXPECT_THROW(ObjReader::Read(ToBytes("f 1 2 3\n"), MtlSource::None()), VornEngine::InvalidDataException);
  TakeAllLogs(LogType::Warning);
  // One byte over the limit and nothing but spaces, so the size is the only thing to refuse.
  Bytes huge(ObjReader::MAX_INPUT_BYTES + 1, ' ');
  EXPECT_THROW(ObjReader::Read(huge, MtlSource::None()), VornEngine::InvalidDataException);
}

// A model is refused by the triangles it cuts into, before anything is built: the shortest face text of all, past
// the default limit, and polygons counted as the triangles they make.
TEST_F(ObjReaderTest, AModelPastItsTrianglesIsRefusedBeforeItIsBuilt) {
  std::string many = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
  // Each face line is 8 bytes, so the text is given its full room at once instead of growing over
  // ten million appends.
  many.reserve(many.size() + 8 * (ObjReader::MAX_TRIANGLES + 1));
  // The loop includes the limit itself, which makes exactly one triangle too many.
  for (std::uint64_t i = 0; i <= ObjReader::MAX_TRIANGLES; ++i) many += "f 1 2 3\n";
  try {
    ObjReader::Read(ToBytes(many), MtlSource::None());
    ADD_FAILURE() << "read";
  } catch (const VornEngine::InvalidDataException& e) {
    EXPECT_STREQ(e.what(), "OBJ: the model has 10000001 triangles, more than the 10000000 that are read.");
  }
  const std::string pentagons = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 2 0\nf 1 2 3 4 5\nf 5 4 3 2 1\n";
  // A pentagon cuts into 5 - 2 = 3 triangles, so two of them need 6: a limit of 6 lets them
  // through and 5 does not. The faces are still returned as two polygons.
  EXPECT_EQ(ObjReader::Read(ToBytes(pentagons), MtlSource::None(), 6).FaceSizes.size(), 2u);
  EXPECT_THROW(ObjReader::Read(ToBytes(pentagons), MtlSource::None(), 5), VornEngine::InvalidDataException);
}

TEST_F(ObjReaderTest, LinesEndAsTheParserEndsThemAndForwardIndicesResolve) {
  // Lone CR ends a line; text after a NUL is not read; a face may name a position given later.
  const char raw[] = "f 1 2 3\rv 0 0 0\r\nv 1 0 0\nv 0 1 0\0 ignored\nf 1 2 3\0 9\n";
  // The explicit length keeps the NULs inside the text and drops only the literal's terminator;
  // built from the pointer alone, the string would end at the first NUL.
  const std::string text(raw, sizeof raw - 1);
  auto model = ObjReader::Read(ToBytes(text), MtlSource::None());
  // Had the 9 after the NUL been read, the second face would have a fourth corner pointing past
  // the three positions.
  EXPECT_EQ(model.FaceSizes, (std::vector<int>{3, 3}));
  EXPECT_EQ(model.Positions.size(), 9u);
  // Element 7 is the y of the third position (2 * 3 + 1), which shows that the part of its line
  // before the NUL was read.
  EXPECT_EQ(model.Positions[7], 1.0f);
}

}  // namespace

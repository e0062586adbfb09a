// The document text: the exact bytes the writer gives, a round trip that keeps every float, and a reader that
// tolerates what stored files may hold and refuses, naming the member path, what would break the scene.

#include <gmock/gmock.h>

#include <random>
#include <string>

#include "app/documents/DocumentText.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/Base64.h"
#include "platform/formats/Png.h"
#include "platform/formats/tests/Crc32.h"

namespace {

using namespace Tavrin;
using ::testing::HasSubstr;

// Every byte is 200, alpha included. The width is widened before the product, so the size is not
// worked out in 32 bits.
std::vector<std::uint8_t> PngOf(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 200);
  return Formats::Png::Encode(pixels, width, height, Formats::Png::Channels::Rgba);
}

// One triangle, named with a "~" of its own, hidden, one slot stored as -1.
MeshEditorStateSerializer SmallDocument() {
  MeshEditorStateSerializer document;
  // The -1 is there for the writer, which stores it as 0: the slots -1, 1 are written as [0,1].
  std::vector<int> slots{-1, 1};
  PKFaceSerializer face({0, 1, 2}, 0, 0, -1, 0, false, AutoUnwrapSettingsSerializer(), true);
  // Only the first of the flags after the slots and the last two are false: the object is hidden,
  // throws and receives shadows, and is mirrored on X alone.
  MeshStateSerializer mesh({{-0.5f, 0, 1e-5f}, {1, 0, 0}, {0, 1, 0}}, {face}, {{0.5f, -0.5f}, {1, 0}, {0, 1}}, true,
                           {0, 0.5f, 0}, {0, -90, 0}, {1, 1, 1}, slots, false, true, true, true, false, false);
  document.State.emplace_back("Wall~2~-1234", mesh);
  MaterialSerializer plain;
  plain.Name = "Default";
  plain.AlbedoR = plain.AlbedoG = plain.AlbedoB = plain.AlbedoA = 1;
  plain.Smoothness = 0.5f;
  document.Materials.push_back(plain);
  // A new document holds default render settings; dropping them keeps that member out of the
  // written text.
  document.PostProcessingSettings.reset();
  return document;
}

TEST(DocumentTextTest, WritesTheExactText) {
  // Shows the number format: 1e-5 is written as 1E-05, and whole floats keep a ".0". UVs are
  // written with a z of 0.0. The shadow flags, true here, do not appear, and neither does a
  // texture member for a material without one, so both rest on the reader's defaults when the text
  // is read back.
  const std::string expected =
      R"({"State":{"Wall~2~-1234":{"Positions":[{"x":-0.5,"y":0.0,"z":1E-05},{"x":1.0,"y":0.0,"z":0.0},)"
      R"({"x":0.0,"y":1.0,"z":0.0}],"Faces":[{"Indexes":[0,1,2],"SubmeshIndex":0,"ElementGroup":0,)"
      R"("TextureGroup":-1,"SmoothingGroup":0,"IsManualUV":false,"UnwrapSettings":{"m_UseWorldSpace":false,)"
      R"("m_FlipU":false,"m_FlipV":false,"m_SwapUV":false,"m_Fill":1,"m_Scale":{"x":1.0,"y":1.0,"z":0.0},)"
      R"("m_Offset":{"x":0.0,"y":0.0,"z":0.0},"m_Rotation":0.0,"m_Anchor":9}}],"Textures":[{"x":0.5,"y":-0.5,)"
      R"("z":0.0},{"x":1.0,"y":0.0,"z":0.0},{"x":0.0,"y":1.0,"z":0.0}],"MaterialPaletteIndexes":[0,1],)"
      R"("MeshPosition":{"x":0.0,"y":0.5,"z":0.0},"MeshRotation":{"x":0.0,"y":-90.0,"z":0.0},)"
      R"("MeshScale":{"x":1.0,"y":1.0,"z":1.0},"RecordUV":true,"Visible":false,"MirrorX":true,"MirrorY":false,)"
      R"("MirrorZ":false}},"Materials":[{"Name":"Default","AlbedoR":1.0,"AlbedoG":1.0,"AlbedoB":1.0,)"
      R"("AlbedoA":1.0,"Metallic":0.0,"Smoothness":0.5,"RenderingMode":0}]})";
  EXPECT_EQ(WriteDocument(SmallDocument()), expected);
}

TEST(DocumentTextTest, ATextureIsPaddedBase64OfItsPngAndDecodesToItsSize) {
  MeshEditorStateSerializer document = SmallDocument();
  document.Materials[0].AlbedoTexture = PngOf(3, 5);
  const std::string text = WriteDocument(document);
  // Pins the place of the texture as well as its encoding: between Smoothness and RenderingMode.
  EXPECT_THAT(text, HasSubstr(R"("Smoothness":0.5,"AlbedoTexture":")" +
                              Formats::Base64::Encode(*document.Materials[0].AlbedoTexture) +
                              R"(","RenderingMode":0})"));
  std::optional<MeshEditorStateSerializer> read = ReadDocument(text);
  ASSERT_TRUE(read);
  // The record keeps the PNG bytes as they were stored, so the size is read from the picture's own
  // header.
  Formats::PngInfo info = Formats::Png::ReadInfo(*read->Materials[0].AlbedoTexture);
  EXPECT_EQ(info.Width, 3u);
  EXPECT_EQ(info.Height, 5u);
}

TEST(DocumentTextTest, RandomDocumentsRoundTripExactly) {
  // A fixed seed makes a failing trial fail again with the same values.
  std::mt19937 random(27);
  // Large and tiny values together force both plain and exponent notation, and the division by 7
  // below gives floats without a short decimal form.
  std::uniform_real_distribution<float> any(-1e6f, 1e6f);
  std::uniform_real_distribution<float> tiny(-1e-30f, 1e-30f);
  for (int trial = 0; trial < 20; ++trial) {
    MeshEditorStateSerializer document;
    for (int m = 0; m < 3; ++m) {
      MeshStateSerializer mesh;
      // Grows from 3 vertices and one face in the first trial to 22 vertices and 20 faces in the
      // last.
      const int count = 3 + trial;
      for (int v = 0; v < count; ++v) {
        mesh.Positions.emplace_back(any(random), tiny(random), any(random) / 7);
        mesh.Textures.emplace_back(any(random) / 1e6f, tiny(random));
      }
      // A strip of triangles over neighbouring vertices. The bound keeps f + 2, the highest index,
      // below the count, as the reader refuses an index with no position. The other numbers follow
      // f so that flags and groups vary; the texture group starts at -1.
      for (int f = 0; f + 2 < count; ++f) {
        AutoUnwrapSettingsSerializer unwrap;
        unwrap.m_Rotation = any(random);
        unwrap.m_Scale = Vector3Serializer(any(random), any(random));
        mesh.Faces.push_back(PKFaceSerializer({f, f + 1, f + 2}, f % 3, f, f - 1, f % 2, f % 2 == 0, unwrap, f % 3 != 0));
      }
      mesh.MaterialPaletteIndexes = {m, 0};
      mesh.MeshRotation = Vector3Serializer(any(random), any(random), any(random));
      mesh.CastShadows = m != 1;
      // Keys must differ within a document, since the reader refuses one that stands twice. Trial
      // 0 gives 0, -1 and -2, trial 1 gives 10, 9 and 8, so negative ids are covered too.
      document.State.emplace_back("Mesh~" + std::to_string(trial * 10 - m), mesh);
    }
    MaterialSerializer material;
    // The quotes need escaping in the text, and the last two bytes are one UTF-8 letter that must
    // come back unchanged.
    material.Name = "Brick \"red\" \xC3\xA9";
    material.AlbedoR = any(random);
    material.Metallic = tiny(random);
    material.AlbedoTexture = PngOf(2, 2);
    document.Materials.push_back(material);
    document.PostProcessingSettings->bloomIntensity = any(random);
    document.PostProcessingSettings->vignetteColor.A = tiny(random);
    std::optional<MeshEditorStateSerializer> read = ReadDocument(WriteDocument(document));
    ASSERT_TRUE(read);
    // Compares whole documents, so a float that lost its last bit in the text would fail here.
    EXPECT_EQ(*read, document) << "trial " << trial;
  }
}

TEST(DocumentTextTest, ReaderTolerance) {
  // Member names in mixed case, an unknown member holding nested values, and a UV with a z it has
  // no use for. One UV stands for the one position, as the counts must agree.
  const std::string mesh = R"({"positions":[{"x":1}],"FACES":[],"Textures":[{"x":0.25,"y":0.5,"z":9.0}],)"
                           R"("MaterialPaletteIndexes":[],"Extra":{"a":[1]}})";
  // The check takes the optional itself, because for some texts the right result is no document at
  // all.
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const std::optional<MeshEditorStateSerializer>&)> check;
  };
  const Case cases[] = {
      {"empty text", "", [](auto& d) { EXPECT_FALSE(d); }},
      {"null", " null ", [](auto& d) { EXPECT_FALSE(d); }},
      {"byte-order mark and empty object", "\xEF\xBB\xBF{}",
       [](auto& d) {
         ASSERT_TRUE(d);
         EXPECT_TRUE(d->State.empty());
         EXPECT_EQ(d->PostProcessingSettings, PostProcessingSettings());
       }},
      {"null render settings read as the defaults, as once saved", R"({"PostProcessingSettings":null,"eials":[]})",
       [](auto& d) {
         EXPECT_EQ(d->PostProcessingSettings, PostProcessingSettings());
         // The null is not kept: it has become the defaults, and writing and reading those again
         // gives an equal document.
         EXPECT_EQ(ReadDocument(WriteDocument(*d)), d);
       }},
      {"null colours keep their defaults", R"({"postprocessingsettings":{"bloomColor":null,"enableBloom":true}})",
       [](auto& d) {
         EXPECT_TRUE(d->PostProcessingSettings->enableBloom);
         EXPECT_EQ(d->PostProcessingSettings->bloomColor, PostProcessingSettings::ColorSerialized());
       }},
      {"any case, defaults for missing members", R"({"state":{"A~B~1":)" + mesh + "}}",
       [](auto& d) {
         // The key is kept whole, with the extra "~" in its name. Missing visibility and shadow
         // flags read as true, missing mirror and UV flags as false.
         const MeshStateSerializer& m = d->State.at(0).second;
         EXPECT_EQ(d->State.at(0).first, "A~B~1");
         EXPECT_TRUE(m.Visible && m.CastShadows && m.ReceiveShadows);
         EXPECT_FALSE(m.MirrorX || m.RecordUV);
         EXPECT_EQ(m.MeshScale, Vector3Serializer());
         // The stored z of 9.0 is dropped on the way to a 2D vector.
         EXPECT_EQ(m.Textures[0].ToVector2(), VornEngine::Vector2(0.25f, 0.5f));
       }},
      {"a face without numbers or settings",
       R"({"State":{"C~1":{"Positions":[{},{},{}],"Faces":[{"Indexes":[0,1,2],"TextureGroup":4,"SubmeshIndex":-3}],)"
       R"("Textures":[{},{},{}],"MaterialPaletteIndexes":[-1,7]}}})",
       [](auto& d) {
         // The record keeps what was stored, even a submesh of -3, but the face built from it does
         // not take everything over: without unwrap settings the stored texture group 4 becomes 0
         // and the unwrap record is the zero one.
         const PKFaceSerializer& face = d->State.at(0).second.Faces.at(0);
         EXPECT_FALSE(face.UnwrapSettings);
         EXPECT_EQ(face.SubmeshIndex, -3);
         EXPECT_EQ(face.ToFace()->TextureGroup(), 0);
         EXPECT_EQ(face.ToFace()->Uv(), Plykit::AutoUnwrapRecord::Zero());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(ReadDocument(c.text));
  }
}

TEST(DocumentTextTest, ReaderFailuresNameThePath) {
  // Three positions with their three UVs and a slot, left without faces, so that each case adds
  // the faces it needs and fails for its own reason.
  const std::string cube = R"("Positions":[{},{},{}],"Textures":[{},{},{}],"MaterialPaletteIndexes":[0])";
  // Each text is paired with a piece its error must contain. Several lie just past a limit: index
  // 3 where three positions allow 0 to 2, two indexes where triangles need a multiple of 3, and
  // slot -2 where -1 is still accepted. The nested cases check that the path names the key, the
  // list position and the member.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "line 1"},
      {R"({"State":{"NoTilde":{}}})", "NoTilde"},
      {R"({"State":{"A~1":{"Positions":[],"Faces":[],"Textures":[]}}})", "MaterialPaletteIndexes"},
      {R"({"State":{"A~1":{)" + cube + R"(,"Faces":[]},"A~1":{)" + cube + R"(,"Faces":[]}}})", "A~1\" stands twice"},
      {R"({"State":{"A~1":{)" + cube + R"(,"Faces":[{"Indexes":[0,1,3]}]}}})", "State.A~1: face 0"},
      {R"({"State":{"A~1":{)" + cube + R"(,"Faces":[{"Indexes":[0,1]}]}}})", "multiple of 3"},
      {R"({"State":{"A~1":{"Positions":[{},{},{}],"Textures":[{}],"MaterialPaletteIndexes":[],"Faces":[]}}})",
       "1 UVs for 3 positions"},
      {R"({"State":{"A~1":{"Positions":[],"Textures":[],"MaterialPaletteIndexes":[-2],"Faces":[]}}})",
       "MaterialPaletteIndexes[0]"},
      {R"({"State":{"A~1":{)" + cube + R"(,"Faces":[{"SubmeshIndex":"one"}]}}})", "State.A~1.Faces[0].SubmeshIndex"},
      {R"({"Materials":[null]})", "Materials[0]"},
      {R"({"Materials":[{"AlbedoTexture":"bm90IGEgcG5n"}]})", "Materials[0].AlbedoTexture"},
      {R"({"Materials":[{"AlbedoTexture":"***"}]})", "Materials[0].AlbedoTexture"},
      {R"({"State":[]})", "State"},
  };
  for (const auto& [text, path] : cases) {
    try {
      ReadDocument(text);
      // Reached only if the read did not throw; an exception of another type is not caught here
      // and fails the test too.
      ADD_FAILURE() << "read: " << text;
    } catch (const VornEngine::InvalidDataException& error) {
      EXPECT_THAT(error.what(), HasSubstr(path)) << text;
    }
  }
}

// A PNG of one pixel whose header declares another size, its checksum made to match: the reader checks the declared
// size before any pixel memory is taken.
std::vector<std::uint8_t> PngDeclaring(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> png = PngOf(1, 1);
  // In a PNG the 8-byte signature is followed by the header chunk's length and type, 4 bytes each,
  // so the width starts at 16 and the height at 20. Both are big-endian: 8193 becomes 0, 0, 32, 1.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  // The checksum covers the chunk's type and its 13 data bytes, 12 to 28, and not the length
  // before them. It has to be worked out after the new size is in place, and is stored right
  // behind, at 29.
  const std::uint32_t crc = Formats::Testing::Crc32(std::vector<std::uint8_t>(png.begin() + 12, png.begin() + 29));
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

// What grows far past its text is bounded while it is read: each array, the meshes' totals and the textures' pixels.
TEST(DocumentTextTest, WhatADocumentHoldsInAllIsBounded) {
  // Joins copies of the item with commas and none in front: three times "{}" gives "{},{},{}". The
  // room is reserved first because the counts run into millions.
  const auto repeated = [](const std::string& item, std::size_t count) {
    std::string out;
    out.reserve((item.size() + 1) * count);
    for (std::size_t i = 0; i < count; ++i) out += (i ? "," : "") + item;
    return out;
  };
  // Uses the positions for the UVs as well, so the two counts agree and a case is not refused for
  // a mismatch instead of its bound.
  const auto mesh = [](const std::string& key, const std::string& positions, const std::string& faces) {
    return "\"" + key + "\":{\"Positions\":[" + positions + "],\"Textures\":[" + positions +
           "],\"MaterialPaletteIndexes\":[0],\"Faces\":[" + faces + "]}";
  };
  // Faces past the bound are refused before one of them is read, so a broken first face is never reached: counted
  // first, they never take the memory that faces as many as may be read take.
  const std::string unread = "{\"Indexes\":\"not read\"}";
  // Each case goes just past one bound. The first array has 2000001 faces. The second document has
  // 10 and 1999991, each within the array's bound, but 2000001 together. In the third, each face
  // has 3000003 indexes, so 1000001 triangles, and the two make 2000002; every index is 0, which
  // the three positions allow. The last has 6000001 positions.
  const std::pair<std::string, std::string> cases[] = {
      {mesh("A~1", "", unread + "," + repeated("{}", MAX_DOCUMENT_FACES)),
       "State.A~1.Faces: more than the 2000000 items a document may hold there."},
      {mesh("A~1", "", repeated("{}", 10)) + "," +
           mesh("B~2", "", unread + "," + repeated("{}", MAX_DOCUMENT_FACES - 10)),
       "The document holds more than the 2000000 faces a document may hold."},
      {mesh("A~1", "{},{},{}",
            repeated("{\"Indexes\":[" + repeated("0", 3 * MAX_DOCUMENT_TRIANGLES / 2 + 3) + "]}", 2)),
       "The document holds more than the 2000000 triangles a document may hold."},
      {mesh("A~1", repeated("{}", MAX_DOCUMENT_POSITIONS + 1), ""),
       "State.A~1.Positions: more than the 6000000 items a document may hold there."},
  };
  for (const auto& [meshes, message] : cases) {
    try {
      ReadDocument("{\"State\":{" + meshes + "}}");
      ADD_FAILURE() << "read: " << message;
    } catch (const VornEngine::InvalidDataException& error) {
      // The whole message is compared, so a change to its wording or to a bound has to be made
      // here too.
      EXPECT_STREQ(error.what(), message.c_str());
    }
  }

  MeshEditorStateSerializer document;
  MaterialSerializer material;
  material.AlbedoTexture = PngDeclaring(MAX_TEXTURE_SIDE, MAX_TEXTURE_SIDE);
  document.Materials.assign(4, material);  // exactly the pixels allowed
  // Four pictures of 8192 x 8192 make 268435456 pixels, which is the bound itself and still
  // accepted. Their data holds only one pixel each, so the read passes only because it goes by the
  // header and does not decode.
  EXPECT_TRUE(ReadDocument(WriteDocument(document)));
  material.AlbedoTexture = PngOf(1, 1);
  // One pixel more, 268435457 in all, must be refused.
  document.Materials.push_back(material);
  try {
    ReadDocument(WriteDocument(document));
    ADD_FAILURE();
  } catch (const VornEngine::InvalidDataException& error) {
    EXPECT_THAT(error.what(), HasSubstr("pixels in all, more than the 268435456")) << error.what();
  }
}

TEST(DocumentTextTest, AHugeDeclaredTextureFailsBeforeDecoding) {
  MeshEditorStateSerializer document;
  MaterialSerializer material;
  // One past the longest side but only one pixel high, so the total stays far below its bound and
  // the side alone causes the failure.
  material.AlbedoTexture = PngDeclaring(MAX_TEXTURE_SIDE + 1, 1);
  document.Materials.push_back(material);
  try {
    ReadDocument(WriteDocument(document));
    ADD_FAILURE();
  } catch (const VornEngine::InvalidDataException& error) {
    EXPECT_THAT(error.what(), HasSubstr("8193 x 1 is larger than 8192")) << error.what();
  }
}

}  // namespace

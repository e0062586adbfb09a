// The glyph sets made from the Debian fonts: closed glyphs of the right size, holes and pieces, determinism, and a
// missing font file.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "generators/Font3D.h"
#include "generators/Font3DMaker.h"
#include "generators/tests/CsgTestMeshes.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "testing/EngineTest.h"

namespace {

using Tavrin::Font3D;
using Tavrin::Font3DMaker;
using VornEngine::Mesh;
using VornEngine::Vector3;

// An empty slot gives null. The index is used unchecked, so the name has to be one of the font's
// slots.
Mesh* MeshOf(const Font3D& font, std::string_view slot) {
  const auto& glyph = font.slots[Font3D::SlotNamed(slot)];
  return glyph ? glyph->GetComponent<VornEngine::MeshFilter>()->SharedMesh() : nullptr;
}

// V - E + F after welding equal positions: 2 per piece, minus 2 per hole.
int EulerCharacteristic(const Mesh& mesh) {
  std::map<std::tuple<float, float, float>, int> weld;
  std::vector<int> id;
  // Corners that share a position but not a vertex must count once, or V and E would both come out
  // too large.
  for (const Vector3& v : mesh.Vertices()) id.push_back(weld.try_emplace({v.x, v.y, v.z}, weld.size()).first->second);
  std::set<std::pair<int, int>> edges;
  const std::vector<int> t = mesh.Triangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    for (int e = 0; e < 3; ++e) {
      const int a = id[t[i + e]];
      const int b = id[t[i + (e + 1) % 3]];
      // Sorting the two ends makes both directions of an edge one entry, unlike in IsClosed, where
      // direction matters. Two triangles sharing an edge would otherwise add it twice.
      edges.insert({std::min(a, b), std::max(a, b)});
    }
  }
  // The sizes are cast before subtracting because the result can be negative. A cube gives 8 - 18
  // + 12 = 2.
  return static_cast<int>(weld.size()) - static_cast<int>(edges.size()) + static_cast<int>(t.size() / 3);
}

class Font3DMakerTest : public Tavrin::Testing::EngineTest {};

TEST_F(Font3DMakerTest, EveryGlyphIsClosedWithPositiveVolumeAndCapsFacingZ) {
  for (int type = 0; type < 3; ++type) {
    SCOPED_TRACE(type);
    Font3D* font = Font3DMaker::Make(type);
    for (int slot = 0; slot < Font3D::kSlotCount; ++slot) {
      SCOPED_TRACE(Font3D::kSlotNames[slot]);
      Mesh* mesh = MeshOf(*font, Font3D::kSlotNames[slot]);
      ASSERT_NE(mesh, nullptr);
      // The space still has a mesh, just one without vertices, so it passes the null check above
      // but has no volume or caps to test.
      if (Font3D::kSlotNames[slot] == "space") {
        EXPECT_EQ(mesh->VertexCount(), 0);
        continue;
      }
      // IsClosed is true for an empty mesh, so a glyph that lost its outline has to be caught
      // here.
      ASSERT_GT(mesh->VertexCount(), 0);
      EXPECT_TRUE(Tavrin::Testing::IsClosed(*mesh));
      // Closedness does not depend on which way the triangles face; a glyph turned inside out
      // shows up as a negative volume.
      EXPECT_GT(Tavrin::Testing::SignedVolume(*mesh), 0.0f);
      // Some normals point straight along -Z and +Z: the caps.
      bool front = false;
      bool back = false;
      for (const Vector3& n : mesh->Normals()) {
        // For unit normals the limit allows about 2.6 degrees off the axis. One such normal on
        // each side is enough.
        front = front || n.z < -0.999f;
        back = back || n.z > 0.999f;
      }
      EXPECT_TRUE(front && back);
    }
  }
}

// H has flat ends, so its box shows baseline and capital height without the overshoot of round
// letters. Along z only the depth is checked, not where the glyph lies.
TEST_F(Font3DMakerTest, CapitalHIsAQuarterTallOnTheBaselineCentredAndDeep) {
  Mesh* h = MeshOf(*Font3DMaker::Make(0), "H");
  ASSERT_NE(h, nullptr);
  const VornEngine::Bounds box = h->Bounds();
  EXPECT_NEAR(box.Min().y, 0.0f, 1e-5f);
  EXPECT_NEAR(box.Max().y, 0.25f, 1e-5f);
  EXPECT_NEAR(box.center.x, 0.0f, 1e-5f);
  EXPECT_NEAR(box.Size().z, 0.0625f, 1e-6f);
}

// Each piece adds 2 and each hole through it takes 2 away, so percent gives 3 * 2 - 2 * 2 = 2. The
// sum alone cannot tell that from a single solid piece, which gives 2 as well.
TEST_F(Font3DMakerTest, HolesAndPiecesShowInTheEulerCharacteristic) {
  Font3D* font = Font3DMaker::Make(0);
  EXPECT_EQ(EulerCharacteristic(*MeshOf(*font, "O")), 0);      // one piece, one hole
  EXPECT_EQ(EulerCharacteristic(*MeshOf(*font, "B")), -2);     // two holes
  EXPECT_EQ(EulerCharacteristic(*MeshOf(*font, "eight")), -2);
  EXPECT_EQ(EulerCharacteristic(*MeshOf(*font, "i")), 4);      // two pieces
  EXPECT_EQ(EulerCharacteristic(*MeshOf(*font, "percent")), 2);  // two rings and a bar: 3 pieces, 2 holes
}

TEST_F(Font3DMakerTest, MakingIsDeterministicAndAMissingFileLeavesEmptySlotsWithOneError) {
  const std::vector<Vector3> first = MeshOf(*Font3DMaker::Make(2), "g")->Vertices();
  const std::vector<Vector3> second = MeshOf(*Font3DMaker::Make(2), "g")->Vertices();
  // The lists are compared in order, so the same shape with its vertices shuffled fails too.
  // Triangles are not compared.
  EXPECT_EQ(first, second);

  const std::filesystem::path nowhere = std::filesystem::temp_directory_path() / "tavrin-no-fonts-here";
  Font3D* missing = Font3DMaker::Make(1, nowhere);
  for (const auto& slot : missing->slots) EXPECT_FALSE(slot);
  // The expected error is taken first, so the count of those left must be zero; an error for each
  // slot would fail here.
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "fonts-oldstandard"));
  EXPECT_EQ(TakeAllLogs(VornEngine::LogType::Error), 0);
  EXPECT_EQ(Font3DMaker::FontFile(0, nowhere), nowhere / "LiberationSans-Regular.ttf");
}

}  // namespace

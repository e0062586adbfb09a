/*
 * Checks how font faces are found, shared and measured, and how their glyphs become atlas pixels
 * or outlines. The folder tests point the library at a temporary folder through its setting or an
 * environment variable and look at which file or exception results. The others use the installed
 * DejaVu faces, so they need that package. Faces and their atlases are shared objects, and several
 * checks compare identity rather than content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/engine/Exceptions.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/TextGenerator.h"

namespace VornEngine::UI {
namespace {

namespace fs = std::filesystem;

// A fresh folder for the test, removed with the fonts folder setting afterwards.
class FontFolderTest : public ::testing::Test {
 protected:
  // The folder is named after the running test, so two tests don't share one. Removing it first
  // clears what an interrupted run left behind; remove_all accepts a folder that isn't there.
  void SetUp() override {
    m_folder = fs::temp_directory_path() /
               ("tavrin-fonts-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  // The setting and the variable belong to the whole process. Left in place, they would send later
  // tests to a folder that is about to be deleted.
  void TearDown() override {
    FontLibrary::SetFontsFolder({});
    unsetenv(std::string(FontLibrary::FontsFolderVariable).c_str());
    fs::remove_all(m_folder);
  }
  fs::path m_folder;
};

TEST_F(FontFolderTest, MissingFaceNamesTheFileAndThePackage) {
  FontLibrary::SetFontsFolder(m_folder);
  // The unary plus turns each captureless lambda into a plain function pointer. Without it the
  // three have different types and the braced list can't be deduced for the loop.
  for (auto call : {+[] { FontLibrary::Default(); }, +[] { FontLibrary::RequireFaces(); },
                    +[] { TextGenerator::PreferredWidth("text", TextSettings{}); }}) {
    try {
      call();
      FAIL() << "an empty fonts folder must not give a face";
    } catch (const FileNotFoundException& e) {
      EXPECT_NE(std::string(e.what()).find("DejaVuSans.ttf"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos) << e.what();
    }
  }
}

TEST_F(FontFolderTest, SettingWinsOverVariableWhichWinsOverPackageFolder) {
  // Expects a start with neither the setting nor the variable in place. Running the tests with the
  // variable pointing at some other folder fails here.
  EXPECT_EQ(FontLibrary::FontsFolder(), fs::path(FontLibrary::PackageFontsFolder));
  // Only the monospace face is copied, so the folder can show both outcomes: one name found, the
  // other missing. The path check below would catch a face of the same name kept from the package
  // folder.
  fs::copy_file(fs::path(FontLibrary::PackageFontsFolder) / "DejaVuSansMono.ttf", m_folder / "DejaVuSansMono.ttf");
  setenv(std::string(FontLibrary::FontsFolderVariable).c_str(), m_folder.c_str(), 1);
  EXPECT_EQ(FontLibrary::FontsFolder(), m_folder);
  EXPECT_EQ(FontLibrary::Face("DejaVuSansMono")->Path(), m_folder / "DejaVuSansMono.ttf");
  // The variable's folder is the only one searched: no silent fall-back to the package.
  EXPECT_THROW(FontLibrary::Face("DejaVuSans"), FileNotFoundException);

  const fs::path other = m_folder / "other";
  fs::create_directories(other);
  // The variable still names a folder that holds DejaVuSansMono, yet the lookup below throws: once
  // set, the empty folder is the only one searched.
  FontLibrary::SetFontsFolder(other);
  EXPECT_EQ(FontLibrary::FontsFolder(), other);
  EXPECT_THROW(FontLibrary::Face("DejaVuSansMono"), FileNotFoundException);
}

TEST_F(FontFolderTest, RefusesNamesThatAreNotBareAndFilesThatAreNotFonts) {
  FontLibrary::SetFontsFolder(m_folder);
  // The folder is empty, so getting an ArgumentException instead of a missing-file error shows
  // that the name is refused before a file is looked for. An empty name, path parts, a space and
  // an extension are each refused.
  for (const char* name : {"", "../DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans", "a b", "x.ttf"}) {
    EXPECT_THROW(FontLibrary::Face(name), ArgumentException) << name;
  }
  // The stream is a temporary, closed at the end of this statement, so the text is on file before
  // the face is opened.
  std::ofstream(m_folder / "Broken.ttf") << "not a font";
  EXPECT_THROW(FontLibrary::Face("Broken"), IOException);
}

TEST(FontLibraryTests, FacesAreSharedAndBoldFindsItsFamily) {
  auto sans = FontLibrary::Default();
  EXPECT_EQ(sans, FontLibrary::Face("DejaVuSans"));
  EXPECT_EQ(FontLibrary::BoldOf(*sans)->Name(), "DejaVuSans-Bold");
  // Asking for the bold of a face that is already bold gives that same face, so callers needn't
  // check first.
  EXPECT_EQ(FontLibrary::BoldOf(*FontLibrary::BoldOf(*sans)), FontLibrary::BoldOf(*sans));
  EXPECT_EQ(FontLibrary::BoldOf(*FontLibrary::Face(FontLibrary::MonospaceFaceName))->Name(), "DejaVuSansMono-Bold");
  EXPECT_NO_THROW(FontLibrary::RequireFaces());
}

TEST(FontFaceTests, MetricsAreInEmsAndKerningPairsTighten) {
  auto face = FontLibrary::Default();
  EXPECT_GT(face->Ascent(), 0.5f);
  EXPECT_GT(face->Descent(), 0.1f);
  // Descent is a positive length below the baseline, so it is added to the ascent here. Underline
  // and strikethrough are signed positions instead: negative below the baseline, positive above
  // it.
  EXPECT_GE(face->LineHeight(), face->Ascent() + face->Descent());
  EXPECT_LT(face->UnderlinePosition(), 0.0f);
  EXPECT_GT(face->StrikethroughPosition(), 0.0f);
  const auto a = face->Glyph(U'A');
  const auto v = face->Glyph(U'V');
  EXPECT_NE(a.index, 0u);
  // Negative kerning pulls the pair together. The index check on A comes first because index 0
  // would mean measuring the missing-glyph box.
  EXPECT_LT(face->Kerning(a.index, v.index), 0.0f);
  EXPECT_EQ(face->Glyph(U'\U0010FFFD').index, 0u);  // not in the face: the missing-glyph box
  // Monospace has no kerning table: every pair is 0.
  auto mono = FontLibrary::Face(FontLibrary::MonospaceFaceName);
  EXPECT_EQ(mono->Kerning(mono->Glyph(U'A').index, mono->Glyph(U'V').index), 0.0f);
}

TEST(GlyphAtlasTests, RasterisesOnceAndGrowsKeepingEarlierPixels) {
  auto face = FontLibrary::Face(FontLibrary::MonospaceFaceName);
  GlyphAtlas& atlas = face->Atlas(96 * 64, false);
  // A face keeps one atlas for each pair of size and oblique flag: the same pair returns the same
  // object, a different flag another one.
  EXPECT_EQ(&atlas, &face->Atlas(96 * 64, false));
  EXPECT_NE(&atlas, &face->Atlas(96 * 64, true));

  const std::uint32_t first = face->Glyph(U'W').index;
  const AtlasGlyph w = atlas.Glyph(first);
  ASSERT_GT(w.width, 0);
  ASSERT_GT(w.height, 0);
  const auto version = atlas.Version();
  atlas.Glyph(first);
  EXPECT_EQ(atlas.Version(), version) << "a glyph already in the atlas is not drawn again";

  auto copyOf = [&](const AtlasGlyph& g) {
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < g.height; ++row) {
      // Rows are laid out with the atlas's current width, which changes when it grows, so a
      // position must be read from the atlas that is being indexed. With a width of 256, row 1 and
      // column 3 of a glyph at (10, 2) is 3 * 256 + 13 = 781.
      for (int col = 0; col < g.width; ++col) pixels.push_back(atlas.Pixels()[(g.y + row) * atlas.Width() + g.x + col]);
    }
    return pixels;
  };
  const auto before = copyOf(w);
  // Makes sure the glyph really left strong pixels; two blank copies would also compare equal
  // further down.
  EXPECT_GT(*std::max_element(before.begin(), before.end()), 200);

  const auto generation = atlas.Generation();
  for (char32_t c = U'!'; c < U'~'; ++c) atlas.Glyph(face->Glyph(c).index);
  EXPECT_GT(atlas.Generation(), generation) << "96 px glyphs of the printable range outgrow 256 x 256";
  EXPECT_EQ(atlas.Pixels().size(), static_cast<std::size_t>(atlas.Width()) * atlas.Height());
  // Fetches the glyph's place afresh, since growing may have moved it, and compares the pixels
  // alone.
  EXPECT_EQ(copyOf(atlas.Glyph(first)), before);

  // Glyphs never overlap.
  std::set<std::pair<int, int>> used;
  // These characters were all drawn by the loop above, so this pass only reads their places.
  // Inserting a texel that is already in the set returns false, which marks an overlap.
  for (char32_t c = U'!'; c < U'~'; ++c) {
    const AtlasGlyph& g = atlas.Glyph(face->Glyph(c).index);
    for (int row = 0; row < g.height; ++row) {
      for (int col = 0; col < g.width; ++col) EXPECT_TRUE(used.insert({g.x + col, g.y + row}).second);
    }
  }
}

TEST(GlyphAtlasTests, ObliqueSlantsTheGlyph) {
  auto face = FontLibrary::Default();
  const auto l = face->Glyph(U'l').index;
  const AtlasGlyph upright = face->Atlas(40 * 64, false).Glyph(l);
  const AtlasGlyph slanted = face->Atlas(40 * 64, true).Glyph(l);
  // A slant shifts points sideways in proportion to their height, so a tall narrow letter gets
  // clearly wider while its height stays the same.
  EXPECT_GT(slanted.width, upright.width + 4);
  EXPECT_EQ(slanted.height, upright.height);
}

}  // namespace
}  // namespace VornEngine::UI

namespace VornEngine::UI {
namespace {

TEST(FontFaceTests, OutlinesAreInFontUnitsWithTheirContoursAndCurves) {
  auto face = FontLibrary::Default();
  const GlyphOutline h = face->Outline(face->GlyphIndex(U'H'));
  // The H is one closed shape made of straight lines. The O below has two contours, its outer edge
  // and its hole, with curves among the segments.
  ASSERT_EQ(h.contours.size(), 1u);
  EXPECT_FALSE(h.evenOdd);
  float top = 0;
  for (const OutlineSegment& s : h.contours[0].segments) {
    EXPECT_EQ(s.kind, OutlineSegment::Kind::Line);
    top = std::max(top, s.y);
  }
  EXPECT_GT(top, face->UnitsPerEm() * 0.5f);  // unscaled: about 0.73 em in font units
  const GlyphOutline o = face->Outline(face->GlyphIndex(U'O'));
  EXPECT_EQ(o.contours.size(), 2u);
  bool curved = false;
  for (const OutlineSegment& s : o.contours[0].segments) curved = curved || s.kind != OutlineSegment::Kind::Line;
  EXPECT_TRUE(curved);
  // A space is a real glyph with nothing to draw, so it gives no contours and doesn't throw. An
  // index past the glyph count does.
  EXPECT_TRUE(face->Outline(face->GlyphIndex(U' ')).contours.empty());
  EXPECT_EQ(face->GlyphIndex(U'\uE000'), 0u);
  EXPECT_THROW(face->Outline(face->GlyphCount() + 5), IOException);
  EXPECT_THROW(FontLibrary::FaceAt("/nonexistent/font.ttf"), FileNotFoundException);
  // Opening a face by its path gives the object already shared under its name, not a second copy.
  EXPECT_EQ(FontLibrary::FaceAt(face->Path()).get(), face.get());
}

}  // namespace
}  // namespace VornEngine::UI

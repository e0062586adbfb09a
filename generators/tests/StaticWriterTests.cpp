// The static 3D text writer with a font built in code, whose glyphs are boxes of known widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/Font3D.h"
#include "generators/StaticWriter.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "generators/tests/TextTestFont.h"
#include "testing/EngineTest.h"

namespace {

using Tavrin::Font3D;
using Tavrin::StaticWriter;
using VornEngine::SceneObject;
using VornEngine::Vector3;

// CreateWord is static and works through StaticWriter::Instance, so a test needs a writer in the
// scene and one finished frame before it can write anything.
class StaticWriterTest : public Tavrin::Testing::EngineTest {
 protected:
  // A writer on its first frame with the test font, whose "C" is empty.
  StaticWriter* MakeWriter() {
    StaticWriter* writer = SceneObject::Create("Writer")->AddComponent<StaticWriter>();
    // CreateWord's font type picks from this list, so type 0 is the test font here and its known
    // widths give the expected positions.
    writer->Font3Ds = {Tavrin::Testing::MakeTestFont()};
    // Instance is still empty after AddComponent and is set during the first frame; without this
    // tick CreateWord would return nullptr.
    Tick();
    return writer;
  }

  static float X(SceneObject* object) { return object->Transform()->Position().x; }

  // Stays null except in the last test, which assigns one; the other words are laid out all the
  // same.
  VornEngine::Material* material = nullptr;
};

TEST_F(StaticWriterTest, GlyphsAreCentredOnTheirWidthsWithSpacesAndShear) {
  MakeWriter();
  SceneObject* word = StaticWriter::CreateWord("AB", material, 0, 1, 0, 0, 1, 1);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->Name(), "AB 3D Text");
  std::vector<SceneObject*> glyphs = Tavrin::Testing::ChildrenOf(word);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_NEAR(X(glyphs[0]), 1.0f, 1e-5f);
  // A covers 0 to 2 and B is 3 wide, so B's centre lies at 2 + 1.5.
  EXPECT_NEAR(X(glyphs[1]), 3.5f, 1e-5f);
  EXPECT_EQ(glyphs[0]->Name().back(), 'A');
  EXPECT_EQ(glyphs[1]->Name().back(), 'B');

  glyphs = Tavrin::Testing::ChildrenOf(StaticWriter::CreateWord("A B", material, 0, 1, 0, 0, 1, 1));
  ASSERT_EQ(glyphs.size(), 2u);
  // A space makes no child and moves the pen by 0.09, not by the 0.5 of the font's space glyph: 2
  // + 0.09 + 1.5 = 3.59.
  EXPECT_NEAR(X(glyphs[1]), 3.59f, 1e-5f);

  // Shear 2 doubles every width and gap; thickness 0.5 halves the depth relative to the scale.
  glyphs = Tavrin::Testing::ChildrenOf(StaticWriter::CreateWord("A B", material, 0, 0.5f, 0.1f, 0, 2, 1));
  EXPECT_NEAR(X(glyphs[0]), 2.0f, 1e-5f);
  // A is 2 * 2 = 4 wide, its gap 0.1 * 2 = 0.2, the space with its own gap 0.38, and half of the
  // doubled B is 3: 7.58 in all.
  EXPECT_NEAR(X(glyphs[1]), 4.0f + 0.2f + (0.1f + 0.09f) * 2 + 3.0f, 1e-5f);
  // Shear times scale gives x, scale alone y, and thickness times scale z.
  EXPECT_EQ(glyphs[1]->Transform()->LocalScale(), Vector3(2, 1, 0.5f));
}

TEST_F(StaticWriterTest, SlotsFollowTheCharacterTableAndGlyphlessCharactersAdvanceLikeSpaces) {
  MakeWriter();
  EXPECT_EQ(Font3D::SlotOf(u'A'), Font3D::SlotNamed("A"));
  EXPECT_NE(Font3D::SlotOf(u'a'), Font3D::SlotOf(u'A'));
  EXPECT_EQ(Font3D::SlotOf(u'\u00A3'), Font3D::SlotNamed("pound"));
  EXPECT_EQ(Font3D::SlotOf(u'|'), Font3D::SlotNamed("seperator"));
  EXPECT_EQ(Font3D::SlotOf(u'*'), Font3D::SlotNamed("astrix"));
  EXPECT_EQ(Font3D::SlotOf(u' '), Font3D::SlotNamed("space"));
  EXPECT_EQ(Font3D::SlotOf(u'\n'), -1);
  EXPECT_EQ(Font3D::SlotOf(u'\u00E9'), -1);

  // "£" is two UTF-8 bytes and one character; "C" has an empty slot; "é", a line feed, an ill-formed byte and a
  // character beyond the BMP (two units) have none: each of those units advances by 0.09.
  const std::string text = "a\xC2\xA3" "C\n\xC3\xA9\xFF\xF0\x9F\x98\x80" "A";
  std::vector<SceneObject*> glyphs = Tavrin::Testing::ChildrenOf(StaticWriter::CreateWord(text, material, 0, 1, 0, 0, 1, 1));
  ASSERT_EQ(glyphs.size(), 3u);
  // The name is UTF-8, so the pound sign is compared as its last two bytes and not with back().
  EXPECT_EQ(glyphs[1]->Name().substr(glyphs[1]->Name().size() - 2), "\xC2\xA3");
  EXPECT_NEAR(X(glyphs[0]), 0.5f, 1e-5f);
  EXPECT_NEAR(X(glyphs[1]), 3.0f, 1e-5f);
  // "a" ends at 1 and the pound sign at 5. The six units without a glyph are C, the line feed, é,
  // the bad byte and two surrogates; they add 0.54, and half of A adds 1: 6.54.
  EXPECT_NEAR(X(glyphs[2]), 5.0f + 6 * 0.09f + 1.0f, 1e-4f);
}

TEST_F(StaticWriterTest, EmptyAndBlankTextsGiveAParentWithoutChildren) {
  MakeWriter();
  SceneObject* empty = StaticWriter::CreateWord("", material, 0, 1, 0, 0, 1, 1);
  EXPECT_EQ(empty->Name(), " 3D Text");
  EXPECT_EQ(empty->Transform()->ChildCount(), 0);
  // Three spaces and a turn of 30 still give a parent object, so a caller can place and destroy
  // blank words like any other.
  EXPECT_EQ(StaticWriter::CreateWord("   ", material, 0, 1, 0, 30, 1, 1)->Transform()->ChildCount(), 0);
}

TEST_F(StaticWriterTest, NoInstanceBeforeTheFirstFrameOrAfterDestructionAndABadFontTypeThrows) {
  StaticWriter* writer = SceneObject::Create("Writer")->AddComponent<StaticWriter>();
  EXPECT_FALSE(StaticWriter::Instance);
  EXPECT_EQ(StaticWriter::CreateWord("A", material, 0, 1, 0, 0, 1, 1), nullptr);
  Tick();
  EXPECT_EQ(StaticWriter::Instance.Get(), writer);
  EXPECT_EQ(writer->Font3Ds.size(), 3u);  // the sets made from the fonts
  // With three sets the valid types are 0 to 2, so 3 is the first one past the end.
  EXPECT_THROW(StaticWriter::CreateWord("A", material, 3, 1, 0, 0, 1, 1), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(StaticWriter::CreateWord("A", material, -1, 1, 0, 0, 1, 1), VornEngine::ArgumentOutOfRangeException);
  // The type is checked before the parent object is made: a failed call leaves nothing behind in
  // the scene.
  EXPECT_EQ(SceneObject::Find("A 3D Text"), nullptr);
  // Destroyed at once, so Instance must already read as empty on the next line without another
  // frame.
  VornEngine::Object::DestroyImmediate(writer->SceneObject());
  EXPECT_FALSE(StaticWriter::Instance);
}

TEST_F(StaticWriterTest, GlyphsAreDrawnWithTheGivenMaterial) {
  MakeWriter();
  material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
  SceneObject* glyph = Tavrin::Testing::ChildrenOf(StaticWriter::CreateWord("B", material, 0, 1, 0, 0, 1, 1))[0];
  EXPECT_EQ(glyph->GetComponent<VornEngine::MeshRenderer>()->SharedMaterial(), material);
}

}  // namespace

/*
 * Checks that registered types turn into XML and back. The types below are described to the
 * reflection registry before each test; Xml then takes element names, field order and enum names
 * from that description. Writing is compared as exact text, reading as field values, and bad input
 * has to end in an InvalidDataException rather than a half-filled object.
 */
#include "platform/formats/Xml.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterBuiltinTypes.h"

namespace {

using Formats::Xml;

// The defaulted comparison lets a round trip be checked as a whole, here and through the list in
// StringResources.
struct StringResource {
  std::string Id;
  std::string Value;
  bool operator==(const StringResource&) const = default;
};

struct StringResources {
  std::vector<StringResource> Resources;
  bool operator==(const StringResources&) const = default;
};

enum class Dock { Left, Right, Floating };

struct Size2 {
  float Width = 0;
  float Height = 0;
  bool operator==(const Size2&) const = default;
};

// Read and written through a shared_ptr, so a nested reference can be null. The initializers
// matter: they are the values a field keeps when its element is missing.
class WindowLayout {
 public:
  std::string WindowType;
  Dock Placement = Dock::Left;
  Size2 Size;
  bool CanDrag = true;
  bool CanClose = true;
  std::shared_ptr<WindowLayout> TabGroup;  // absent unless docked into a group
};

// Registers parts before the types that hold them: the record, then its list, then the table; Dock
// and Size2 before WindowLayout. It runs before each test, so registration can be repeated within
// one process. The names given here are the ones the expected XML uses.
void RegisterXmlTestTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests.Xml");
  module.Struct<StringResource>("Tests.Text", "StringResource")
      .Field("Id", &StringResource::Id)
      .Field("Value", &StringResource::Value);
  module.List<StringResource>();
  module.Struct<StringResources>("Tests.Text", "StringResources").Field("Resources", &StringResources::Resources);
  module.Enum<Dock>("Tests.Windows", "Dock", {{"Left", Dock::Left}, {"Right", Dock::Right}, {"Floating", Dock::Floating}});
  module.Struct<Size2>("Tests.Windows", "Size2").Field("Width", &Size2::Width).Field("Height", &Size2::Height);
  module.Class<WindowLayout>("Tests.Windows", "WindowLayout")
      .Field("WindowType", &WindowLayout::WindowType)
      .Field("Placement", &WindowLayout::Placement)
      .Field("Size", &WindowLayout::Size)
      .Field("CanDrag", &WindowLayout::CanDrag)
      .Field("CanClose", &WindowLayout::CanClose)
      .Field("TabGroup", &WindowLayout::TabGroup);
}

class XmlTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterXmlTestTypes(); }
};

TEST_F(XmlTest, WritesTheStoredShapeRawAndIndented) {
  StringResources table{{{"Menu.Open", "Open\u2019s <file>"}, {"Menu.Close", ""}}};
  // Raw output has no white space between elements. List items are named after their type, markup
  // characters are escaped while U+2019 stays as it is, and an empty string becomes a self-closed
  // element.
  EXPECT_EQ(Xml::ToXml(table, false),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><StringResources><Resources><StringResource><Id>Menu.Open</Id>"
            "<Value>Open\u2019s &lt;file&gt;</Value></StringResource><StringResource><Id>Menu.Close</Id><Value/>"
            "</StringResource></Resources></StringResources>");
  // 0.1f is written as 0.1, not as the longer decimal expansion of the stored float. Indented text
  // has no line break at its end.
  EXPECT_EQ(Xml::ToXml(Size2{1.5f, 0.1f}, true),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Size2>\n  <Width>1.5</Width>\n  <Height>0.1</Height>\n</Size2>");
}

TEST_F(XmlTest, NestedRecordWithListAndAbsentReferenceRoundTrips) {
  auto layout = std::make_shared<WindowLayout>();
  layout->WindowType = "Hierarchy";
  layout->Placement = Dock::Floating;
  // Both floats must come back bit for bit, since Size2 is compared with ==; 1e-7f would be lost
  // in fixed-point text with few decimals.
  layout->Size = {320.25f, 1e-7f};
  layout->CanClose = false;
  const std::string text = Xml::ToXml(layout, true);
  // A null reference writes no element at all, and its absence is read back as null.
  EXPECT_EQ(text.find("TabGroup"), std::string::npos);
  EXPECT_NE(text.find("<Placement>Floating</Placement>"), std::string::npos);

  auto back = Xml::FromXml<std::shared_ptr<WindowLayout>>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->WindowType, "Hierarchy");
  EXPECT_EQ(back->Placement, Dock::Floating);
  EXPECT_EQ(back->Size, layout->Size);
  EXPECT_FALSE(back->CanClose);
  EXPECT_EQ(back->TabGroup, nullptr);

  StringResources table{{{"A", "1"}, {"B", "2"}}};
  EXPECT_EQ(Xml::FromXml<StringResources>(Xml::ToXml(table, false)), table);
}

TEST_F(XmlTest, MissingElementsKeepDefaultsAndUnknownOnesAreIgnored) {
  // The unknown element has a child, so the reader must skip the whole subtree. The XML
  // declaration is missing as well, and that is accepted.
  auto layout = Xml::FromXml<std::shared_ptr<WindowLayout>>(
      "<WindowLayout><WindowType>Scene</WindowType><Unknown><Deep/></Unknown></WindowLayout>");
  EXPECT_EQ(layout->WindowType, "Scene");
  EXPECT_TRUE(layout->CanDrag);
  EXPECT_TRUE(layout->CanClose);
  EXPECT_EQ(layout->Placement, Dock::Left);
}

TEST_F(XmlTest, RefusesDamagedForeignAndHostileText) {
  // In order: no text, only blanks, a tag closed by the wrong name, another type's root, a bool
  // and an enum value that do not parse, and a document type that declares an external entity.
  const std::vector<std::string> refused = {
      "",
      "   ",
      "<WindowLayout><WindowType>Scene</WindowLayout>",
      "<Size2><Width>1</Width></Size2>",  // another root
      "<WindowLayout><CanDrag>maybe</CanDrag></WindowLayout>",
      "<WindowLayout><Placement>Sideways</Placement></WindowLayout>",
      "<!DOCTYPE WindowLayout [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><WindowLayout><WindowType>&x;"
      "</WindowType></WindowLayout>",
  };
  for (const std::string& text : refused) {
    EXPECT_THROW(Xml::FromXml<std::shared_ptr<WindowLayout>>(text), VornEngine::InvalidDataException) << text;
  }
  try {
    Xml::FromXml<std::shared_ptr<WindowLayout>>("<WindowLayout><Size><Width>wide</Width></Size></WindowLayout>");
    FAIL();
  } catch (const VornEngine::InvalidDataException& e) {
    // The message gives the path from the root type through the fields, so that a bad value can be
    // found in a large document.
    EXPECT_NE(std::string(e.what()).find("WindowLayout.Size.Width"), std::string::npos) << e.what();
  }
}

TEST_F(XmlTest, ExpandsOnlyPredefinedAndNumericEntities) {
  // &amp;amp; is a predefined entity; the other two are character numbers, hexadecimal 263A and
  // decimal 65, which is A.
  auto layout = Xml::FromXml<std::shared_ptr<WindowLayout>>(
      "<WindowLayout><WindowType>a&amp;b&#x263A;&#65;</WindowType></WindowLayout>");
  EXPECT_EQ(layout->WindowType, "a&b\u263A" "A");
}

}  // namespace

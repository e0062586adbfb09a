/*
 * Checks string tables loaded from resources, the change of locale and the component that
 * translates a label. The fixture registers small XML tables under names made of table and locale,
 * and Make builds a Localization that reads them as it becomes active. Lookups then go to that
 * object directly, through the helper with its fallbacks, or through IOC, where the object
 * registers itself. A locale change loads the tables again under the new suffix.
 */
#include "core/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/LocalizedText.h"
#include "core/RegisterCoreUtilities.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/ui/Text.h"
#include "testing/EngineTest.h"

namespace {

using namespace Arbelt::QvCommon;
using VornEngine::LogType;

// Ids and values go into the XML unescaped, so the entries passed in must not contain markup
// characters such as an ampersand or a less-than sign.
std::string Table(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><StringResources><Resources>";
  for (const auto& [id, value] : entries)
    xml += "<StringResource><Id>" + id + "</Id><Value>" + value + "</Value></StringResource>";
  return xml + "</Resources></StringResources>";
}

// The loader runs later, when the resource is requested, so it keeps its own copy of the text.
void Serve(const std::string& name, const std::string& text) {
  VornEngine::Resources::Register<VornEngine::TextAsset>(name, [text] {
    auto* asset = VornEngine::TextAsset::Create<VornEngine::TextAsset>();
    asset->SetContents(text);
    return asset;
  });
}

class LocalizationTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCoreUtilities();
    // A and B share one id to provoke a duplicate, only A has a German table, and the broken table
    // stops before its closing tags.
    Serve("Tests.Core.A.en-US", Table({{"Hello", "Hello"}, {"Shared", "first"}}));
    Serve("Tests.Core.B.en-US", Table({{"Shared", "second"}, {"Only", "B"}}));
    Serve("Tests.Core.A.de-DE", Table({{"Hello", "Hallo"}}));
    Serve("Tests.Core.Broken.en-US", "<StringResources><Resources>");
  }

  Localization* Make(std::vector<std::string> tables) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("L");
    // The object stays inactive until the table names are set, because the component reads them
    // when it is created on an active object.
    object->SetActive(false);
    auto* localization = object->AddComponent<Localization>();
    localization->SetStringResources(std::move(tables));
    object->SetActive(true);
    return localization;
  }
};

TEST_F(LocalizationTests, LooksUpTrimmedIdsAndKeepsTheFirstOfRepeatedIds) {
  Localization* localization = Make({"Tests.Core.A", "Tests.Core.B"});
  ExpectLog(LogType::Warning, "Duplicate resource found Shared first. Duplicate: second");
  // The spaces around the id are ignored, so " Hello " finds "Hello".
  EXPECT_EQ(localization->GetString(" Hello "), "Hello");
  EXPECT_EQ(localization->GetString("Shared"), "first");
  EXPECT_EQ(localization->GetString("Missing"), std::nullopt);
  EXPECT_EQ(IOC::Resolve<ILocalization>(), localization);
  // The helper never leaves the caller without a text here: it gives the passed fallback, or the
  // id itself if there is none, and the id as well when there is no localization at all.
  EXPECT_EQ(ILocalizationExt::GetString(localization, "Missing", "Fallback"), "Fallback");
  EXPECT_EQ(ILocalizationExt::GetString(localization, "Missing"), "Missing");
  EXPECT_EQ(ILocalizationExt::GetString(nullptr, "Only"), "Only");
}

TEST_F(LocalizationTests, MissingAndBrokenTablesAreReportedAndSkipped) {
  // The usable table comes last, so finding "Hello" shows that neither the missing nor the broken
  // one stops the loading.
  Localization* localization = Make({"Tests.Core.Nope", "Tests.Core.Broken", "Tests.Core.A"});
  ExpectLog(LogType::Log, "String resource file Tests.Core.Nope.en-US was not found");
  // Only a lower bound is checked, so the test does not depend on how many errors one malformed
  // table produces.
  EXPECT_GE(TakeAllLogs(LogType::Error), 1);
  EXPECT_EQ(localization->GetString("Hello"), "Hello");
  // An added table merges without clearing.
  localization->LoadStringResources("Tests.Core.B");
  // Table B repeats the id "Shared" that A has already loaded, so merging it warns.
  TakeLog(LogType::Warning, "Duplicate resource found Shared");
  EXPECT_EQ(localization->GetString("Only"), "B");
  EXPECT_EQ(localization->GetString("Hello"), "Hello");
}

TEST_F(LocalizationTests, LocaleChangeReloadsAndRaisesOnceRefusedLocalesChangeNothing) {
  Localization* localization = Make({"Tests.Core.A"});
  std::vector<std::string> changes;
  auto connection = localization->LocaleChanged().Subscribe(
      [&changes](ILocalization*, const std::string& old, const std::string& now) { changes.push_back(old + ">" + now); });
  // This is already the current locale, so no event may be raised.
  localization->SetLocale("en-US");
  EXPECT_TRUE(changes.empty());
  localization->SetLocale("de-DE");
  EXPECT_EQ(changes, (std::vector<std::string>{"en-US>de-DE"}));
  EXPECT_EQ(localization->GetString("Hello"), "Hallo");
  // The locale becomes part of a resource name, so path separators, spaces and an empty text are
  // refused with an exception.
  for (const char* bad : {"../../etc/passwd", "de/DE", "", "en US"})
    EXPECT_THROW(localization->SetLocale(bad), VornEngine::ArgumentException) << bad;
  // A refused locale leaves the previous one in force and raises no event; the count stays at the
  // one real change.
  EXPECT_EQ(localization->Locale(), "de-DE");
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(LocalizationTests, LocalizedTextTranslatesOnItsFirstFrameAndKeepsUnknownTexts) {
  Make({"Tests.Core.A"});
  VornEngine::SceneObject* labelObject = VornEngine::SceneObject::Create("Label");
  auto* known = labelObject->AddComponent<VornEngine::UI::Text>();
  known->SetText("Hello");
  labelObject->AddComponent<LocalizedText>();
  VornEngine::SceneObject* otherObject = VornEngine::SceneObject::Create("Other");
  auto* unknown = otherObject->AddComponent<VornEngine::UI::Text>();
  unknown->SetText("No such id");
  otherObject->AddComponent<LocalizedText>();
  // The locale changes after the labels are set up but before their first frame, so "Hallo" shows
  // that the label ends up with the German table.
  IOC::Resolve<ILocalization>()->SetLocale("de-DE");
  Tick();
  EXPECT_EQ(known->GetText(), "Hallo");
  // A text that is no known id stays as it is instead of being blanked.
  EXPECT_EQ(unknown->GetText(), "No such id");
}

TEST_F(LocalizationTests, DestroyingUnregistersTheFallback) {
  Localization* localization = Make({});
  // Only the component is destroyed, yet its registration must go with it, so resolving gives
  // null.
  VornEngine::Object::DestroyImmediate(localization);
  EXPECT_EQ(IOC::Resolve<ILocalization>(), nullptr);
}

}  // namespace

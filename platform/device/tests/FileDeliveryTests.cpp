#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/AppFolders.h"
#include "platform/device/FileDelivery.h"
#include "platform/device/Files.h"
#include "platform/device/HandedOverFile.h"
#include "testing/EngineTest.h"

namespace {

using namespace Device;
using VornEngine::LogType;

class FileDeliveryTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FileDelivery::Instance().ResetForTests();
  }
  void TearDown() override {
    FileDelivery::Instance().ResetForTests();
    EngineTest::TearDown();
  }

  // Subscribes a handler that keeps each batch as "name=text" entries.
  void Listen() {
    m_connection = FileDelivery::Instance().SubscribeFilesOpened([this](const std::vector<DeliveredFile>& files) {
      std::vector<std::string> batch;
      for (const DeliveredFile& file : files) {
        batch.push_back(file.Name + "=" + std::string(file.Bytes.begin(), file.Bytes.end()));
      }
      m_batches.push_back(batch);
    });
  }
  std::string Write(const std::string& relative, const std::string& text) {
    const std::string path = DataFolder().string() + "/" + relative;
    Files::CreateDirectory(*Files::GetDirectoryName(path));
    Files::WriteAllText(path, text);
    return path;
  }

  VornEngine::ScopedConnection m_connection;
  std::vector<std::vector<std::string>> m_batches;
};

using Batches = std::vector<std::vector<std::string>>;

TEST_F(FileDeliveryTest, BatchesBeforeAnySubscriberAreHeldAndRaisedOnceInOrder) {
  FileDelivery::Instance().Deliver({Write("drop/House 3.tavm", "a"), Write("drop/model.obj", "b")});
  FileDelivery::Instance().Deliver({Write("drop/PLAN.TAVM", "c")});
  Tick(3, 1.0f / 30.0f);
  EXPECT_TRUE(m_batches.empty());

  Listen();
  EXPECT_TRUE(m_batches.empty());
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"House 3.tavm=a", "model.obj=b"}, {"PLAN.TAVM=c"}}));
  Tick(3, 1.0f / 30.0f);
  EXPECT_EQ(m_batches.size(), 2u);

  FileDelivery::Instance().Deliver({Write("drop/late.tavm", "d")});
  EXPECT_EQ(m_batches.size(), 2u);
  Tick();
  EXPECT_EQ(m_batches.back(), (std::vector<std::string>{"late.tavm=d"}));
}

TEST_F(FileDeliveryTest, CommandLineFilesFormOneBatchInTheirOrder) {
  Listen();
  const std::string second = Write("args/second.tavm", "2"), first = Write("args/first.obj", "1");
  FileDelivery::Instance().DeliverCommandLine(
      {second, "--verbose", DataFolder().string() + "/args/missing.tavm", first, DataFolder().string() + "/args"});
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"second.tavm=2", "first.obj=1"}}));
}

TEST_F(FileDeliveryTest, TooLargeAndUnreadableFilesAreLoggedAndTheRestStillGoes) {
  Listen();
  const std::string huge = Write("drop/huge.tavm", "");
  std::filesystem::resize_file(huge, HandedOverFile::MAX_BYTES + 1);  // sparse: nothing of it is ever read
  const std::string dangling = DataFolder().string() + "/drop/dangling.tavm";
  std::filesystem::create_symlink(DataFolder() / "nowhere", dangling);
  FileDelivery::Instance().Deliver({huge, Write("drop/ok.tavm", "fine"), dangling});
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"ok.tavm=fine"}}));
  ExpectLog(LogType::Error, huge);
  ExpectLog(LogType::Error, dangling);

  FileDelivery::Instance().Deliver({huge});
  Tick();
  EXPECT_EQ(m_batches.size(), 1u);
  ExpectLog(LogType::Error, huge);
}

TEST_F(FileDeliveryTest, InboxFilesAreTakenOnceStableAndMovedAsideAfterDelivery) {
  Listen();
  const std::string inbox = AppFolders::Inbox();
  Write("inbox/b.tavm", "bee");
  Write("inbox/a.obj", "ay");
  FileDelivery::Instance().ScanInbox();  // first sighting
  Tick();
  EXPECT_TRUE(m_batches.empty());

  Write("inbox/b.tavm", "still writing");  // changed since it was seen: not yet
  FileDelivery::Instance().ScanInbox();
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"a.obj=ay"}}));

  FileDelivery::Instance().ScanInbox();
  Tick();
  EXPECT_EQ(m_batches.back(), (std::vector<std::string>{"b.tavm=still writing"}));
  EXPECT_TRUE(Files::GetFiles(inbox).empty());

  // A new file of a delivered name is a new delivery, kept beside the first under a free name.
  Write("inbox/a.obj", "again");
  FileDelivery::Instance().ScanInbox();
  FileDelivery::Instance().ScanInbox();
  Tick();
  FileDelivery::Instance().ScanInbox();
  FileDelivery::Instance().ScanInbox();
  Tick();
  EXPECT_EQ(m_batches.size(), 3u);
  std::vector<std::string> delivered;
  for (const std::string& path : Files::GetFiles(AppFolders::InboxDelivered())) {
    delivered.push_back(Files::GetFileName(path) + "=" + Files::ReadAllText(path));
  }
  EXPECT_EQ(delivered, (std::vector<std::string>{"a 1.obj=again", "a.obj=ay", "b.tavm=still writing"}));
}

TEST_F(FileDeliveryTest, InboxBatchesAreSortedByNameAndWaitForASubscriber) {
  for (const char* name : {"c.tavm", "a.tavm", "b.tavm"}) Write(std::string("inbox/") + name, name);
  FileDelivery::Instance().ScanInbox();
  FileDelivery::Instance().ScanInbox();
  Tick();
  FileDelivery::Instance().ScanInbox();
  EXPECT_EQ(Files::GetFiles(AppFolders::Inbox()).size(), 3u);  // held, so still in the inbox

  Listen();
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"a.tavm=a.tavm", "b.tavm=b.tavm", "c.tavm=c.tavm"}}));
  EXPECT_TRUE(Files::GetFiles(AppFolders::Inbox()).empty());
}

TEST_F(FileDeliveryTest, WatchingScansAboutOnceASecondOfRealTime) {
  Listen();
  Write("inbox/watched.tavm", "w");
  FileDelivery::Instance().WatchInbox();
  Tick(5, 1.0f / 30.0f);
  EXPECT_TRUE(m_batches.empty());
  AdvanceRealTime(1.1);
  Tick();  // the second scan takes it
  Tick();  // and the next frame raises it
  EXPECT_EQ(m_batches, (Batches{{"watched.tavm=w"}}));
}

TEST_F(FileDeliveryTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
  auto failing = FileDelivery::Instance().SubscribeFilesOpened(
      [](const std::vector<DeliveredFile>&) { throw std::runtime_error("handler failed"); });
  Listen();
  FileDelivery::Instance().Deliver({Write("drop/x.tavm", "x")});
  Tick();
  EXPECT_EQ(m_batches.size(), 1u);
  ExpectLog(LogType::Exception, "handler failed");
  failing.Disconnect();
}

}  // namespace

/*
 * Drives the delivery of outside files to the app's handlers. Paths come in through Deliver, the
 * command line or inbox scans, wait as batches, and are read and raised to subscribers on a later
 * Tick. An inbox file must look the same in two scans before it is taken, and it moves to the
 * delivered folder once the handlers have run. The service is one shared instance, so the fixture
 * resets it around each test and records the batches it raises.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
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
    // Assigning m_connection drops an earlier subscription, so a test can replace the handler
    // without getting each batch twice.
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

  // The first scan notes a file and the second, finding it unchanged, takes it; raising it still
  // needs a Tick.
  void ScanTwice() {
    FileDelivery::Instance().ScanInbox();
    FileDelivery::Instance().ScanInbox();
  }
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& path : Files::GetFiles(folder)) names.push_back(Files::GetFileName(path));
    return names;
  }

  VornEngine::ScopedConnection m_connection;
  std::vector<std::vector<std::string>> m_batches;
};

// A listening socket at the path, closed (its name stays) when the test ends.
class SocketFile {
 public:
  explicit SocketFile(const std::string& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and at most size minus one bytes are copied, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  }
  ~SocketFile() { ::close(m_fd); }

 private:
  int m_fd;
};

using Batches = std::vector<std::vector<std::string>>;

TEST_F(FileDeliveryTest, BatchesBeforeAnySubscriberAreHeldAndRaisedOnceInOrder) {
  FileDelivery::Instance().Deliver({Write("drop/House 3.tavm", "a"), Write("drop/model.obj", "b")});
  FileDelivery::Instance().Deliver({Write("drop/PLAN.TAVM", "c")});
  Tick(3, 1.0f / 30.0f);
  EXPECT_TRUE(m_batches.empty());

  // Subscribing does not call the handler itself: the held batches come with the next frame.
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
  // The argument order is the reverse of the name order, so a sort would show up here.
  const std::string second = Write("args/second.tavm", "2"), first = Write("args/first.obj", "1");
  // The option, the missing path and the folder drop out without spoiling the batch.
  FileDelivery::Instance().DeliverCommandLine(
      {second, "--verbose", DataFolder().string() + "/args/missing.tavm", first, DataFolder().string() + "/args"});
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"second.tavm=2", "first.obj=1"}}));
}

TEST_F(FileDeliveryTest, TooLargeAndUnreadableFilesAreLoggedAndTheRestStillGoes) {
  Listen();
  const std::string huge = Write("drop/huge.tavm", "");
  // One byte over the limit is the smallest size that must be refused.
  std::filesystem::resize_file(huge, HandedOverFile::MAX_BYTES + 1);  // sparse: nothing of it is ever read
  const std::string dangling = DataFolder().string() + "/drop/dangling.tavm";
  std::filesystem::create_symlink(DataFolder() / "nowhere", dangling);
  FileDelivery::Instance().Deliver({huge, Write("drop/ok.tavm", "fine"), dangling});
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"ok.tavm=fine"}}));
  ExpectLog(LogType::Error, huge);
  ExpectLog(LogType::Error, dangling);

  // A batch whose only file is refused raises nothing, rather than an empty batch.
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

  // The text grows from 3 to 13 bytes, so the change shows in the size even if the time stamp is
  // too coarse. a.obj is unchanged and goes in this scan.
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
  // Two more scans show that the moved file is not taken a second time.
  FileDelivery::Instance().ScanInbox();
  FileDelivery::Instance().ScanInbox();
  Tick();
  EXPECT_EQ(m_batches.size(), 3u);
  std::vector<std::string> delivered;
  for (const std::string& path : Files::GetFiles(AppFolders::InboxDelivered())) {
    delivered.push_back(Files::GetFileName(path) + "=" + Files::ReadAllText(path));
  }
  // The space in "a 1.obj" sorts before the dot in "a.obj", so the later file is listed first.
  EXPECT_EQ(delivered, (std::vector<std::string>{"a 1.obj=again", "a.obj=ay", "b.tavm=still writing"}));
}

TEST_F(FileDeliveryTest, InboxBatchesAreSortedByNameAndWaitForASubscriber) {
  for (const char* name : {"c.tavm", "a.tavm", "b.tavm"}) Write(std::string("inbox/") + name, name);
  FileDelivery::Instance().ScanInbox();
  FileDelivery::Instance().ScanInbox();
  Tick();
  // Another scan while the batch is held must not queue the same files again; the single batch
  // below shows it.
  FileDelivery::Instance().ScanInbox();
  EXPECT_EQ(Files::GetFiles(AppFolders::Inbox()).size(), 3u);  // held, so still in the inbox

  Listen();
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"a.tavm=a.tavm", "b.tavm=b.tavm", "c.tavm=c.tavm"}}));
  EXPECT_TRUE(Files::GetFiles(AppFolders::Inbox()).empty());
}

// Each of these sorts before the good files and once stopped the whole scan or reached outside the inbox.
TEST_F(FileDeliveryTest, TheInboxSkipsWhatIsNotARegularFileAndStillDeliversTheRest) {
  Listen();
  const std::string inbox = AppFolders::Inbox();
  std::filesystem::create_symlink(DataFolder() / "nowhere", inbox + "/0 dangling.tavm");
  // Opening a FIFO for reading normally blocks until a writer appears, which would hang the scan.
  ASSERT_EQ(::mkfifo((inbox + "/1 fifo.tavm").c_str(), 0600), 0);
  SocketFile socket(inbox + "/2 socket.tavm");
  // The target is a regular file, so the entry must be judged as a link and not by what it points
  // at.
  std::filesystem::create_symlink(Write("outside/secret.tavm", "secret"), inbox + "/3 link out.tavm");
  const std::string huge = Write("inbox/4 huge.tavm", "");
  std::filesystem::resize_file(huge, HandedOverFile::MAX_BYTES + 1);  // sparse: nothing of it is ever read
  Write("inbox/5 good.tavm", "good");
  Write("inbox/6 good.obj", "also good");

  ScanTwice();
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"5 good.tavm=good", "6 good.obj=also good"}}));
  for (const char* name : {"0 dangling.tavm", "1 fifo.tavm", "2 socket.tavm", "3 link out.tavm"}) {
    ExpectLog(LogType::Warning, name);
  }
  ExpectLog(LogType::Error, huge);
  // What was skipped or refused stays where it was, and is not reported again while it stays as it is.
  EXPECT_EQ(Names(inbox),
            (std::vector<std::string>{"0 dangling.tavm", "1 fifo.tavm", "2 socket.tavm", "3 link out.tavm",
                                      "4 huge.tavm"}));
  ScanTwice();
  Tick();
  EXPECT_EQ(m_batches.size(), 1u);
  EXPECT_EQ(TakeAllLogs(LogType::Warning), 0);
}

TEST_F(FileDeliveryTest, ANewFileUnderARefusedNameIsDelivered) {
  Listen();
  const std::string huge = Write("inbox/model.obj", "");
  std::filesystem::resize_file(huge, HandedOverFile::MAX_BYTES + 1);
  ScanTwice();
  Tick();
  ExpectLog(LogType::Error, huge);
  EXPECT_TRUE(m_batches.empty());

  // These 7 bytes replace the oversized content, and that change lifts the refusal, which holds
  // only for the file as it was.
  Write("inbox/model.obj", "v 0 0 0");
  ScanTwice();
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"model.obj=v 0 0 0"}}));
  EXPECT_EQ(Names(AppFolders::InboxDelivered()), (std::vector<std::string>{"model.obj"}));
}

TEST_F(FileDeliveryTest, AnInboxFileRewrittenAfterItWasTakenIsDeliveredInItsNewForm) {
  // Rewritten while its batch waited for a subscriber: not read half-done, taken again once it holds still.
  Write("inbox/plan.tavm", "first");
  // The batch is taken while the text is "first" but has no subscriber, so it is still unread when
  // the next line rewrites the file. At the Tick the file no longer matches what the scans saw,
  // and nothing is raised.
  ScanTwice();
  Write("inbox/plan.tavm", "second, still bei");
  Listen();
  Tick();
  EXPECT_TRUE(m_batches.empty());

  // Rewritten after it was read, while the handlers ran: what they saw is not moved aside in its place.
  m_connection = FileDelivery::Instance().SubscribeFilesOpened([this](const std::vector<DeliveredFile>& files) {
    m_batches.push_back({files[0].Name + "=" + std::string(files[0].Bytes.begin(), files[0].Bytes.end())});
    // Only the first batch rewrites the file; doing so each time would leave a new version behind
    // after every delivery.
    if (m_batches.size() == 1) Write("inbox/plan.tavm", "third and last");
  });
  ScanTwice();
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"plan.tavm=second, still bei"}}));
  // The file in the inbox is no longer the one the handler was given, so it stays and is delivered
  // as a new one after two more scans.
  EXPECT_EQ(Names(AppFolders::Inbox()), (std::vector<std::string>{"plan.tavm"}));

  ScanTwice();
  Tick();
  EXPECT_EQ(m_batches.back(), (std::vector<std::string>{"plan.tavm=third and last"}));
  EXPECT_TRUE(Files::GetFiles(AppFolders::Inbox()).empty());
  EXPECT_EQ(Files::ReadAllText(AppFolders::InboxDelivered() + "/plan.tavm"), "third and last");
}

TEST_F(FileDeliveryTest, HeldFilesAreReadAtMostTheBatchCapAtATime) {
  // With a cap of 10, a and b make 8 and c would make 12, so c starts a new batch. e stands alone
  // because adding f would give 4 + 12 = 16. One Tick raises all four batches.
  FileDelivery::Instance().SetMaxBatchBytesForTests(10);
  for (const char* name : {"a.tavm", "b.tavm", "c.tavm", "d.tavm", "e.tavm"}) {
    Write(std::string("inbox/") + name, "1234");
  }
  Write("inbox/f.tavm", "123456789012");  // over the cap alone: it still goes, by itself
  ScanTwice();
  Listen();
  Tick();
  EXPECT_EQ(m_batches, (Batches{{"a.tavm=1234", "b.tavm=1234"},
                                {"c.tavm=1234", "d.tavm=1234"},
                                {"e.tavm=1234"},
                                {"f.tavm=123456789012"}}));
  EXPECT_TRUE(Files::GetFiles(AppFolders::Inbox()).empty());
}

TEST_F(FileDeliveryTest, WatchingScansAboutOnceASecondOfRealTime) {
  Listen();
  Write("inbox/watched.tavm", "w");
  FileDelivery::Instance().WatchInbox();
  // Five frames of 1/30 s cover about 0.17 s, too short for the second scan, so the file has been
  // seen once at most.
  Tick(5, 1.0f / 30.0f);
  EXPECT_TRUE(m_batches.empty());
  AdvanceRealTime(1.1);
  Tick();  // the second scan takes it
  Tick();  // and the next frame raises it
  EXPECT_EQ(m_batches, (Batches{{"watched.tavm=w"}}));
}

TEST_F(FileDeliveryTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
  // Subscribed before the recorder, so that if handlers run in order of subscription the throw
  // comes ahead of it.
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

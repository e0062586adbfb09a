#pragma once
// The file-system storage on the shared fixture's fresh data folder, with a serializer that passes everything to
// the store's own front except the test's block record (which it writes as its raw text), and that can be told to
// fail a record write.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/IOC.h"
#include "platform/device/Files.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Task.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/FileSystemStorageAsync.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/StorageException.h"
#include "project_store/base/QvSLSettings.h"
#include "serializer/base/ICustomSerialization.h"
#include "serializer/base/PersistentObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL::StorageTesting {

using Bytes = std::vector<std::uint8_t>;
using Device::Files;

// A record with a block of its own: its standard part is its text, its block an int32 array.
template <class TID>
class BlockRecord : public PersistentObject<TID>, public ICustomSerialization {
 public:
  bool allowStandard = true;
  std::string standard;
  std::optional<std::vector<std::int32_t>> block;

  bool AllowStandardSerialization() const override { return allowStandard; }
  void Serialize(Formats::BinaryWriter& writer) override { writer.WriteInt32Array(block); }
  void Deserialize(Formats::BinaryReader& reader) override { block = reader.ReadInt32Array(); }
};

template <class TID>
class TestSerializer final : public ISerializer {
 public:
  // The record write (counted from 1) that throws; 0 for none.
  int failRecordWrite = 0;
  void FailNextRecordWrite() { failRecordWrite = recordWrites + 1; }
  // Each record write takes this long on the pool, so a test can act while the work is still running.
  std::chrono::milliseconds writeDelay{0};

  ModelValue DeepClone(const ModelValue& value, const Reflection::TypeInfo& type) override {
    return front.DeepClone(value, type);
  }
  ModelValue Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo& type) override {
    return Read(stream, &type);
  }
  ModelValue DeserializeBytes(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo& type) override {
    return Read(bytes, &type);
  }
  ModelValue DeserializeInto(std::span<const std::uint8_t> bytes, ModelValue existing,
                             const Reflection::TypeInfo& type) override {
    return front.DeserializeInto(bytes, std::move(existing), type);
  }
  ModelValue Deserialize(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo* type) override {
    return Read(bytes, type);
  }
  ModelValue Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo* type,
                         std::int64_t length) override {
    if (type == &Reflection::TypeOf<BlockRecord<TID>>()) {
      return Read(length > 0 ? stream.first(static_cast<std::size_t>(length)) : stream, type);
    }
    return front.Deserialize(stream, type, length);
  }
  void Serialize(const ModelValue& value, const Reflection::TypeInfo& type,
                 std::vector<std::uint8_t>& stream) override {
    if (writeDelay.count() > 0) std::this_thread::sleep_for(writeDelay);
    if (value.As<PersistentSurrogateBase>() && ++recordWrites == failRecordWrite) {
      throw VornEngine::IOException("The disk is full");
    }
    if (auto block = value.As<BlockRecord<TID>>()) {
      stream.insert(stream.end(), block->standard.begin(), block->standard.end());
      return;
    }
    front.Serialize(value, type, stream);
  }
  std::vector<std::uint8_t> Serialize(const ModelValue& value, const Reflection::TypeInfo& type) override {
    std::vector<std::uint8_t> bytes;
    Serialize(value, type, bytes);
    return bytes;
  }

  ProtobufSerializer front;

 private:
  ModelValue Read(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo* type) {
    if (type == &Reflection::TypeOf<BlockRecord<TID>>()) {
      auto record = std::make_shared<BlockRecord<TID>>();
      record->standard.assign(bytes.begin(), bytes.end());
      return ModelValue::Of(record);
    }
    return front.Deserialize(bytes, type);
  }
  int recordWrites = 0;
};

template <class TID>
class StorageTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reflection::Registry::Module("Tests").Class<BlockRecord<TID>>(
        "Tests", std::is_same_v<TID, std::int64_t> ? "BlockRecord<Int64>" : "BlockRecord<Guid>");
    QvCommon::IOC::Register<ISerializer>(serializer);
    storage = std::make_unique<FileSystemStorageAsync<TID>>();
    root = DataFolder().string() + "/";
  }
  void TearDown() override {
    storage.reset();
    QvCommon::IOC::Unregister<ISerializer>(serializer);
    EngineTest::TearDown();
  }

  // Waits in real time (frames take none) while the main thread runs dispatched work, then ticks once more; the
  // result, or the failure rethrown.
  template <class T>
  static void Settle(const VornEngine::Task<T>& task) {
    EXPECT_TRUE(task.Wait(std::chrono::seconds(20))) << "the task did not end";
  }
  template <class T>
  T Await(VornEngine::Task<T> task) {
    Settle(task);
    return task.Result();
  }
  // The failure the task ended with (the test fails when it succeeded).
  template <class T>
  std::exception_ptr Failure(VornEngine::Task<T> task) {
    Settle(task);
    EXPECT_FALSE(task.IsCompletedSuccessfully());
    return task.IsFaulted() ? task.Exception() : nullptr;
  }

  std::string P(const std::string& project = "Demo") const { return root + project; }
  static Bytes Read(const std::string& path) { return Files::ReadAllBytes(path); }
  static void Write(const std::string& path, const std::string& text) {
    Files::CreateDirectory(*Files::GetDirectoryName(path));
    Files::WriteAllText(path, text);
  }
  // Every file and folder under the data folder with the contents of the files: what a refused call must not change.
  std::map<std::string, std::string> Disk() const {
    std::map<std::string, std::string> disk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
      const Bytes bytes = entry.is_regular_file() ? Files::ReadAllBytes(entry.path().string()) : Bytes();
      disk[entry.path().string()] = std::string(bytes.begin(), bytes.end());
    }
    return disk;
  }

  // Every file of a project by its path inside it, with its bytes.
  std::map<std::string, std::string> ProjectFiles(const std::string& name) const {
    std::map<std::string, std::string> files;
    const std::filesystem::path folder(P(name));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const Bytes bytes = Files::ReadAllBytes(entry.path().string());
      files[std::filesystem::relative(entry.path(), folder).string()] = std::string(bytes.begin(), bytes.end());
    }
    return files;
  }

  std::shared_ptr<AssetItem<TID>> Asset(const std::string& name, const std::string& ext, std::int64_t number) {
    auto item = std::make_shared<AssetItem<TID>>();
    item->m_name = name;
    item->Ext = ext;
    if constexpr (std::is_same_v<TID, std::int64_t>) {
      item->ID = number;
    } else {
      item->ID = Formats::Guid::Parse(fmt::format("00000000-0000-0000-0000-{0:012}", number));
    }
    return item;
  }

  std::shared_ptr<TestSerializer<TID>> serializer = std::make_shared<TestSerializer<TID>>();
  std::unique_ptr<FileSystemStorageAsync<TID>> storage;
  std::string root;
};

using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;

// The failure's text, or "no failure".
inline std::string FailureMessage(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no failure";
}

// The storage failure with its code and text.
inline ::testing::AssertionResult IsStorageFailure(const std::exception_ptr& failure, std::int32_t code,
                                                   const std::string& text) {
  try {
    if (failure) std::rethrow_exception(failure);
    return ::testing::AssertionFailure() << "no failure";
  } catch (const StorageException& e) {
    if (e.ErrorCode() == code && e.what() == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "code " << e.ErrorCode() << ": " << e.what();
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << "another failure: " << e.what();
  }
}

}  // namespace Arbelt::QvSL::StorageTesting

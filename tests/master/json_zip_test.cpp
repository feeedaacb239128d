// The packed JSON in which master tables and their catalogue are kept.
#include <gmock/gmock.h>

#include <thread>

#include "master/json_zip.h"
#include "master/tables/system.h"

namespace velmora {
namespace {

// Master tables and their catalogue are gzip only: the same record packed with bzip2 is refused, as is plain text.
TEST(JsonZip, ReadsAGzipRecordAndRefusesATruncatedOrOtherwisePackedOne) {
  const MasterContentContainer<ConstMB> table{.Name = "定数 ☘",
                                              .BookList = {{.id = 1, .name = "Größe", .value = "🌱"}}};
  const std::string json = ToJson(table);
  const std::string packed = GzipCompress(json);
  EXPECT_EQ(ToJson(JsonZipUtil::ReadObject<MasterContentContainer<ConstMB>>(packed)), json);
  for (const std::string& refused : {packed.substr(0, packed.size() - 4), Bzip2Compress(json), json}) {
    EXPECT_THROW(JsonZipUtil::ReadObject<MasterContentContainer<ConstMB>>(refused), CompressionError);
  }
  EXPECT_THROW(JsonZipUtil::ReadObject<MasterContentContainer<ConstMB>>(GzipCompress("{\"BookList\": 3}")), JsonError);
}

// Unpacked on another thread, the record comes once, on the main thread, and so does a failure.
TEST(JsonZip, ReadsOnAnotherThreadAndAnswersOnceOnTheMainThread) {
  const MasterContentContainer<ConstMB> table{.Name = "定数", .BookList = {{.id = 2, .value = "🌷"}}};
  const std::string packed = GzipCompress(ToJson(table));
  std::vector<std::string> events;
  const std::thread::id mainThread = std::this_thread::get_id();
  const auto record = [&](std::string_view name) {
    return [&, name](const MasterContentContainer<ConstMB>& read) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      events.push_back(std::string(name) + " " + ToJson(read));
    };
  };
  JsonZipUtil::ReadObjectObservable<MasterContentContainer<ConstMB>>(packed).Subscribe(
      record("whole"), [&](std::exception_ptr) { events.emplace_back("whole failed"); },
      [&] { events.emplace_back("whole done"); });
  JsonZipUtil::ReadObjectObservable<MasterContentContainer<ConstMB>>(packed.substr(0, packed.size() - 4))
      .Subscribe(record("cut"), [&](std::exception_ptr error) {
        try {
          std::rethrow_exception(error);
        } catch (const CompressionError&) {
          events.emplace_back("cut failed");
        }
      });
  EXPECT_TRUE(events.empty()) << "nothing is unpacked on the caller's thread";
  while (Scheduler::HasBackgroundWork()) Scheduler::RunPosted();
  EXPECT_THAT(events, testing::UnorderedElementsAre("whole " + ToJson(table), "whole done", "cut failed"));
}

}  // namespace
}  // namespace velmora

// The packed JSON in which master tables and their catalogue are kept.
#include <gmock/gmock.h>

#include "master/json_zip.h"
#include "master/tables/system.h"

namespace velmora {
namespace {

TEST(JsonZip, ReadsARecordPackedEitherWayAndRefusesATruncatedOne) {
  const MasterContentContainer<ConstMB> table{.Name = "定数 ☘",
                                              .BookList = {{.id = 1, .name = "Größe", .value = "🌱"}}};
  const std::string json = ToJson(table);
  for (const auto pack : {&Bzip2Compress, &GzipCompress}) {
    const std::string packed = pack(json);
    EXPECT_EQ(ToJson(JsonZipUtil::ReadObject<MasterContentContainer<ConstMB>>(packed)), json);
    EXPECT_THROW(JsonZipUtil::ReadObject<MasterContentContainer<ConstMB>>(packed.substr(0, packed.size() - 4)),
                 CompressionError);
  }
  EXPECT_THROW(JsonZipUtil::ReadObject<MasterContentContainer<ConstMB>>(Bzip2Compress("{\"BookList\": 3}")), JsonError);
}

}  // namespace
}  // namespace velmora

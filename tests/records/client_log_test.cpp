#include "records/client_log.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace ClientLogUtil;

TEST(ClientLog, LinesAreReadBackPastABrokenOne) {
  const std::string activity = GetAppendedText(LogType::UserActivity, VibrationChangeLog{{42}, true});
  const std::string error = GetAppendedText(LogType::Error, ApplicationLog{"two\nlines"});
  EXPECT_TRUE(IsUserActivityLog(activity));
  EXPECT_FALSE(IsUserActivityLog(error));

  const std::vector<ClientLog> logs = Explode(activity + "\n" + error.substr(0, 20) + "\n" + error);
  ASSERT_EQ(logs.size(), 2);
  EXPECT_EQ(logs[0].subType, "VibrationChangeLog");
  EXPECT_EQ(logs[0].body, R"({"userId":42,"isEnableVibration":true})");
  EXPECT_EQ(logs[1].type, "Error");
}

}  // namespace
}  // namespace velmora

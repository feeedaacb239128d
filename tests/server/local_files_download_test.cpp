// Downloads from the content host: a file streamed to its place, and a body fetched whole.
#include "services/core/downloads/local_files.h"

#include "base/files.h"
#include "server/api/hooks.h"
#include "tests/server/client_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Downloads : public ScriptedClientTest {
 protected:
  Downloads() {
    // The question is left open: its answer would change the scene.
    ApiHooks().ask = [this](const ApiQuestion& question) {
      questions.push_back(question.title + " / " + question.content);
      return Observable<bool>::Never();
    };
  }

  struct Outcome {
    std::optional<std::string> emitted;
    std::string message;
    int status = -1;
    std::string uri;
  };

  template <class T>
  Outcome Run(const Observable<T>& download) {
    Outcome outcome;
    Finish(download.Subscribe(
        [&](const T& value) {
          if constexpr (std::same_as<T, std::string>) outcome.emitted = value;
        },
        [&](const std::exception_ptr& error) {
          try {
            std::rethrow_exception(error);
          } catch (const DownloadException& failure) {
            outcome = {.message = failure.what(), .status = failure.httpStatusCode, .uri = failure.uri};
          }
        }));
    return outcome;
  }

  const std::string target = profile.path() + "/Assets/master/crop.acp";
  const std::string aside = target + ".bak";
  std::vector<std::string> questions;
};

// The file stands aside until a 200 answer has come whole; what was at its place before is gone whatever the answer.
// Any other answer, a success code among them, tells the player once and fails with the status and the address.
TEST_F(Downloads, AStreamedFileTakesItsPlaceOnlyOnAWholeAnswerOf200) {
  const struct {
    int status;
    std::optional<std::string> atTarget;
    std::optional<std::string> asideAfter;
  } cases[] = {
      {200, "tables", std::nullopt},
      {206, std::nullopt, "tables"},
      {404, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    questions.clear();
    WriteFileAtomically(target, "old");
    WriteFileAtomically(aside, "left by a download cut short");
    server.Expect("master-data/crop.acp", {"tables", c.status});
    const std::string url = server.Url() + "master-data/crop.acp";
    const Outcome outcome = Run(LocalFiles::Download(url, target));
    EXPECT_EQ(TryReadFile(target), c.atTarget);
    EXPECT_EQ(TryReadFile(aside), c.asideAfter);
    if (c.status == 200) {
      EXPECT_EQ(outcome.emitted, target);
      EXPECT_THAT(questions, IsEmpty());
    } else {
      EXPECT_EQ(outcome.message, "FailedToDownload");
      EXPECT_EQ(outcome.status, c.status);
      EXPECT_EQ(outcome.uri, url);
      EXPECT_THAT(questions, ElementsAre("The download failed / Please check your connection. The game starts "
                                         "again from the title screen."));
    }
  }
}

// A body fetched whole says no more than that, and asks the player nothing: its caller tells.
TEST_F(Downloads, ABodyFetchedWholeFailsWithItsMessageAlone) {
  server.Expect("master-catalog.mct", {"", 503});
  const std::string url = server.Url() + "master-catalog.mct";
  const Outcome outcome = Run(LocalFiles::LoadFileFromRemote(url));
  EXPECT_EQ(outcome.message, "FailedToDownloadThusUnableToLoad");
  EXPECT_EQ(outcome.status, 503);
  EXPECT_EQ(outcome.uri, url);
  EXPECT_THAT(questions, IsEmpty());
}

}  // namespace
}  // namespace velmora

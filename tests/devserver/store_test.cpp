// The development server's store: what a call takes for changing is what it saves, and what it saves costs what it
// took, not what it read.
#include <gmock/gmock.h>

#include <ctime>

#include "base/files.h"
#include "devserver/core/database.h"
#include "devserver/core/store.h"

namespace velmora {
namespace {

using devserver::Database;
using devserver::Owner;
using devserver::Store;

struct Note {
  int64_t id = 0;
  int64_t userId = 0;
  std::string text;
  DateTime modifyAt;
  VELMORA_FIELDS(id, userId, text, modifyAt)
};

constexpr Owner kMio{.userId = 7};

// The processor time of this thread, which other work on the machine leaves alone.
template <class Work>
double ThreadSeconds(Work work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const double start = now();
  work();
  return now() - start;
}

class ServerStore : public testing::Test {
 protected:
  // Each call has a store of its own, in a transaction of its own.
  template <class Work>
  void InCall(Work work) {
    database.InTransaction([&] {
      Store store(database);
      work(store, store.Of<Note>(kMio));
      store.Save();
    });
  }

  void AddNotes(int count) {
    InCall([&](Store&, auto& notes) {
      for (int i = 0; i < count; ++i) notes.Add({.text = Format("note {0}", i)});
    });
  }

  // Every stored note's text, in the order of the ids.
  std::vector<std::string> StoredTexts() {
    std::vector<std::string> texts;
    InCall([&](Store&, auto& notes) {
      for (const Note& note : notes.ToVector()) texts.push_back(note.text);
    });
    return texts;
  }

  int64_t LatestWrittenRevision() {
    int64_t revision = 0;
    database.Run("SELECT max(revision) FROM rows", {}, [&](Database::Result row) { revision = row.Integer(0); });
    return revision;
  }

  // How many rows the latest save that wrote any wrote.
  int64_t RowsOfLatestRevision() {
    int64_t count = 0;
    database.Run("SELECT count(*) FROM rows WHERE revision = (SELECT max(revision) FROM rows)", {},
                 [&](Database::Result row) { count = row.Integer(0); });
    return count;
  }

  TemporaryFolder folder;
  Database database{folder.path() + "/store.sqlite"};
};

TEST_F(ServerStore, ASaveCostsWhatTheCallTookNotWhatItRead) {
  constexpr int kNotes = 20'000;
  AddNotes(kNotes);
  double readSeconds = 0, saveSeconds = 0;
  database.InTransaction([&] {
    Store store(database);
    auto& notes = store.Of<Note>(kMio);
    readSeconds = ThreadSeconds([&] { EXPECT_EQ(notes.Count(), kNotes); });
    notes.Find(&Note::text, "note 1234")->text = "changed";
    saveSeconds = ThreadSeconds([&] { store.Save(); });
  });
  EXPECT_LT(saveSeconds, readSeconds / 20);
  EXPECT_EQ(RowsOfLatestRevision(), 1);
}

// Each way to a row that a handler may change, and that rows taken but left as they were are not written.
TEST_F(ServerStore, WhatIsChangedThroughAnyReferenceIsSavedAndNothingElse) {
  AddNotes(6);
  const std::vector<std::pair<std::string, std::function<void(Store&, devserver::Rows<Note>&)>>> ways{
      {"a loop",
       [](Store&, auto& notes) {
         for (Note& note : notes) {
           if (note.text == "note 0") note.text = "a loop";
         }
       }},
      {"an id", [](Store&, auto& notes) { notes.Require(notes.ToVector()[1].id).text = "an id"; }},
      {"a match", [](Store&, auto& notes) { notes.Find(&Note::text, "note 2")->text = "a match"; }},
      {"the newest",
       [](Store&, auto& notes) {
         notes.VisitNewest(0, [](Note& note) {
           if (note.text != "note 5") return true;
           note.text = "the newest";
           return false;
         });
       }},
      {"a row looked at before",
       [](Store& store, auto& notes) {
         Note& note = *notes.Find(&Note::text, "note 3");
         store.Save();
         note.text = "a row looked at before";
       }},
  };
  for (const auto& [text, change] : ways) {
    InCall([&](Store& store, auto& notes) { change(store, notes); });
    EXPECT_EQ(RowsOfLatestRevision(), 1) << text;
  }
  EXPECT_THAT(StoredTexts(),
              testing::ElementsAre("a loop", "an id", "a match", "a row looked at before", "note 4", "the newest"));
  // A loop that changes nothing writes nothing.
  const int64_t revision = LatestWrittenRevision();
  InCall([](Store&, auto& notes) {
    for (Note& note : notes) note.text = std::string(note.text);
  });
  EXPECT_EQ(LatestWrittenRevision(), revision);
}

TEST_F(ServerStore, TheNewestAreReadAloneAndKeepTheirPlaceWhenTheRestIsRead) {
  AddNotes(200);
  InCall([](Store&, auto& notes) {
    int visited = 0;
    notes.VisitNewest(0, [&](Note& note) {
      note.text += " seen";
      return ++visited < 3;
    });
    notes.Add({.text = "added"});
    // The whole list, read after its newest, is still oldest first, and holds the newest once.
    ASSERT_EQ(notes.Count(), 201);
    EXPECT_EQ(notes.ToVector()[196].text, "note 196");
    EXPECT_EQ(notes.ToVector()[197].text, "note 197 seen");
    EXPECT_EQ(notes.ToVector()[200].text, "added");
  });
  EXPECT_EQ(StoredTexts()[199], "note 199 seen");
}

TEST_F(ServerStore, ARowRemovedIsDeletedAndOneAddedAgainUnderItsIdIsKept) {
  AddNotes(3);
  int64_t firstId = 0;
  InCall([&](Store&, auto& notes) {
    firstId = notes.ToVector()[0].id;
    notes.Remove(firstId);
    notes.Remove(notes.ToVector()[0].id);
    notes.Add({.id = firstId, .text = "again"});
  });
  EXPECT_THAT(StoredTexts(), testing::ElementsAre("again", "note 2"));
  InCall([](Store&, auto& notes) { notes.Clear(); });
  EXPECT_THAT(StoredTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora

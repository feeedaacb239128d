// What a test says to a server that was started with --controls. Each record is posted to "control/<kName>".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "master/enums/item.h"
#include "master/enums/progress.h"
#include "master/enums/shop.h"
#include "master/enums/user.h"
#include "master/item.h"
#include "records/envelope.h"

namespace velmora::devserver {

// Holds the content of the file "control-token" in the server's data folder.
inline constexpr char kControlTokenHeader[] = "X-Control-Token";

VELMORA_ENUM(CertificateFault, uint8_t, None, Unpinned, Expired, WrongHost);

VELMORA_ENUM(FaultKind, uint8_t,
             Error,        // An envelope with `status` and `error`; for a file, the HTTP status 500.
             Stall,        // Waits for `duration`, or until the faults are cleared, and then answers as usual.
             DropRequest,  // Cuts the connection without having done anything.
             DropAnswer,   // Does the work, then cuts the connection.
             Garble,       // Answers with a page that is neither an envelope nor the file.
             Redirect,     // Sends the app to `location`.
             LateAnswer);  // Does the work, then holds the answer back as a stall would.

struct Fault {
  static constexpr std::string_view kName = "fault";
  static constexpr int32_t kUntilCleared = -1;

  std::string path;  // Such as "farm/plant" or "master-data/crop.acp"; a final "*" stands for any rest.
  FaultKind kind = FaultKind::Error;
  WebApiStatusCode status = WebApiStatusCode::Error;
  ApiErrorInfo error;
  TimeSpan duration = TimeSpan::FromMinutes(10);
  std::string location;
  int32_t times = 1;
  // Meets the first call of each path that `path` matches, once, and stays until the faults are cleared; `times` is
  // not counted then.
  bool isOncePerPath = false;
  // Lets this many of the calls that it would meet through first, as when a path is called once before the call that
  // a test is about.
  int32_t letThrough = 0;
  VELMORA_FIELDS(path, kind, status, error, duration, location, times, isOncePerPath, letThrough)
};

struct ClearFaults {
  static constexpr std::string_view kName = "clearFaults";
  VELMORA_FIELDS()
};

// Answers with the new time.
struct MoveClock {
  static constexpr std::string_view kName = "moveClock";
  TimeSpan shift;
  VELMORA_FIELDS(shift)
};

VELMORA_ENUM(EventPhase, uint8_t,
             Entry,        // Before it starts; for a contest, while entries are taken.
             Running,      // Just after its start.
             Aggregation,  // Just after its end, while the results are counted.
             Result,       // Just after its results are out.
             Ended);       // Just after its expiry.

// Moves the clock so that an event of the master data, a row of `table` such as "collectionEvent", "rushEvent",
// "popupQuestionnaire", "inviteEvent", "LuskenCollaboration", "fashionContest" or "oshamas", is in that phase.
// Answers with the new time.
struct SetEventPhase {
  static constexpr std::string_view kName = "setEventPhase";
  std::string table;
  int64_t id = 0;
  EventPhase phase = EventPhase::Running;
  VELMORA_FIELDS(table, id, phase)
};

// A request's body is logged whole up to this size, and by its size alone beyond it: only uploads are larger.
inline constexpr size_t kLoggedBodyBytesAtMost = 64 << 10;

struct LoggedRequest {
  std::string path;
  std::map<std::string, std::string> headers;  // By their names in lower case.
  std::string body;                            // Empty for a body too large to keep, whose size `bodyBytes` tells.
  std::optional<FaultKind> fault;              // The kind of the one that it met,
  std::optional<Fault> faultMet;  // and the whole of it as set: the status and code it answered, how long it held.
  int64_t bodyBytes = 0;
  VELMORA_FIELDS(path, headers, body, fault, faultMet, bodyBytes)
  VELMORA_OMIT_DEFAULT(fault, faultMet, bodyBytes)
};

// Answers with the requests that have arrived since the log was last cleared.
struct ReadLog {
  static constexpr std::string_view kName = "readLog";
  bool clears = false;
  VELMORA_FIELDS(clears)
};

// Whether requests are logged from now on, as they are from the start; a long run under load turns it off, as the
// app's own server keeps no such log.
struct KeepLog {
  static constexpr std::string_view kName = "keepLog";
  bool keeps = true;
  VELMORA_FIELDS(keeps)
};

// Answers with the work that the database's queries have done so far (`Database::steps`), for tests of what a call
// costs as the data grows.
struct ReadQueryWork {
  static constexpr std::string_view kName = "readQueryWork";
  VELMORA_FIELDS()
};

// Answers with the ids of all users, oldest first.
struct ListUsers {
  static constexpr std::string_view kName = "listUsers";
  VELMORA_FIELDS()
};

struct SetDebugUser {
  static constexpr std::string_view kName = "setDebugUser";
  int64_t userId = 0;
  bool isDebugUser = true;
  VELMORA_FIELDS(userId, isDebugUser)
};

struct EndSession {
  static constexpr std::string_view kName = "endSession";
  int64_t userId = 0;
  VELMORA_FIELDS(userId)
};

// Settles the review of the user's identity document, as the reviewers would.
struct SetCertImageStatus {
  static constexpr std::string_view kName = "setCertImageStatus";
  int64_t userId = 0;
  CertImageStatusType status = CertImageStatusType::DoneOK;
  VELMORA_FIELDS(userId, status)
};

// Answers with the user's whole UserDataInfo, and changes nothing.
struct ReadUserData {
  static constexpr std::string_view kName = "readUserData";
  int64_t userId = 0;
  int64_t userGardenId = 0;
  VELMORA_FIELDS(userId, userGardenId)
};

// Ends the review of the identity document that a player sent, as the reviewers would, and tells the player.
struct EndAgeReview {
  static constexpr std::string_view kName = "endAgeReview";
  int64_t userId = 0;
  CertImageStatusType status = CertImageStatusType::DoneOK;  // DoneOK, DoneNG or DoneError.
  int32_t ngReason = 0;                                      // 1 to 5 for DoneNG.
  VELMORA_FIELDS(userId, status, ngReason)
};

// Makes every gacha draw start from `seed` until it is set free again, so that the same draw gives the same items.
struct FixGachaSeed {
  static constexpr std::string_view kName = "fixGachaSeed";
  bool isFixed = true;
  int64_t seed = 0;
  VELMORA_FIELDS(isFixed, seed)
};

// Enters what the player collected in the picture book, as a harvest, a dig or a catch of it does, and nothing else:
// no item, no quest and no garden changes. For crops that need a garden or an hour that a test cannot wait for.
struct Collect {
  static constexpr std::string_view kName = "collect";
  int64_t userId = 0;
  PicturebookCategoryType category = PicturebookCategoryType::Crop;
  int64_t targetId = 0;
  int32_t num = 1;
  QualityType quality = QualityType::C;
  VELMORA_FIELDS(userId, category, targetId, num, quality)
};

// Lays an entry in the user's present box, as the partner's share of the hearts of a shared garden waits there
// (`receiveType` Share) or a present of any other kind, for a start or a box that has one to take.
struct DeliverToPresentBox {
  static constexpr std::string_view kName = "deliverToPresentBox";
  int64_t userId = 0;
  ItemMI item;  // Its ownerUserId is whom it came from.
  ReceiveType receiveType = ReceiveType::Share;
  VELMORA_FIELDS(userId, item, receiveType)
};

// Makes every write to the database's files fail from now on, as on a full disk, or lets them succeed again.
struct FailDatabaseWrites {
  static constexpr std::string_view kName = "failDatabaseWrites";
  bool fails = true;
  VELMORA_FIELDS(fails)
};

// Answers with the envelope of any endpoint, the developers' included, and leaves the user's own session alone.
struct CallOnBehalf {
  static constexpr std::string_view kName = "callOnBehalf";
  int64_t userId = 0;
  std::string path;
  std::string body;
  VELMORA_FIELDS(userId, path, body)
};

}  // namespace velmora::devserver

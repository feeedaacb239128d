// Registration, the facts that the tutorial asks for, and its progress.

#include "records/endpoints/tutorial.h"

#include "devserver/core/endpoint.h"
#include "devserver/services/players.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "master/tables/material.h"
#include "master/tables/tutorial.h"

namespace velmora::devserver {
namespace {

constexpr int64_t kJapan = 1;
constexpr int kMinutesPerDay = 24 * 60;

// An undefined value is refused, while `None` is accepted and leaves the stored language as it
// was.
void SetLanguage(Player player, InAppLanguage language) {
  if (!IsDefined(language)) Refuse("inAppLanguage is not valid");
  if (language != InAppLanguage::None)
    player.One<UserOptionSettingsInfo>().inAppLanguage = static_cast<uint8_t>(language);
}

TutorialRegisterUserApiResponse Register(Call& call, const TutorialRegisterUserApiRequest& request) {
  const Player player = call.player();
  // The Japanese edition asks for no country.
  SetCountry(player, request.countryId == 0 ? kJapan : request.countryId);
  // An undefined language is refused here, before `RegisterPlayer` runs.
  SetLanguage(player, request.inAppLanguage);
  RegisterPlayer(player, request.name, request.gender);
  TutorialRegisterUserApiResponse response;
  // Read after `RegisterPlayer`, so the answer holds the tutorial state as registration left it.
  response.tutorialInfo = player.One<TutorialState>().info;
  return response;
}

void RegisterResidence(Call& call, const TutorialRegisterResidenceApiRequest& request) {
  if (!GetMasterOf<ResidenceMB>().Get(request.residenceId)) Refuse("Residence not found");
  call.player().detail().residenceId = request.residenceId;
}

void RegisterBirthday(Call& call, const TutorialRegisterBirthdayApiRequest& request) {
  CheckBirthday(request.birthday);
  DateTime& birthday = call.player().detail().birthday;
  // An interrupted tutorial asks again, but afterwards only "account/changeBirthday" may change it.
  const bool isTutorialOver = call.player().One<TutorialState>().info.type == TutorialCategoryType::End;
  // Until the `End` category is reached, each valid birthday replaces the last. After it, one is
  // taken only while the stored value is still the default.
  if (isTutorialOver && birthday != ConstUser::DefaultBirthday()) Refuse("birthday is already registered");
  // Only the day is kept; a time of day in the request is dropped.
  birthday = request.birthday.Date();
}

void RegisterCountry(Call& call, const TutorialRegisterCountryApiRequest& request) {
  SetCountry(call.player(), request.countryId);
}

void RegisterDateSwitch(Call& call, const TutorialRegisterDateSwitchReferenceApiRequest& request) {
  // Widened to 64 bits first, because the absolute value of the lowest 32-bit integer does not fit
  // in 32 bits. A shift of 1440 minutes either way passes, and 1441 is refused.
  if (std::abs(int64_t{request.dateSwitchReferenceMinute}) > kMinutesPerDay) Refuse("The shift is more than a day");
  call.player().One<UserInfo>().dateSwitchReferenceMinute = request.dateSwitchReferenceMinute;
}

void RegisterLanguage(Call& call, const TutorialRegisterLanguageApiRequest& request) {
  SetLanguage(call.player(), request.inAppLanguage);
}

TutorialGetApiResponse Get(Call& call, const TutorialGetApiRequest&) {
  TutorialGetApiResponse response;
  response.tutorialInfo = call.player().One<TutorialState>().info;
  return response;
}

// Progress is kept in two ways. Spot categories are collected in a list, in whatever order they
// come and each once; the others only raise `info.type`, the furthest category reached.
void Step(Call& call, const TutorialStepApiRequest& request) {
  const TutorialCategoryType category = request.tutorialCategoryType;
  if (!IsDefined(category)) Refuse("tutorialCategoryType is not valid");
  // The rows are matched by the player's own play type, so the same category may be a spot for one
  // player and not for another.
  const bool isSpot = GetMasterOf<TutorialMB>().Find([&](const TutorialMB& step) {
    return step.playType == call.player().detail().tutorialPlayType && step.categoryNumber == category && step.isSpot;
  });
  TutorialInfo& info = call.player().One<TutorialState>().info;
  // With `info.type` at 5, say, categories up to 5 are refused, while 7 is taken even if 6 was
  // never sent. A spot is refused only when it is already in the list, whatever `info.type` says.
  if (isSpot ? std::ranges::count(info.GetSpotList(), category) > 0 : category <= info.type)
    Refuse("this tutorial already cleared");
  if (isSpot) {
    // The list is one text parted by commas: spot 3 and then spot 7 give "3,7".
    info.spot += Format(info.spot.empty() ? "{0:D}" : ",{0:D}", category);
  } else {
    info.type = category;
  }
}

constexpr int64_t kTutorialMineObjeId = 100003;
constexpr int64_t kTutorialMaterialId = 1;

// The tutorial's first dig: every mine of the first mining obje of the own garden holds the first material.
TutorialMineGenerateApiResponse MineGenerate(Call& call, const TutorialMineGenerateApiRequest&) {
  const Garden garden = call.player().ownGarden();
  // This row only supplies a starting position. Without it, or with an empty position list, the
  // mines still get their material.
  const MineMB* row = GetMasterOf<MineMB>().Find([](const MineMB& mine) {
    return mine.materialId == kTutorialMaterialId && mine.objeConditionToGenerate.ObjeId == kTutorialMineObjeId;
  });
  for (UserMineInfo& mine : garden.All<UserMineInfo>()) {
    const UserObjeInfo* obje = garden.player().All<UserObjeInfo>().Get(mine.userObjeId);
    // Mines are rows of the garden but their objes are rows of the player, hence the lookup. A
    // mine whose obje is gone is passed over.
    if (!obje || obje->objeId != kTutorialMineObjeId) continue;
    mine.materialId = kTutorialMaterialId;
    // Zero in both coordinates is taken as not yet placed. A mine that has a position keeps it, so
    // a repeated call does not move it back.
    if (row && !row->genaratePositionList.empty() && mine.scrollX == 0 && mine.scrollZ == 0) {
      mine.scrollX = row->genaratePositionList.front().x;
      mine.scrollZ = row->genaratePositionList.front().z;
    }
    mine.lastUpdateTime = QenEnv::Now();
  }
  // All mines of the garden are returned, not only those changed above.
  return {.userMineList = garden.All<UserMineInfo>().ToVector()};
}

const Endpoints kEndpoints{
    Register, RegisterResidence, RegisterBirthday, RegisterCountry, RegisterDateSwitch, RegisterLanguage, Get,
    Step,     MineGenerate};

}  // namespace
}  // namespace velmora::devserver

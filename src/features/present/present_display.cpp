/*
 * Puts together the text that tells where a present came from. The list form fetches the senders
 * of all the presents in one call and then completes each entry; an entry whose display is a JSON
 * record has it decoded into a type and a value. A few types take their text from the value, and
 * the rest look theirs up in a table by type and may name the sender. An entry that already holds
 * finished text passes through as it is.
 */
#include "features/present/present_display.h"

#include "base/json.h"
#include "base/lists.h"
#include "base/log.h"
#include "master/enums/event_extends.h"
#include "master/tables/bonus.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/texts/row_name.h"
#include "services/util/timeline_util.h"

namespace velmora::PresentUtil {

using enum PresentDisplayType;

namespace {

// A spot bonus names its button in the low byte of its value.
constexpr int64_t kSpotBonusTypeMask = 0xFF;

struct Source {
  PresentDisplayType type;
  // Its text may name the sender as {0}.
  std::string_view key;
};

// Four types are left out because GetPresentDisplay handles them by their value. The order has no
// effect while each type stands here once; a type found in neither place gets an empty text.
constexpr Source kSources[] = {
    {FashionContestReward, "[PRESENT_DISPLAY_FASHION_CONTEST_REWARD]"},
    {ProfileUpdateReward, "[PRESENT_DISPLAY_PROFILE_UPDATE_REWARD]"},
    {PresentFromUser, "[PRESENT_DISPLAY_PRESENT_FROM_USER]"},
    {Gacha, "[PRESENT_DISPLAY_GACHA]"},
    {GachaPointExchange, "[PRESENT_DISPLAY_GACHA_POINT_EXCHANGE]"},
    {Purchase, "[PRESENT_DISPLAY_PURCHASE]"},
    {PurchaseFromUser, "[PRESENT_DISPLAY_PURCHASE_FROM_USER]"},
    {FarmHarvest, "[PRESENT_DISPLAY_FARM_HARVEST]"},
    {FarmHarvestFromUser, "[PRESENT_DISPLAY_FARM_HARVEST_FROM_USER]"},
    {ShopBuy, "[PRESENT_DISPLAY_SHOP_BUY]"},
    {ShopSell, "[PRESENT_DISPLAY_SHOP_SELL]"},
    {ObjeGradeUpReward, "[PRESENT_DISPLAY_OBJE_GRADE_UP_REWARD]"},
    {ObjeBuildUpReward, "[PRESENT_DISPLAY_OBJE_BUILD_UP_REWARD]"},
    {TaskComplete, "[PRESENT_DISPLAY_TASK_COMPLETE]"},
    {TaskCompleteFromUser, "[PRESENT_DISPLAY_TASK_COMPLETE_FROM_USER]"},
    {QuestProgress, "[PRESENT_DISPLAY_QUEST_PROGRESS]"},
    {QuestProgressFromUser, "[PRESENT_DISPLAY_QUEST_PROGRESS_FROM_USER]"},
    {MinePick, "[PRESENT_DISPLAY_MINE_PICK]"},
    {MinePickFromUser, "[PRESENT_DISPLAY_MINE_PICK_FROM_USER]"},
    {PicturebookComplete, "[PRESENT_DISPLAY_PICTUREBOOK_COMPLETE]"},
    {PicturebookSheetComplete, "[PRESENT_DISPLAY_PICTUREBOOK_SHEET_COMPLETE]"},
    {AnimalAppear, "[PRESENT_DISPLAY_ANIMAL_APPEAR]"},
    {PairWithdrawReward, "[PRESENT_DISPLAY_PAIR_WITHDRAW_REWARD]"},
    {PrivateQuestionUpdateReward, "[PRESENT_DISPLAY_PRIVATE_QUESTION_UPDATE_REWARD]"},
    {FashionContestVote, "[PRESENT_DISPLAY_FASHION_CONTEST_VOTE]"},
    {RisingPurchaseBuy, "[PRESENT_DISPLAY_RISING_PURCHASE_BUY]"},
    {CoupleAccept, "[PRESENT_DISPLAY_COUPLE_ACCEPT]"},
    {GPRankingRewardFromUser, "[PRESENT_DISPLAY_RANKING_REWARD_FROM_USER]"},
    {GpsChallengeReward, "[PRESENT_DISPLAY_GPS_CHALLENGE_REWARD]"},
    {BattleReward, "[PRESENT_DISPLAY_BATTLE_REWARD]"},
    {OfferWall, "[PRESENT_DISPLAY_OFFER_WALL]"},
    {PopupQuestionnaireReward, "[PRESENT_DISPLAY_POPUP_QUESTIONNAIRE_REWARD]"},
    {BattleRankingReward, "[PRESENT_DISPLAY_BATTLE_RANKING_REWARD]"},
    {BattleRankingRewardFromUser, "[PRESENT_DISPLAY_RANKING_REWARD_FROM_USER]"},
    {CollectionEventMilestoneReward, "[PRESENT_DISPLAY_COLLECTION_EVENT_MILESTONE_REWARD]"},
    {CollectionEventRankingReward, "[PRESENT_DISPLAY_COLLECTION_EVENT_RANKING_REWARD]"},
    {ChargeBonusReward, "[PRESENT_DISPLAY_CHARGE_BONUS_REWARD]"},
    {OshamasMilestoneReward, "[PRESENT_DISPLAY_OSHAMAS_MILESTONE_REWARD]"},
    {OshamasRankingReward, "[PRESENT_DISPLAY_OSHAMAS_RANKING_REWARD]"},
};

// Buttons without a case share the general text, so an unknown value still yields one.
std::string_view SpotBonusKey(SpotBonusType button) {
  switch (button) {
    case SpotBonusType::AvatarGachaBonusButtonTapped: return "[PRESENT_DISPLAY_SPOT_BONUS_GACHA_AVATAR]";
    case SpotBonusType::ObjeGachaBonusButtonTapped: return "[PRESENT_DISPLAY_SPOT_BONUS_GACHA_OBJE]";
    default: return "[PRESENT_DISPLAY_SPOT_BONUS_OTHER]";
  }
}

std::string_view RankingKey(RankingType ranking) {
  return RankingTypeExtends::IsHgp(ranking) ? "[PRESENT_DISPLAY_HGP_RANKING_REWARD]"
                                            : "[PRESENT_DISPLAY_GP_RANKING_REWARD]";
}

}  // namespace

Observable<std::vector<UserPresentBoxInfo>> ComplementDisplayObservable(std::vector<UserPresentBoxInfo> presents) {
  // A sender of several presents is fetched once, and ids below 1 name nobody. Owner ids 7, 0, 7
  // and 9 ask for 7 and 9.
  const auto senderIds =
      Filter(DistinctBy(Map(presents, &UserPresentBoxInfo::ownerUserId)), [](int64_t id) { return id > 0; });
  const auto senders = co_await ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Common, senderIds);
  for (UserPresentBoxInfo& present : presents) {
    // The user part of a record can be absent, so it is tested before its id is read.
    ComplementDisplay(present, FindIf(senders, [&](const UserDataInfo& sender) {
                        return sender.user && sender.user->id == present.ownerUserId;
                      }));
  }
  co_return presents;
}

void ComplementDisplay(UserPresentBoxInfo& present, const UserDataInfo* sender) {
  // A record is a JSON object, so the opening brace tells it from finished text; an empty display
  // is left alone as well.
  if (!present.display.starts_with('{')) return;
  try {
    const auto record = FromJson<PresentDisplayValueSetMI>(present.display);
    present.display = GetPresentDisplay(record.presentDisplayType, record.value, present.sentTime, sender);
  } catch (const JsonError& error) {
    // The display is overwritten only after decoding has worked, so the raw string is still there
    // for the log and stays in the entry.
    LogError(Format("Error Json Decoding[{0}]: {1}", error.what(), present.display));
  }
}

std::string GetPresentDisplay(PresentDisplayType type, int64_t value, DateTime sentTime, const UserDataInfo* sender) {
  switch (type) {
    case DailyLoginBonus: return RowName<DailyLoginBonusMB>(value);
    case SpecialLoginBonus: return RowName<SpecialLoginBonusMB>(value);
    // The value is the ranking type itself here, where the login bonuses above use it as the id of
    // a row.
    case GPRankingReward: return Text(RankingKey(static_cast<RankingType>(value)));
    // Only the low byte names the button: a value of 0x302 is read as 2. Without the mask, higher
    // bits would make it miss its case and give the general text.
    case SpotBonus: return Text(SpotBonusKey(static_cast<SpotBonusType>(value & kSpotBonusTypeMask)));
    default: {
      const Source* source = FindBy(kSources, &Source::type, type);
      return source ? Text(source->key, TimelineUtil::GetTargetUserName(sentTime, sender)) : "";
    }
  }
}

}  // namespace velmora::PresentUtil

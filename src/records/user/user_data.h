// The state of a user as the server sends it.
#pragma once

#include <optional>

#include "base/describe.h"
#include "base/optional_list.h"
#include "records/user/account.h"
#include "records/user/avatar.h"
#include "records/user/couple_life.h"
#include "records/user/garden.h"
#include "records/user/item.h"
#include "records/user/pair.h"
#include "records/user/progress.h"

namespace velmora {

// A response carries only what changed: an absent member means no change, a single record replaces the one held, and a
// list element replaces the one with its id. Nothing marks a deletion.
struct UserDataInfo {
  std::optional<UserInfo> user;
  std::optional<UserDetailInfo> userDetail;
  std::optional<UserCurrencyInfo> userCurrency;
  std::optional<UserAvatarInfo> userAvatar;
  std::optional<UserOptionSettingsInfo> userOptionSettings;
  OptionalList<UserInviteInfo> userInviteList;
  OptionalList<UserProfileInfo> userProfileList;
  OptionalList<UserPropertyInfo> userPropertyList;
  OptionalList<UserAvatarEquipmentInfo> userAvatarEquipmentList;
  OptionalList<UserPetInfo> userPetList;
  OptionalList<UserPresentBoxInfo> userPresentBoxList;
  OptionalList<UserFarmInfo> userFarmList;
  OptionalList<UserCropInfo> userCropList;
  OptionalList<UserSeedInfo> userSeedList;
  OptionalList<UserFertilizerInfo> userFertilizerList;
  OptionalList<UserMineInfo> userMineList;
  OptionalList<UserMaterialInfo> userMaterialList;
  OptionalList<UserObjeInfo> userObjeList;
  OptionalList<UserObjeSkillInfo> userObjeSkillList;
  OptionalList<UserGardenInfo> userGardenList;
  OptionalList<UserAreaInfo> userAreaList;
  OptionalList<UserElementInfo> userElementList;
  OptionalList<UserDecorationInfo> userDecorationList;
  OptionalList<UserTaskInfo> userTaskList;
  OptionalList<UserQuestInfo> userQuestList;
  OptionalList<UserAnimalInfo> userAnimalList;
  OptionalList<UserPicturebookInfo> userPicturebookList;
  OptionalList<UserPicturebookStatusInfo> userPicturebookStatusList;
  OptionalList<UserFeedInfo> userFeedList;
  OptionalList<UserAvatarDeckInfo> userAvatarDeckList;
  OptionalList<UserHouseInfo> userHouseList;
  OptionalList<UserPenaltyInfo> userPenaltyList;
  OptionalList<UserGachaPointInfo> userGachaPointList;
  OptionalList<UserGachaTicketInfo> userGachaTicketList;
  OptionalList<UserStampInfo> userStampList;
  OptionalList<UserCalendarEventInfo> userCalendarEventList;
  VELMORA_FIELDS(user, userDetail, userCurrency, userAvatar, userOptionSettings, userInviteList, userProfileList,
                 userPropertyList, userAvatarEquipmentList, userPetList, userPresentBoxList, userFarmList, userCropList,
                 userSeedList, userFertilizerList, userMineList, userMaterialList, userObjeList, userObjeSkillList,
                 userGardenList, userAreaList, userElementList, userDecorationList, userTaskList, userQuestList,
                 userAnimalList, userPicturebookList, userPicturebookStatusList, userFeedList, userAvatarDeckList,
                 userHouseList, userPenaltyList, userGachaPointList, userGachaTicketList, userStampList,
                 userCalendarEventList)
  VELMORA_OMIT_DEFAULT()

  // Out of line, or every file that touches a response would compile them for all the lists.
  UserDataInfo();
  UserDataInfo(const UserDataInfo&);
  UserDataInfo(UserDataInfo&&) noexcept;
  UserDataInfo& operator=(const UserDataInfo&);
  UserDataInfo& operator=(UserDataInfo&&) noexcept;
  ~UserDataInfo();
};

// Other users are seen through three views of the same record, each holding more than the one before. `Validate`
// tells whether a record holds all that its view promises.

// Anyone: account, details, outfit and option switches.
namespace IUserDataCommonInfoExtends {
bool Validate(const UserDataInfo& view);
}

// A profile: also the profile answers and the decks.
namespace IUserDataProfileInfoExtends {
bool Validate(const UserDataInfo& view);
}

// A partner: also the properties.
namespace IUserDataShareInfoExtends {
bool Validate(const UserDataInfo& view);
}

}  // namespace velmora

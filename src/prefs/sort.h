// How the player last sorted and filtered each list. What a number means is up to the screen that stores it.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Sort {

// An order and its direction are two entries, so writing one leaves the other as it was. Until
// they are written, this order reads 0 and the direction false.
inline constexpr IntKey AvatarOrderByType{"sort/avatarOrderByType"};
// The stored name has a "Sort" that the constant lacks. Saved values are found by the stored name,
// so the constant can be renamed freely but the text cannot.
inline constexpr FlagKey AvatarIsAscendingOrder{"sort/avatarSortIsAscendingOrder"};
// Grades are read as 32-bit numbers, brands and favorite types as 64-bit ones. A missing key and a
// cleared filter both give the empty list, so a reader cannot tell them apart.
inline constexpr IntListKey FilteredGradeList{"sort/avatarFilteredGrade"};
inline constexpr IdListKey FilteredBrandIdList{"sort/avatarFilteredBrandId"};
inline constexpr IdListKey FilteredFavoriteTypeList{"sort/avatarFilteredFavoriteType"};
// The first three repeat the avatar filters above under names of their own, so that neither screen
// disturbs the other's choice.
inline constexpr IntListKey ExchangeAvatarFilteredGradeList{"sort/exchangeAvatarFilteredGrade"};
inline constexpr IdListKey ExchangeAvatarFilteredBrandIdList{"sort/exchangeAvatarFilteredBrandId"};
inline constexpr IdListKey ExchangeAvatarFilteredFavoriteTypeList{"sort/exchangeAvatarFilteredFavoriteType"};
inline constexpr IntListKey ExchangeAvatarFilteredTypeList{"sort/exchangeAvatarFilteredType"};

// A single number each, not a list: storing a filter replaces the one before.
inline constexpr IntKey CoaxSendFilterByType{"sort/coaxSendFilterByType"};
inline constexpr IntKey CoaxBoxFilterByType{"sort/coaxBoxFilterByType"};
inline constexpr IntKey SendPresentHistoryBoxFilterByType{"sort/sendPresentHistoryBoxFilterByType"};
inline constexpr IntKey ReceivePresentHistoryBoxFilterByType{"sort/receivePresentHistoryBoxFilterByType"};

inline constexpr IntKey ObjeBoxOrderByType{"sort/objeBoxOrderByType"};
inline constexpr FlagKey ObjeBoxIsAscendingOrder{"sort/objeBoxSortIsAscendingOrder"};
// The views of all and of original objes each have their own order and direction, apart from the
// pair above.
inline constexpr IntKey ObjeBoxAllObjeOrderByType{"sort/objeBoxAllObjeOrderByType"};
inline constexpr FlagKey ObjeBoxAllObjeIsAscendingOrder{"sort/objeBoxAllObjeSortIsAscendingOrder"};
inline constexpr IntKey ObjeBoxOriginalObjeOrderByType{"sort/objeBoxOriginalObjeOrderByType"};
inline constexpr FlagKey ObjeBoxOriginalObjeIsAscendingOrder{"sort/objeBoxOriginalObjeSortIsAscendingOrder"};
// This and the next start at 10 instead of 0. The default is never written by reading, so changing
// it would reorder the list for everyone without a stored choice.
inline constexpr IntKey ObjeBoxMyGardenOrderByType{"sort/objeBoxMyGardenOrderByType", 10};
inline constexpr IntKey ObjeBoxHeartplotOrderByType{"sort/objeBoxHeartplotOrderByType", 10};
// Lies under "garden/", unlike the other keys of this namespace. Moved to "sort/", it would lose
// the saved choice and read true again.
inline constexpr FlagKey ObjeBoxScrollItemIsCard{"garden/objeBoxScrollItemIsCard", true};
inline constexpr FlagKey ObjeBoxIsResetFilter{"sort/objeBoxIsResetFilter"};
// Category and enhance can hold several numbers at once, while the lock state holds one.
inline constexpr IntListKey ObjeBoxFilteredCategoryList{"sort/objeBoxFilteredCategory"};
inline constexpr IntListKey ObjeBoxFilteredEnhanceList{"sort/objeBoxFilteredEnhance"};
inline constexpr IntKey ObjeBoxFilteredLockState{"sort/objeBoxFilteredLockState"};

inline constexpr IntKey ShopItemOrderByType{"sort/shopItemOrderByType"};
inline constexpr FlagKey ShopItemIsAscendingOrder{"sort/shopItemSortIsAscendingOrder"};
inline constexpr IntKey FeedOrderByType{"sort/feedOrderByType"};
inline constexpr FlagKey FeedIsAscendingOrder{"sort/feedSortIsAscendingOrder"};

inline constexpr IntKey ItemBoxCropPanelOrderByType{"sort/itemBoxCropPanelOrderByType"};
inline constexpr FlagKey ItemBoxCropPanelIsAscendingOrder{"sort/itemBoxCropPanelSortIsAscendingOrder"};
inline constexpr IntKey ItemBoxSeedPanelOrderByType{"sort/itemBoxSeedPanelOrderByType"};
inline constexpr FlagKey ItemBoxSeedPanelIsAscendingOrder{"sort/itemBoxSeedPanelSortIsAscendingOrder"};
inline constexpr IntKey ItemBoxMaterialPanelOrderByType{"sort/itemBoxMaterialPanelOrderByType"};
// The stored names of the material and fertilizer directions have no "Sort" after "Panel", while
// those of crops and seeds do. Making them uniform would cut them off from what is saved.
inline constexpr FlagKey ItemBoxMaterialPanelIsAscendingOrder{"sort/itemBoxMaterialPanelIsAscendingOrder"};
inline constexpr IntKey ItemBoxFertilizerPanelOrderByType{"sort/itemBoxFertilizerPanelOrderByType"};
inline constexpr FlagKey ItemBoxFertilizerPanelIsAscendingOrder{"sort/itemBoxFertilizerPanelIsAscendingOrder"};

// Has a direction but no key for an order.
inline constexpr FlagKey PresentBoxIsAscendingOrder{"sort/presentBoxSortIsAscendingOrder"};
// The stored names of these four start with "sendPresentAvatar", as that of
// SendPresentAvatarOrderByType does, though the constants say only "PresentAvatar". Search for the
// stored text when tracing a saved value.
inline constexpr IntListKey PresentAvatarFilteredGradeList{"sort/sendPresentAvatarFilteredGrade"};
inline constexpr IdListKey PresentAvatarFilteredBrandIdList{"sort/sendPresentAvatarFilteredBrandId"};
inline constexpr IdListKey PresentAvatarFilteredFavoriteTypeList{"sort/sendPresentAvatarFilteredFavoriteType"};
inline constexpr IntListKey PresentAvatarFilteredTypeList{"sort/sendPresentAvatarFilteredType"};

inline constexpr FlagKey SeedPlantAllToggleIsActive{"sort/seedPlantAllToggleIsActive"};
inline constexpr FlagKey FertilizerUseAllToggleIsActive{"sort/fertilizerUseAllToggleIsActive"};

// The same kinds of setting as for the obje box, kept apart so that filtering while selecting
// leaves the box as it was.
inline constexpr FlagKey ObjeSelectIsResetFilter{"sort/objeSelectIsResetFilter"};
inline constexpr IntListKey ObjeSelectFilteredCategoryList{"sort/objeSelectFilteredCategory"};
inline constexpr IntListKey ObjeSelectFilteredEnhanceList{"sort/objeSelectFilteredEnhance"};
inline constexpr IntKey ObjeSelectFilteredLockState{"sort/objeSelectFilteredLockState"};
inline constexpr IntKey ObjeSelectOrderByType{"sort/objeSelectOrderByType"};
inline constexpr FlagKey ObjeSelectIsAscendingOrder{"sort/objeSelectSortIsAscendingOrder"};
// Starts as true like ObjeBoxScrollItemIsCard, but is a separate entry, so switching one view does
// not switch the other.
inline constexpr FlagKey ObjeSelectScrollItemIsCard{"sort/objeSelectScrollItemIsCard", true};

// The four exchange orders start at 1, not 0, and their directions at false. Box and item
// selection are stored separately, each once for avatars and once for objes.
inline constexpr IntKey ExchangeBoxAvatarOrderByType{"sort/exchangeBoxAvatarOrderByType", 1};
inline constexpr FlagKey ExchangeBoxAvatarIsAscendingOrder{"sort/exchangeBoxAvatarSortIsAscendingOrder"};
inline constexpr IntKey ExchangeBoxObjeOrderByType{"sort/exchangeBoxObjeOrderByType", 1};
inline constexpr FlagKey ExchangeBoxObjeIsAscendingOrder{"sort/exchangeBoxObjeSortIsAscendingOrder"};
inline constexpr IntKey ExchangeSelectItemAvatarOrderByType{"sort/exchangeSelectItemAvatarOrderByType", 1};
inline constexpr FlagKey ExchangeSelectItemAvatarIsAscendingOrder{"sort/exchangeSelectItemAvatarSortIsAscendingOrder"};
inline constexpr IntKey ExchangeSelectItemObjeOrderByType{"sort/exchangeSelectItemObjeOrderByType", 1};
inline constexpr FlagKey ExchangeSelectItemObjeIsAscendingOrder{"sort/exchangeSelectItemObjeSortIsAscendingOrder"};

inline constexpr IntKey SendPresentAvatarOrderByType{"sort/sendPresentAvatarOrderByType", 1};
// These three are stored under each other's names; installed apps depend on it.
inline constexpr FlagKey SendPresentAvatarIsAscendingOrder{"sort/sendPresentHistorySortIsAscendingOrder"};
// A value that the server pushes as "sort/receivePresentHistorySortIsAscendingOrder" is read
// through this constant, not through the one named after it.
inline constexpr FlagKey SendPresentHistoryIsAscendingOrder{"sort/receivePresentHistorySortIsAscendingOrder"};
// Closes the circle: three constants use three different names, so no two share an entry. Changing
// one name alone would make two constants overwrite each other.
inline constexpr FlagKey ReceivePresentHistoryIsAscendingOrder{"sort/sendPresentAvatarSortIsAscendingOrder"};
inline constexpr IntKey SendPresentObjeOrderByType{"sort/sendPresentObjeOrderByType", 1};
inline constexpr FlagKey SendPresentObjeIsAscendingOrder{"sort/sendPresentObjeSortIsAscendingOrder"};

// Starts at 1, as the orders for sending presents do.
inline constexpr IntKey BattleSelectObjeOrderByType{"sort/battleSelectObjeOrderByType", 1};
inline constexpr FlagKey BattleSelectObjeIsAscendingOrder{"sort/battleSelectObjeSortIsAscendingOrder"};

inline constexpr IntKey RibbonBoxOrderByType{"sort/ribbonBoxOrderByType"};
inline constexpr FlagKey RibbonBoxIsAscendingOrder{"sort/ribbonBoxIsAscendingOrder"};
// This and the next are the only directions here that start as ascending, and neither has an order
// key beside it.
inline constexpr FlagKey GachaRevivalIsAscendingOrder{"sort/gachaRevivalIsAscendingOrder", true};
inline constexpr FlagKey RoyalTokenIsAscendingOrder{"sort/royalTokenIsAscendingOrder", true};

}  // namespace velmora::LocalPrefsUtil::Sort

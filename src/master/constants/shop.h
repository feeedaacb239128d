// The tuning constants of items and how they are had: avatars, presents, the shop and the gacha.
#pragma once

#include "master/constants/const_manager.h"

namespace velmora {

namespace ConstAvatar {
// Grades 0 and 1 share this count. The steps are uneven, 1, 10 and 30, so the number for a grade
// cannot be computed from the one before.
inline constexpr Constant<int> RainbowConversionNum1{"AvatarRainbowConversionNum1", 1};
inline constexpr Constant<int> RainbowConversionNum2{"AvatarRainbowConversionNum2", 10};
inline constexpr Constant<int> RainbowConversionNum3{"AvatarRainbowConversionNum3", 30};
inline constexpr Constant<int> HistoryMaximumCount{"AvatarHistoryMaximumCount", 10};
// The value is a bool, unlike the flags declared as Constant<int>, whose 0 or 1 has to be
// converted or compared.
inline constexpr Constant<bool, int> IsEnabledOptimizedAvatarEquipmentFilter{
    "AvatarIsEnabledOptimizedAvatarEquipmentFilter", true};
inline constexpr Constant<int> ThumbnailImageTTLSeconds{"AvatarThumbnailImageTTLSeconds", 60};

// A grade other than 0, 1 or 2 gives the count of grade 3, so a negative grade also yields 30.
int RainbowConversionNum(int grade);
}  // namespace ConstAvatar

namespace ConstPresent {
// Rare presents and currency have 90 days and common ones 30. Rare and currency are separate
// constants, so changing one leaves the other as it is.
inline constexpr Constant<int> ReceivableLimitDaysRare{"PresentReceivableLimitDaysRare", 90};
inline constexpr Constant<int> ReceivableLimitDaysCommon{"PresentReceivableLimitDaysCommon", 30};
inline constexpr Constant<int> ReceivableLimitDaysCurrency{"PresentReceivableLimitDaysCurrency", 90};
inline constexpr Constant<int> ReceivableLimitNum{"PresentReceivableLimitNum", 9999};
// The same task id as ConstNews::OpenTaskId. The two are not linked, so moving one to another task
// leaves the other behind.
inline constexpr Constant<int64_t> PresentOpenTaskId{"PresentOpenTaskId", 10010005};
inline constexpr Constant<int> ExpiredDeleteCount{"PresentExpiredDeleteCount", 0};
// One above the 9999 of ReceivableLimitNum, so the two limits are different bounds and cannot
// stand in for each other.
inline constexpr Constant<int> ReceivableOnceLimitNum{"PresentReceivableOnceLimitNum", 10000};
}  // namespace ConstPresent

namespace ConstPicturebook {
// The key has no group prefix, unlike the keys of the groups around it, so a search for
// "Picturebook" does not find it.
inline constexpr Constant<int> ItemCountPerSheet{"ItemCountPerSheet", 9};
}  // namespace ConstPicturebook

namespace ConstCoax {
// A flag held in 64 bits, where the other IsEnabled constant in this header, that of
// ConstRoyalToken, is an int.
inline constexpr Constant<int64_t> IsEnabled{"CoaxIsEnabled", 0};
inline constexpr Constant<int64_t> OpenTaskId{"CoaxOpenTaskId", 20030017};
}  // namespace ConstCoax

namespace ConstShop {
// The name OpenTaskId also stands in ConstCoax and ConstItemBox. The namespace tells them apart in
// code and the key prefix tells them apart as text, so pulling two of these namespaces into one
// scope makes the bare name ambiguous.
inline constexpr Constant<int64_t> OpenTaskId{"ShopOpenTaskId", 10020002};
inline constexpr Constant<int64_t> CostTextSizeChangeConditionId{"ShopCostTextSizeChangeConditionId", 129};
inline constexpr Constant<int> CostTextSize{"ShopCostTextSize", 18};
inline constexpr Constant<int> IsEnabledMultipleBuyByShopItem{"ShopIsEnabledMultipleBuyByShopItem", 0};
inline constexpr Constant<int> IsEnabledMultipleBuyByRisingPurchase{"ShopIsEnabledMultipleBuyByRisingPurchase", 0};
inline constexpr Constant<int> IsEnabledMaxButtonWithResetButton{"ShopIsEnabledMaxButtonWithResetButton", 0};
// The same id as ActiveGachaRevivalTabConditionId and
// ConstSettings::ShowVibrationPanelConditionId, each set on its own. This one is an int while
// those two are int64_t.
inline constexpr Constant<int> EnabledSortPurchasedItemConditionId{"ShopEnabledSortPurchasedItemConditionId", 87};
inline constexpr Constant<int64_t> SpecialShopItemId{"ShopSpecialShopItemId", 0};
// A relative path with its extension and no leading slash, so a folder put in front of it has to
// end in one.
inline constexpr StringConstant SpecialTimeSaleTextFileName{"ShopSpecialTimeSaleTextFileName",
                                                            "IconImage/Shop/SpecialTimeSaleText.png"};
}  // namespace ConstShop

namespace ConstItemBox {
inline constexpr Constant<int64_t> OpenTaskId{"ItemBoxOpenTaskId", 10010004};
inline constexpr Constant<int> IsEnableSellAllFertilizerButton{"ItemBoxIsEnableSellAllFertilizerButton", 1};
inline constexpr Constant<int> IsEnableSellAllMaterialButton{"ItemBoxIsEnableSellAllMaterialButton", 1};
}  // namespace ConstItemBox

namespace ConstGacha {
inline constexpr Constant<int> GetGachaPointMultiplyValue{"GachaGetGachaPointMultiplyValue", 5};
// The price doubles with the grade: 22500, 45000, then 90000. Nothing computes one from another,
// so keeping that ratio means changing all three.
inline constexpr Constant<int> RequiredGachaPointOneGrade{"GachaRequiredGachaPointOneGrade", 22500};
inline constexpr Constant<int> RequiredGachaPointTwoGrade{"GachaRequiredGachaPointTwoGrade", 45000};
inline constexpr Constant<int> RequiredGachaPointThreeGrade{"GachaRequiredGachaPointThreeGrade", 90000};
inline constexpr Constant<int> TicketExpirationDays{"GachaTicketExpirationDays", 30};
inline constexpr Constant<int64_t> ObjeGachaOpenTaskId{"GachaObjeGachaOpenTaskId", 10030003};
inline constexpr Constant<int64_t> ActiveVipGachaTabConditionId{"GachaActiveVipGachaTabConditionId", 0};
inline constexpr Constant<int64_t> ActiveGachaRevivalTabConditionId{"GachaActiveGachaRevivalTabConditionId", 87};
inline constexpr Constant<int> RevivalExpirationDays{"GachaRevivalExpirationDays", 7};
// 604800 seconds are 7 × 86400, which is the same 7 days as RevivalExpirationDays in another unit.
// A change to one does not carry over to the other.
inline constexpr Constant<int> RevivalApplicableStartSeconds{"GachaRevivalApplicableStartSeconds", 604800};

// 0 for a grade that cannot be traded for.
int RequiredGachaPoint(int grade);
}  // namespace ConstGacha

namespace ConstRoyalToken {
// The three grades cost the same 100, and a background costs twice that in each grade. Since the
// numbers are separate constants, a grade can be repriced alone.
inline constexpr Constant<int> RequiredNumGrade1{"RoyalTokenRequiredNumGrade1", 100};
inline constexpr Constant<int> IsEnabled{"RoyalTokenIsEnabled", 0};
inline constexpr Constant<int> RequiredNumGrade2{"RoyalTokenRequiredNumGrade2", 100};
inline constexpr Constant<int> RequiredNumGrade3{"RoyalTokenRequiredNumGrade3", 100};
inline constexpr Constant<int> RequiredBackgroundNumGrade1{"RoyalTokenRequiredBackgroundNumGrade1", 200};
inline constexpr Constant<int> RequiredBackgroundNumGrade2{"RoyalTokenRequiredBackgroundNumGrade2", 200};
inline constexpr Constant<int> RequiredBackgroundNumGrade3{"RoyalTokenRequiredBackgroundNumGrade3", 200};
inline constexpr StringConstant NoticeUrl{"RoyalTokenNoticeUrl", ""};
inline constexpr Constant<int> DisplayableMonthAgo{"RoyalTokenDisplayableMonthAgo", 12};

// 0 for a grade that cannot be traded for.
int RequiredNum(int grade, bool isBackground);
}  // namespace ConstRoyalToken

}  // namespace velmora

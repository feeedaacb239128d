// How an entry of the picturebook is shown, from a silhouette to its full picture and name.
#pragma once

#include "rules/picturebook.h"
#include "services/util/item_icon.h"
#include "services/util/text_util.h"

namespace velmora::PicturebookUtil {

// Empty for objes and avatar equipment.
TextUtil::NameAndDescription GetNameAndDescription(PicturebookCategoryType category, int64_t targetId);
std::string GetNameText(std::string name, OpenState openState);
IconImageColor GetIconImageColor(OpenState openState);
constexpr bool IsShowGrayOutImage(OpenState openState) { return openState != OpenState::Opened; }

}  // namespace velmora::PicturebookUtil

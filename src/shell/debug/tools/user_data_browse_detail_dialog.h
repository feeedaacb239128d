// One member of the user data: the members of a record, or the elements of a list.
#pragma once

#include <string>
#include <vector>

#include "shell/debug/tools/user_data_browse_display_info.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct UserDataBrowseDetailRequest : GenericDialogParamBase {
  std::string title;
  std::vector<UserDataBrowseDisplayInfo> displayList;
  // The members of each element of a list.
  std::vector<std::vector<UserDataBrowseDisplayInfo>> listTypeDisplayList;
  DisplayInfoType displayType = DisplayInfoType::NotDisplay;
};

struct UserDataBrowseDetailResponse {};

namespace UserDataBrowseDetailDialogFactory {
Observable<UserDataBrowseDetailResponse> Create(UserDataBrowseDetailRequest request);
}

}  // namespace velmora

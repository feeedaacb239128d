// The line that says where a present came from. The server may send a small JSON record in place of the words.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "records/user/user_data.h"

namespace velmora::PresentUtil {

// The presents with every such record worded, once their senders' names have been fetched.
Observable<std::vector<UserPresentBoxInfo>> ComplementDisplayObservable(std::vector<UserPresentBoxInfo> presents);
// `sender` may be null.
void ComplementDisplay(UserPresentBoxInfo& present, const UserDataInfo* sender);
std::string GetPresentDisplay(PresentDisplayType type, int64_t value, DateTime sentTime, const UserDataInfo* sender);

}  // namespace velmora::PresentUtil

// Announces a login bonus that the server has granted.
#pragma once

#include <optional>

#include "records/user/system.h"
#include "ui/framework/view_params.h"

namespace velmora {

// One of the two is set.
struct LoginBonusDialogRequest : GenericDialogParamBase {
  std::optional<DailyLoginBonusInfo> dailyLoginBonus;
  std::optional<SpecialLoginBonusInfo> specialLoginBonus;
};

namespace LoginBonusDialogFactory {

Observable<Unit> Create(LoginBonusDialogRequest request);
Observable<Unit> CreateDailyLoginBonus(const DailyLoginBonusInfo& daily);
Observable<Unit> CreateSpecialLoginBonus(const SpecialLoginBonusInfo& special);

Observable<Unit> Push(LoginBonusDialogRequest request);
bool IsStacked(const DailyLoginBonusInfo& daily);
bool IsStacked(const SpecialLoginBonusInfo& special);

}  // namespace LoginBonusDialogFactory
}  // namespace velmora

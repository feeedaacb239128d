/*
 * Works out a user's age and what depends on the birthday fields; a birthday no later than the
 * default gives age 0.
 */
#include "server/records/user/account.h"

#include "master/constants/user.h"

namespace velmora {

int UserDetailExtends::Age(const UserDetailInfo& userDetail) {
  if (userDetail.birthday <= ConstUser::DefaultBirthday()) return 0;
  const DateTime now = QenEnv::Now();
  const int years = now.Year() - userDetail.birthday.Year();
  // Takes one year off while this year's birthday is still ahead: born 2000-08-10, on 2024-05-01,
  // gives 23, not 24.
  return userDetail.birthday.AddYears(years) > now ? years - 1 : years;
}

bool UserDetailExtends::CanMatching(const UserDetailInfo& userDetail) {
  return Age(userDetail) >= ConstUserDetail::CanMatchingAge();
}

bool UserDetailExtends::CanChangeBirthday(const UserDetailInfo& userDetail) {
  return userDetail.beforeBirthday == ConstUser::DefaultBirthday();
}

}  // namespace velmora

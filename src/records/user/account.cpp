/*
 * Works out a user's age on the server's clock and, from that and the stored dates, what the
 * account may do.
 */
#include "records/user/account.h"

#include "master/constants/user.h"

namespace velmora {

int UserDetailExtends::CalculateAge(DateTime birthday) {
  const DateTime now = QenEnv::Now();
  const int years = now.Year() - birthday.Year();
  // Born 2000-06-15 and read on 2024-06-14, years is 24 but that birthday is still ahead, so the
  // age is 23.
  return birthday.AddYears(years) > now ? years - 1 : years;
}

int UserDetailExtends::Age(const UserDetailInfo& userDetail) {
  if (userDetail.birthday <= ConstUser::DefaultBirthday()) return 0;
  return CalculateAge(userDetail.birthday);
}

bool UserDetailExtends::CanMatching(const UserDetailInfo& userDetail) {
  return Age(userDetail) >= ConstUserDetail::CanMatchingAge();
}

bool UserDetailExtends::CanChangeBirthday(const UserDetailInfo& userDetail) {
  return userDetail.beforeBirthday == ConstUser::DefaultBirthday();
}

}  // namespace velmora

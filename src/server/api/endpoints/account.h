// The calls for managing the account: take-over, deletion, name, birthday, penalties and age verification.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "records/endpoints/account.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<AccountChangeNameApiResponse> AccountChangeName(const std::string& name);
Observable<AccountChangeBirthdayApiResponse> AccountChangeBirthday(DateTime birthday);
Observable<AccountRegisterApiResponse> AccountRegister(const std::string& mail, const std::string& pass,
                                                       bool ignoreAdMail, ApiErrorAction onErrorAction = {});
Observable<AccountCheckApiResponse> AccountCheck(const std::string& mail, const std::string& pass,
                                                 ApiErrorAction onErrorAction = {});
Observable<AccountMigrateApiResponse> AccountMigrate(const std::string& mail, const std::string& pass,
                                                     const std::vector<uint8_t>& clientKey, const std::string& uuid);
Observable<AccountDeleteApiResponse> AccountDelete(int64_t accountDeleteReasonId);
Observable<AccountClearCreatingNewHeartplotPenaltyApiResponse> AccountClearCreatingNewHeartplotPenalty(
    int64_t gardenId);

Observable<CertAgeSendImageApiResponse> SendAgeCertImage(const std::string& imageFileBase64,
                                                         const std::string& imageFileExtension,
                                                         ApiErrorAction onErrorAction = {});

}  // namespace velmora::APIConnection

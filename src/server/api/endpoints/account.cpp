#include "server/api/endpoints/account.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kAccountRegisterErrors[] = {
    {"Duplicate your mail address", "[ACCOUNT_REGISTER_API_ERROR_REASON_1]"},
    {"Invalid your mail address", "[ACCOUNT_REGISTER_API_ERROR_REASON_2]"},
    {"Invalid your password", "[ACCOUNT_REGISTER_API_ERROR_REASON_3]"},
};

constexpr ApiErrorEntry kAccountCheckErrors[] = {
    {"account not found.", "[ACCOUNT_CHECK_API_ERROR_REASON]"},
    {"comeback password not found", "[ACCOUNT_CHECK_API_ERROR_REASON]"},
    {"password is mistaken.", "[ACCOUNT_CHECK_API_ERROR_REASON]"},
    {"comeback password expired", "[ACCOUNT_CHECK_API_ERROR_REASON]"},
};

constexpr ApiErrorEntry kSendAgeCertImageErrors[] = {
    {"Certification work is in progress", "[SEND_AGE_CERT_IMAGE_API_ERROR_REASON]"},
};

}  // namespace

Observable<AccountChangeNameApiResponse> AccountChangeName(const std::string& name) {
  AccountChangeNameApiRequest request;
  request.name = name;
  return Send(request);
}

Observable<AccountChangeBirthdayApiResponse> AccountChangeBirthday(DateTime birthday) {
  AccountChangeBirthdayApiRequest request;
  request.birthday = birthday;
  return Send(request);
}

Observable<AccountRegisterApiResponse> AccountRegister(const std::string& mail, const std::string& pass,
                                                       bool ignoreAdMail, ApiErrorAction onErrorAction) {
  AccountRegisterApiRequest request;
  request.mail = mail;
  request.pass = pass;
  request.ignoreAdMail = ignoreAdMail;
  return Send(request, {.errorHandler = ErrorMap(kAccountRegisterErrors, std::move(onErrorAction))});
}

Observable<AccountCheckApiResponse> AccountCheck(const std::string& mail, const std::string& pass,
                                                 ApiErrorAction onErrorAction) {
  AccountCheckApiRequest request;
  request.mail = mail;
  request.pass = pass;
  return Send(request, {.errorHandler = ErrorMap(kAccountCheckErrors, std::move(onErrorAction))});
}

Observable<AccountMigrateApiResponse> AccountMigrate(const std::string& mail, const std::string& pass,
                                                     const std::vector<uint8_t>& clientKey, const std::string& uuid) {
  AccountMigrateApiRequest request;
  request.mail = mail;
  request.pass = pass;
  request.clientKey = clientKey;
  request.uuid = uuid;
  return Send(request);
}

Observable<AccountDeleteApiResponse> AccountDelete(int64_t accountDeleteReasonId) {
  AccountDeleteApiRequest request;
  request.accountDeleteReasonId = accountDeleteReasonId;
  return Send(request);
}

Observable<AccountClearCreatingNewHeartplotPenaltyApiResponse> AccountClearCreatingNewHeartplotPenalty(
    int64_t gardenId) {
  AccountClearCreatingNewHeartplotPenaltyApiRequest request;
  request.gardenId = gardenId;
  return Send(request);
}

Observable<CertAgeSendImageApiResponse> SendAgeCertImage(const std::string& imageFileBase64,
                                                         const std::string& imageFileExtension,
                                                         ApiErrorAction onErrorAction) {
  CertAgeSendImageApiRequest request;
  request.imageFileBase64 = imageFileBase64;
  request.imageFileExtension = imageFileExtension;
  return Send(request, {.errorHandler = ErrorMap(kSendAgeCertImageErrors, std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection

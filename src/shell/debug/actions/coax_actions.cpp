// The developer tools of a partner's requests: the request, the achieved and the list dialogs.
#include "features/coax/coax_box_dialog.h"
#include "features/coax/coax_present_achieve_dialog.h"
#include "features/coax/coax_send_dialog.h"
#include "master/tables/avatar.h"
#include "prefs/coax.h"
#include "records/qen_env.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/gacha.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"

namespace velmora::DebugActionSets {
namespace {

constexpr int kKeptReceivedUnits = 2;
constexpr int kExpiryDays = 5;

Observable<Unit> OpenSendDialog() {
  const int64_t partner = DebugActionFlows::CurrentPartnerId();
  const GachaGetGachaBoxListApiResponse boxes = co_await APIConnection::GachaGetGachaBoxList(false);
  co_await CoaxSendDialogFactory::Create({.shareUserId = partner, .gachaBoxList = boxes.gachaBoxList});
  co_return {};
}

void OpenAchieveDialog() {
  struct MadeUp {
    CoaxType type;
    int64_t gachaBoxId;
    int64_t itemId;
  };
  const DateTime expiry = QenEnv::Now().Date().AddDays(kExpiryDays);
  CoaxPresentAchieveDialogRequest request;
  int64_t id = 0;
  for (const MadeUp& coax :
       {MadeUp{CoaxType::Present, 100006, 20061012}, MadeUp{CoaxType::Wear, 100006, 20061013},
        MadeUp{CoaxType::Present, 100019, 20061049}, MadeUp{CoaxType::Present, 100019, 30061027}}) {
    request.userCoaxList.push_back({.id = id++,
                                    .userId = ApplicationContext::userId(),
                                    .userGardenId = ApplicationContext::currentUserGardenId(),
                                    .shareUserId = DebugActionFlows::CurrentPartnerId(),
                                    .coaxType = coax.type,
                                    .gachaBoxId = coax.gachaBoxId,
                                    .itemType = ItemType::AvatarEquipment,
                                    .itemId = coax.itemId,
                                    .expiredAt = expiry});
  }
  CoaxPresentAchieveDialogFactory::Create(std::move(request)).Subscribe();
}

Observable<Unit> OpenBoxDialog(bool withCoaxes) {
  const int64_t gardenId = ApplicationContext::currentUserGardenId();
  if (withCoaxes) {
    const auto key = LocalPrefsUtil::Coax::ReceivedCoaxUnitList(gardenId);
    auto units = key.Get();
    if (units.size() > kKeptReceivedUnits) units.resize(kKeptReceivedUnits);
    key.Set(units);
  }
  const int64_t partner = DebugActionFlows::CurrentPartnerId();
  const GachaGetGachaBoxListApiResponse boxes = co_await APIConnection::GachaGetGachaBoxList(false);
  std::vector<UserCoaxInfo> coaxes;
  if (withCoaxes) coaxes = (co_await APIConnection::CoaxGet(gardenId)).userCoaxList;
  const CoaxBoxDialogResponse answer = co_await CoaxBoxDialogFactory::Create(
      {.shareUserId = partner, .userCoaxList = std::move(coaxes), .gachaBoxList = boxes.gachaBoxList});
  if (!withCoaxes || !answer.userCoax) co_return {};
  if (answer.resultType == CoaxBoxDialogResultType::MoveToGacha) {
    GardenManager::ActivateFooterTab(FooterTabType::Gacha, 0, answer.userCoax->gachaBoxId);
  } else if (answer.resultType == CoaxBoxDialogResultType::MoveToAvatar) {
    if (const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(answer.userCoax->itemId)) {
      GardenManager::ActivateFooterTab(FooterTabType::Avatar, static_cast<int>(row->type), row->id);
    }
  }
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Dialog, "おねがい依頼ダイアログテスト", [] { OpenSendDialog().Subscribe(); }),
      MakeEntry(Dialog, "おねだり達成ダイアログテスト", &OpenAchieveDialog),
      MakeEntry(Dialog, "おねがい一覧ダイアログテスト", [] { OpenBoxDialog(true).Subscribe(); }),
      MakeEntry(Dialog, "おねがい一覧（無）ダイアログテスト", [] { OpenBoxDialog(false).Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Coax() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets

#include "features/pair/pairing_dialog.h"

#include "context/application_context.h"
#include "prefs/stackable_dialog.h"
#include "rules/heartplot.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId) { return NoticeKey("PairingDialogUIScript", shareUserId); }

Observable<PairingDialogResponse> ShowIfDue(PairingDialogRequest request, int64_t partner) {
  if (!GardenUtil::FindCoupleGarden(ApplicationContext::UserData()))
    co_return co_await PairingDialogFactory::Create(request);
  LocalPrefsUtil::StackableDialog::PairAcceptedIdList.Remove(partner);
  co_return {};
}

}  // namespace

Observable<PairingDialogResponse> PairingDialogFactory::Create(PairingDialogRequest) {
  return ViewNotBuiltYet("PairingDialogUIScript");
}

Observable<PairingDialogResponse> PairingDialogFactory::Push(PairingDialogRequest request) {
  const int64_t partner =
      request.rightUserId == ApplicationContext::userId() ? request.leftUserId : request.rightUserId;
  return StackableDialogManager::Push(ShowIfDue(request, partner), NoticePriority::Pairing, Key(partner));
}

bool PairingDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

bool PairingDialogFactory::IsStacked() {
  return std::ranges::any_of(ApplicationContext::UserData().userGardenList,
                             [](const UserGardenInfo& garden) { return IsStacked(garden.shareUserId); });
}

}  // namespace velmora

// Chooses the ticket to draw with.
#pragma once

#include <vector>

#include "records/endpoints/gacha.h"
#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct SelectGachaTicketDialogRequest : GenericDialogParamBase {
  GachaBoxInfo gachaBox;
  GachaBoxDetailInfo gachaBoxDetail;
  std::vector<UserGachaTicketInfo> userGachaTicketList;
  bool isShopOpened = false;
};

struct SelectGachaTicketDialogResponse {
  int64_t userGachaTicketId = 0;  // 0 when the dialog was closed.
};

// The tickets that can be chosen, in the order shown.
std::vector<UserGachaTicketInfo> GetSelectableUserGachaTicketList(std::vector<UserGachaTicketInfo> tickets,
                                                                  DateTime now);

namespace SelectGachaTicketDialogFactory {
Observable<SelectGachaTicketDialogResponse> Create(SelectGachaTicketDialogRequest request);
}

}  // namespace velmora

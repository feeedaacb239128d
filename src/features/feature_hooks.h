// What a feature asks of one that stands above it in src/features/order.txt: the windows it opens and the flows it
// runs there. src/shell/app fills these in; until then the windows and flows finish without a word and no notice is
// queued again.
#pragma once

#include <cstdint>

#include "base/hook.h"
#include "base/observable.h"
#include "records/user/user_data.h"

namespace velmora {

struct FeatureHookTable {
  using Flow = Observable<Unit>;

  // Matching: offers a pair to the player whose profile or entry is shown, and says why if it cannot.
  Hook<Flow(const UserDetailInfo& userDetail, bool isConfirm)> sendPairOffer;
  // The notices: queues the stored ones again, after a flow has brought the player back to the garden.
  Hook<void()> restackNotices;
  // The rankings, opened at a tab: 0 for gardens, 1 for couples and 2 for battles.
  Hook<Flow(int firstTab)> openRanking;
  // The battle: the stages that drop a material the player lacks, or the shop where none does.
  Hook<Flow(int64_t materialId)> obtainMaterial;
  // The settings: the chat's group of them.
  Hook<Flow()> openChatSettings;
};

FeatureHookTable& FeatureHooks();

}  // namespace velmora

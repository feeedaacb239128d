// The offer between the player and a partner that is still waiting for its answer, of a list that the server gave.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/qen_env.h"

namespace velmora {

// `party` names the partner in the record: the receiver of a sent offer, the sender of a received one.
template <class Offer>
std::optional<Offer> PendingOffer(const std::vector<Offer>& offers, int64_t Offer::* party, int64_t partner) {
  for (const Offer& offer : offers) {
    if (offer.*party != partner) continue;
    if (offer.deniedDate <= QenEnv::Epoch() && offer.acceptedDate <= QenEnv::Epoch()) return offer;
  }
  return std::nullopt;
}

}  // namespace velmora

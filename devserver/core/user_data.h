// Gathers stored rows into the record that the app merges into its state.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "devserver/core/call.h"

namespace velmora::devserver {

// The app draws the own garden and one shared garden side by side, and would confuse the rows of a second shared one.
// So these two hold the rows of the player, of the own garden and of the garden `shown` only.

// Every member, with every list present.
UserDataInfo WholeUserData(Garden shown);
// What has changed after a revision, whoever changed it; nothing if nothing has.
std::optional<UserDataInfo> ChangedUserData(Garden shown, int64_t revision);

// The members that `isWanted` accepts by name, from the rows of the player and of the given gardens.
UserDataInfo SelectUserData(Player player, const std::vector<Garden>& gardens,
                            const std::function<bool(std::string_view member)>& isWanted);

// What others may see of a player, here `viewer`; each view includes the one before it.
enum class View { Common, Profile, Share };
UserDataInfo ViewOf(Player player, View view, std::optional<Player> viewer = {});
// Blanks what the player has chosen not to publish, and for anyone but the player the profile answers that a task of
// the garden shared with `viewer` has yet to open.
void HidePrivateDetails(Player player, UserDataInfo& data, std::optional<Player> viewer = {});

}  // namespace velmora::devserver

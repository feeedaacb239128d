// Giving and taking items of every kind. Experience is the property Exp, and raises the level by itself.
#pragma once

#include <vector>

#include "devserver/core/call.h"
#include "master/item.h"

namespace velmora::devserver {

struct ItemGained {
  Player player;
  ItemMI item;
};

ItemMI PropertyItem(PropertyType type, int32_t num);
ItemMI OrbItem(int32_t num, CurrencyConsumeType paidWith = CurrencyConsumeType::FreeAndPaid);

// Items stack by kind and id, crops also by quality and tickets by end date. A reference without such parameters
// counts and spends from all its stacks; one of a kind that is counted whatever the id (`ItemKinds`), such as a
// stamp, from all the stacks of its kind, as the app counts it. The property HeartX stands for the heart of the garden
// being shown.
int32_t CountOf(Player player, const ItemMI& item);

// A holding stops at its limit. Refuses an item that does not exist and a negative count.
void Grant(Player player, const ItemMI& item);
void Grant(Player player, const std::vector<ItemMI>& items);

// Refuses with `shortage` if the player has too few. A spent holding stays, with a count of 0.
void Spend(Player player, const ItemMI& item, const std::string& shortage = "No enough item");
void Spend(Player player, const std::vector<ItemMI>& items, const std::string& shortage = "No enough item");

// Adds an item to a list of rewards, on top of an equal one if there is one.
void AddReward(std::vector<ItemMI>& rewards, const ItemMI& item);

// A new obje that stacks with no other, with the skills of its first rank.
UserObjeInfo& AddObje(Garden garden, int64_t objeId);

}  // namespace velmora::devserver

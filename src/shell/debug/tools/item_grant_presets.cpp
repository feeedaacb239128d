/*
 * Turns three tables, of item types, property types and string keys, into numbered grant buttons
 * under the given parent. Create gathers the tables into the lists for the first button, then
 * walks each table again for a button per entry. All of them are made by AddPreset, which ties a
 * request to the tap and holds the toast back until the response arrives.
 */
#include "shell/debug/tools/item_grant_presets.h"

#include <functional>
#include <string>
#include <vector>

#include "server/api/endpoints/develop.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/ui_script.h"
#include "ui/toast/toast_manager.h"

namespace velmora::ItemGrantPresets {
namespace {

struct ItemTypePreset {
  ItemType type;
  const char* label;
};
// The amounts in the labels are text only: the request carries the type and no count. A label is
// also the start of its button's toast.
constexpr ItemTypePreset kItemTypePresets[] = {
    {ItemType::Seed, "種(1個)"},
    {ItemType::Crop, "作物"},
    {ItemType::Fertilizer, "肥料"},
    {ItemType::Obje, "オブジェ(1個)"},
    {ItemType::Material, "素材"},
    {ItemType::AvatarEquipment, "アバター(1個)"},
    {ItemType::GachaTicket, "ガチャチケット(100個)"},
    {ItemType::Stamp, "スタンプ(1個)"},
};

struct PropertyPreset {
  PropertyType type;
  const char* label;
};
constexpr PropertyPreset kPropertyPresets[] = {
    {PropertyType::Coin, "コイン(1億個)"},
    {PropertyType::Exp, "経験値"},
    {PropertyType::Clover, "スター・ハート・ムーン"},
    {PropertyType::Rainbow, "虹の資材"},
    {PropertyType::DropGreenS, "しずく"},
    {PropertyType::MatchingCard, "マッチングカード"},
    {PropertyType::BuildingMaterial, "職人の栞"},
    {PropertyType::BoostTicket, "ブーストチケット"},
    {PropertyType::PipiaGreen, "ピピア"},
    {PropertyType::ShilverScroll, "設計図"},
    {PropertyType::PetToken, "クローバー"},
    {PropertyType::GachaTicketPlus, "特殊ガチャチケット"},
};

struct OtherPreset {
  const char* key;
  const char* label;
};
// These kinds go to the server as string keys, not enum values.
constexpr OtherPreset kOtherPresets[] = {{"CropLight", "作物(軽量)"}, {"AvatarEquipmentLight", "アバター(軽量)"}};

// The caller's count is raised before it is shown, so numbers run on across the tables: 1 for
// everything, 2 to 9 for item types, 10 to 21 for properties, 22 and 23 for the string keys.
void AddPreset(const Widget& parent, int& count, std::string label,
               std::function<Observable<DevelopIncreaseItemApiResponse>()> send, std::string toast) {
  const auto icon = UIManager::CreateContent<TestIconItem>(parent);
  icon->SetMainText(label);
  icon->SetIndexString(std::to_string(++count));
  // Holds copies of send and toast, since a tap comes after this function has returned. Calling
  // send inside the action makes a new request for each tap.
  icon->SetOnClickAction([send, toast] {
    return send().Select([toast](const DevelopIncreaseItemApiResponse&) {
      ToastManager::Add(toast);
      return Unit{};
    });
  });
}

}  // namespace

void Create(const Widget& parent) {
  int count = 0;
  std::vector<ItemType> allTypes;
  for (const ItemTypePreset& preset : kItemTypePresets) {
    // The request for everything leaves out these two types and carries the keys CropLight and
    // AvatarEquipmentLight through allOthers instead.
    if (preset.type != ItemType::Crop && preset.type != ItemType::AvatarEquipment) allTypes.push_back(preset.type);
  }
  std::vector<PropertyType> allProperties;
  for (const PropertyPreset& preset : kPropertyPresets) allProperties.push_back(preset.type);
  std::vector<std::string> allOthers;
  for (const OtherPreset& preset : kOtherPresets) allOthers.emplace_back(preset.key);
  AddPreset(
      parent, count, "すべて", [=] { return APIConnection::DevelopIncreaseItem(allTypes, allProperties, allOthers); },
      "すべてのアイテム追加が完了しました！");
  for (const ItemTypePreset& preset : kItemTypePresets) {
    AddPreset(
        parent, count, preset.label, [type = preset.type] { return APIConnection::DevelopIncreaseItem({type}); },
        std::string(preset.label) + "のアイテム追加が完了しました！");
  }
  // The vector type is spelled out in the call to mark the list as properties, not item types; the
  // string keys below do the same.
  for (const PropertyPreset& preset : kPropertyPresets) {
    AddPreset(
        parent, count, preset.label,
        [type = preset.type] { return APIConnection::DevelopIncreaseItem(std::vector<PropertyType>{type}); },
        std::string(preset.label) + "のアイテム追加が完了しました！");
  }
  for (const OtherPreset& preset : kOtherPresets) {
    AddPreset(
        parent, count, preset.label,
        [key = std::string(preset.key)] { return APIConnection::DevelopIncreaseItem(std::vector<std::string>{key}); },
        std::string(preset.label) + "の追加が完了しました！");
  }
}

}  // namespace velmora::ItemGrantPresets

// The dress-up window, by taps: trying on, the history, saving, decks, tags, copies, the list's filter and order,
// marks, locks and pets, and what each failed request leaves behind.
#include <gmock/gmock.h>

#include "avatar/avatar_background.h"
#include "avatar/garden_player.h"
#include "avatar/ui/avatar_filter_dialog.h"
#include "avatar/ui/avatar_parts_detail_dialog.h"
#include "base/json.h"
#include "base/lists.h"
#include "master/enums/item.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "platform/world/draw_list.h"
#include "prefs/sort.h"
#include "records/endpoints/avatar.h"
#include "records/endpoints/pet.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_manager.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "services/util/sort_choices.h"
#include "tests/garden/garden_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kCardigan = 2007, kBlazer = 2008, kOveralls = 2009, kSailorTop = 2010, kSkirt = 3005;

class DressUp : public GardenTest {
 protected:
  DressUp() {
    std::vector<ItemMI> items;
    for (const int64_t id : {kCardigan, kBlazer, kOveralls, kSailorTop, kSkirt}) {
      items.push_back({.itemType = ItemType::AvatarEquipment, .itemId = id, .num = 1});
    }
    server.Grant(ApplicationContext::userId(), items);
    Run(APIConnection::GetUserInfo().AsUnit());
  }

  void Open() {
    EnterGarden();
    Tap("avatarTab");
    WaitFor("avatar_window/changeButton");
    Advance(1);
    server.ClearRequests();
  }

  // The n-th (from 0) of the parts of that name, from the left.
  void TapNth(const std::string& name, size_t n) {
    std::vector<Sighting> found = Look(name);
    std::erase_if(found, [](const Sighting& each) { return !each.isReachable; });
    std::ranges::sort(found, {}, [](const Sighting& each) { return each.rect.Center().x; });
    ASSERT_GT(found.size(), n) << name;
    const Vec2 centre = found[n].rect.Center();
    Tap(Format("@{0},{1}", static_cast<int>(centre.x), static_cast<int>(centre.y)));
  }

  void TapItem(int64_t avatarEquipmentId) { Tap(Format("&IconImage/Avatar/{0}", avatarEquipmentId)); }

  void Save() {
    Tap("avatar_window/changeButton");
    WaitFor("[AVATAR_SAVED]");
    Tap("common_dialog/okButton");
  }

  // Opens the window, leaves it by `leave` and looks at the avatar once the card has faded.
  void ExpectTheCardPutAwayAfter(const std::function<void()>& leave);

  UserDataInfo Served() { return server.UserData(ApplicationContext::userId()); }
  size_t Sent(std::string_view path) { return server.Requests(path).size(); }
  bool IsChangeGreyed() { return Sees("avatar_window/changeButtonGrayOutPanel"); }
  int64_t ServedTops() { return Served().userAvatar->topsId; }
  const UserAvatarEquipmentInfo& Record(int64_t id) {
    _data = Served();
    return *FindBy(_data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::avatarEquipmentId, id);
  }

 private:
  UserDataInfo _data;
};

TEST_F(DressUp, ATopItsThirdColourUndoRedoAndSaveSendOneOutfitAndOnePicture) {
  Open();
  const DateTime before = Served().userAvatar->changedTime;
  EXPECT_TRUE(IsChangeGreyed());
  TapItem(kCardigan);
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, kCardigan);
  EXPECT_FALSE(IsChangeGreyed());
  TapNth("color_toggle_item/choiceButton", 2);
  EXPECT_EQ(avatar()->currentUserAvatar.topsColorListIndex, 2);

  Tap("avatar_window/undoAvatarEquipmentButton");
  EXPECT_EQ(avatar()->currentUserAvatar.topsColorListIndex, 0);
  Tap("avatar_window/redoAvatarEquipmentButton");
  EXPECT_EQ(avatar()->currentUserAvatar.topsColorListIndex, 2);
  EXPECT_TRUE(Sees("avatar_window/redoAvatarEquipmentButtonGrayOutPanel"));
  Save();

  EXPECT_EQ(Sent("avatar/update"), 1u);
  EXPECT_EQ(Sent("thumbnail/register"), 1u);
  EXPECT_EQ(ServedTops(), kCardigan);
  EXPECT_EQ(Served().userAvatar->topsColorListIndex, 2);
  EXPECT_GE(Served().userAvatar->changedTime, before + TimeSpan::FromSeconds(1));
  EXPECT_EQ(server.Get(Format("contents/thumbnail-data/default/{0}.png", ApplicationContext::userId())).status, 200);
  EXPECT_TRUE(IsChangeGreyed());

  // Left by a footer tab, the garden avatar keeps the saved outfit.
  Tap("avatar_window/footerDummyButton", "homeTab");
  WaitUntilGone("avatar_window/changeButton");
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, kCardigan);
}

TEST_F(DressUp, LeavingWithUnsavedEditsAsksAndNoKeepsThemYesDropsThem) {
  Open();
  TapItem(kBlazer);
  Tap("avatar_window/screenButton");
  Tap("common_dialog/closeButton");
  EXPECT_TRUE(Sees("avatar_window/changeButton"));
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, kBlazer);
  Tap("avatar_window/screenButton");
  Tap("common_dialog/okButton");
  WaitUntilGone("avatar_window/changeButton");
  EXPECT_NE(avatar()->currentUserAvatar.topsId, kBlazer);
  EXPECT_EQ(Sent("avatar/update"), 0u);
}

// However the window goes, the avatar goes back among the garden's things, so that it is not drawn over a house's roof,
// and the card and the veil go with it.
void DressUp::ExpectTheCardPutAwayAfter(const std::function<void()>& leave) {
  Open();
  const WorldObject body = avatar()->GetMeshRenderer();
  const AvatarBackground& card = *avatar()->avatarBackground();
  ASSERT_EQ(body.OwnDrawOrder(), DrawOrder{.order = AvatarCardOrder::kAvatar});
  ASSERT_TRUE(card.grayoutPanel().IsActive());
  leave();
  WaitUntilGone("avatar_window/changeButton");
  Advance(GardenPlayer::kAnimationTime + 0.2f);
  EXPECT_EQ(body.OwnDrawOrder().value_or(DrawOrder{}), DrawOrder{});
  EXPECT_FALSE(card.grayoutPanel().IsActive());
  EXPECT_FALSE(card.backgroundPanel().IsActive());
}

TEST_F(DressUp, LeavingPutsTheAvatarBackInTheGardenAndTakesTheCardAway) {
  ExpectTheCardPutAwayAfter([this] { Tap("avatar_window/screenButton"); });
}

TEST_F(DressUp, ClosingAllWindowsPutsTheAvatarBackInTheGardenAndTakesTheCardAway) {
  ExpectTheCardPutAwayAfter([] { UIManager::CloseAllWindow(true, WindowAnimationType::None); });
  Shot("dress_up_closed_by_force");
}

TEST_F(DressUp, DecksSwitchAfterAskingTakeTagsOnceAndCopyIntoTheCurrentOne) {
  Open();
  TapItem(kOveralls);
  // While the question is asked the dropdown shows the deck chosen; No keeps the edits and puts it back on deck 1.
  Tap("avatar_window/avatarDeckDropdown");
  Tap("=Outfit 2");
  EXPECT_TRUE(Sees("[NO_CHANGES_SAVED_CONFIRM]"));
  EXPECT_TRUE(Sees("avatar_window/=Outfit 2"));
  EXPECT_FALSE(Sees("avatar_window/=Outfit 1"));
  Shot("dress_up_deck_question");
  Tap("common_dialog/closeButton");
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, kOveralls);
  EXPECT_EQ(Served().userAvatar->deckNo, 1);
  EXPECT_EQ(Sent("avatar/applyDeck"), 0u);
  EXPECT_TRUE(Sees("=Outfit 1"));

  Tap("avatar_window/avatarDeckDropdown");
  Tap("=Outfit 2");
  Tap("common_dialog/okButton");
  Advance(1);
  EXPECT_EQ(Sent("avatar/applyDeck"), 1u);
  EXPECT_EQ(Sent("thumbnail/register"), 1u);
  EXPECT_EQ(Served().userAvatar->deckNo, 2);
  EXPECT_EQ(avatar()->currentUserAvatar.deckNo, 2);
  EXPECT_NE(avatar()->currentUserAvatar.topsId, kOveralls);
  EXPECT_TRUE(IsChangeGreyed());

  // Deck 2 takes the tag "Date", which deck 1 is then no longer offered.
  Tap("avatar_window/editDeckButton");
  Tap("=Date");
  Tap("select_from_list_dialog/okButton");
  Advance(1);
  EXPECT_EQ(Sent("avatar/registerAvatarDeckTag"), 1u);
  EXPECT_TRUE(Sees("avatar_window/=Date"));

  // Deck 2 becomes a copy of deck 1, with its own dressing saved.
  const UserDataInfo before = Served();
  const UserAvatarDeckInfo first = *FindBy(before.userAvatarDeckList, &UserAvatarDeckInfo::deckNo, 1);
  Tap("avatar_window/avatarDeckDropdown");
  Tap("avatar_window/copyButton");
  Tap("common_dialog/okButton");
  EXPECT_EQ(avatar()->currentUserAvatar.deckNo, 2);
  TapItem(kSailorTop);
  Save();
  const UserDataInfo saved = Served();
  const auto& deck1 = *FindBy(saved.userAvatarDeckList, &UserAvatarDeckInfo::deckNo, 1);
  const auto& deck2 = *FindBy(saved.userAvatarDeckList, &UserAvatarDeckInfo::deckNo, 2);
  EXPECT_TRUE(deck1.IsSameAvatar(first));
  EXPECT_EQ(deck2.topsId, kSailorTop);
  EXPECT_EQ(deck2.bottomsId, first.bottomsId);
  EXPECT_EQ(deck2.avatarDeckTagId, 2);

  Tap("avatar_window/avatarDeckDropdown");
  Tap("=Outfit 1");
  Advance(1);
  EXPECT_TRUE(avatar()->currentUserAvatar.IsSameAvatar(first));
}

TEST_F(DressUp, ChoosingTheWornDeckAgainAsksAboutEditsAndPutsItsSavedOutfitBack) {
  Open();
  const int64_t savedTops = avatar()->currentUserAvatar.topsId;
  TapItem(kOveralls);
  Tap("avatar_window/avatarDeckDropdown");
  Tap("avatar_window/dropdownItem", "=Outfit 1");
  EXPECT_TRUE(Sees("[NO_CHANGES_SAVED_CONFIRM]"));
  Tap("common_dialog/okButton");
  Advance(1);
  EXPECT_EQ(Sent("avatar/applyDeck"), 1u);
  EXPECT_EQ(avatar()->currentUserAvatar.deckNo, 1);
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, savedTops);
  EXPECT_TRUE(IsChangeGreyed());
}

// A record may carry a tag below 0, which is no tag: choosing the deck's own name for it is still a change, sent as 0.
TEST_F(DressUp, ChoosingNoTagForADeckWhoseTagIsBelowZeroSendsIt) {
  Open();
  FindBy(ApplicationContext::UserData().userAvatarDeckList, &UserAvatarDeckInfo::deckNo, 1)->avatarDeckTagId = -1;
  Tap("avatar_window/editDeckButton");
  Tap("toggle_item", "=Outfit 1");
  Tap("select_from_list_dialog/okButton");
  Advance(1);
  ASSERT_EQ(Sent("avatar/registerAvatarDeckTag"), 1u);
  const auto tag =
      FromJson<AvatarRegisterAvatarDeckTagApiRequest>(server.Requests("avatar/registerAvatarDeckTag")[0].body);
  EXPECT_EQ(tag.deckNo, 1);
  EXPECT_EQ(tag.avatarDeckTagId, 0);
}

TEST_F(DressUp, MarksAndLocksSendOneRequestEachAndTheFilterAndOrderFollowTheRules) {
  Open();
  TapItem(kCardigan);
  // The lock shows for what may be given away; set to its stored state, it sends nothing.
  ASSERT_TRUE(Sees("avatar_window/lockToggle"));
  EXPECT_EQ(Sent("avatar/updateLockStatus"), 0u);
  Tap("avatar_window/lockToggle");
  Advance(0.5);
  EXPECT_EQ(Sent("avatar/updateLockStatus"), 1u);
  EXPECT_TRUE(Record(kCardigan).isLocked);

  Tap("avatar_window/favoriteDropdown");
  Tap("&Icon/heart_off");
  Advance(0.5);
  EXPECT_EQ(Sent("avatar/updateFavoriteStatus"), 1u);
  EXPECT_THAT(Record(kCardigan).itemFavoriteTypeList, testing::ElementsAre(ItemFavoriteType::Heart));
  // The same mark again is sent again.
  Tap("avatar_window/favoriteDropdown");
  Tap("&Icon/heart");
  Advance(0.5);
  EXPECT_EQ(Sent("avatar/updateFavoriteStatus"), 2u);
  EXPECT_THAT(Record(kCardigan).itemFavoriteTypeList, testing::ElementsAre(ItemFavoriteType::Heart));

  // Brand 2 (the cardigan and the overalls) and grade 2: the cardigan and the unbranded tops stay.
  Tap("avatar_window/avatarFilterButton");
  WaitFor("avatar_filter_dialog/okButton");
  Tap("&IconImage/Brand/2");
  Tap("grade_filter_scroll_item/=2");
  Shot("dress_up_filter_chosen");
  Tap("avatar_filter_dialog/okButton");
  Advance(1);
  EXPECT_TRUE(Sees("avatar_window/[FILTER_ON]"));
  EXPECT_TRUE(Sees("avatar_parts_icon_item/&IconImage/Avatar/2007"));
  EXPECT_FALSE(Sees("avatar_parts_icon_item/&IconImage/Avatar/2009"));
  EXPECT_FALSE(Sees("avatar_parts_icon_item/&IconImage/Avatar/2008"));
  EXPECT_TRUE(Sees("avatar_parts_icon_item/&IconImage/Avatar/2001"));
  EXPECT_EQ(LocalPrefsUtil::Sort::FilteredBrandIdList.Get(), std::vector<int64_t>{2});
  EXPECT_EQ(LocalPrefsUtil::Sort::FilteredGradeList.Get(), std::vector<int>{2});

  Tap("avatar_window/avatarFilterButton");
  Tap("avatar_filter_dialog/resetButton");
  Tap("avatar_filter_dialog/okButton");
  Advance(1);
  EXPECT_TRUE(Sees("avatar_window/[FILTER_OFF]"));

  // The search keeps what holds the word, case and all.
  Tap("avatar_window/avatarSearchButton");
  Type("common_input_dialog/inputField", "Blazer");
  Tap("common_input_dialog/okButton");
  Advance(1);
  EXPECT_TRUE(Sees("avatar_parts_icon_item/&IconImage/Avatar/2008"));
  EXPECT_FALSE(Sees("avatar_parts_icon_item/&IconImage/Avatar/2007"));

  // The order is stored once the window is left.
  Tap("avatar_window/avatarSortButton");
  Tap("avatar_window/avatarSortButton");
  Tap("avatar_window/footerDummyButton", "homeTab");
  Tap("common_dialog/okButton");
  WaitUntilGone("avatar_window/changeButton");
  EXPECT_EQ(LocalPrefsUtil::Sort::AvatarOrderByType.Get(), static_cast<int>(OrderByType::grade));
}

TEST_F(DressUp, ASearchThatFindsNothingListsTheOneCellThatSaysSoUntilTheSlotIsListedAgain) {
  Open();
  Tap("avatar_window/avatarSearchButton");
  Type("common_input_dialog/inputField", "blazer");
  Tap("common_input_dialog/okButton");
  Advance(1);
  Shot("dress_up_search_found_nothing");
  EXPECT_EQ(Look("no_avatar_parts_icon_item/[NOT_APPLICABLE]").size(), 1u);
  EXPECT_FALSE(Sees("avatar_parts_icon_item"));

  // A listing without the word brings the items back in place of that cell.
  Tap("avatar_window/avatarSortButton");
  Advance(1);
  EXPECT_TRUE(Sees("avatar_parts_icon_item/&IconImage/Avatar/2008"));
  EXPECT_FALSE(Sees("no_avatar_parts_icon_item"));
}

// Opened at an item, as a partner's request to wear it opens the window, the list starts at that item's row of five.
TEST_F(DressUp, OpenedAtAnItemTheListStartsAtThatItemsRow) {
  std::vector<ItemMI> tops;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.type == AvatarEquipmentType::Tops)
      tops.push_back({.itemType = ItemType::AvatarEquipment, .itemId = row.id, .num = 1});
  }
  server.Grant(ApplicationContext::userId(), tops);
  Run(APIConnection::GetUserInfo().AsUnit());
  EnterGarden();
  // By id from the highest, the initial tops last in master order: the last of them ends the list, in its fourth row.
  constexpr int64_t kLastInitialTop = 2006;
  ASSERT_GE(tops.size(), 16u);
  GardenManager::ActivateFooterTab(FooterTabType::Avatar, static_cast<int>(AvatarEquipmentType::Tops), kLastInitialTop);
  WaitFor("avatar_window/changeButton");
  Advance(1);
  Shot("dress_up_opened_at_an_item");
  const auto reachable = [&](int64_t id) {
    const std::vector<Sighting> found = Look(Format("avatar_parts_icon_item/&IconImage/Avatar/{0}", id));
    return std::ranges::any_of(found, &Sighting::isReachable);
  };
  EXPECT_TRUE(reachable(kLastInitialTop));
  // The highest id starts the list, in its first row, now scrolled away.
  const int64_t highest = std::ranges::max(tops, {}, &ItemMI::itemId).itemId;
  EXPECT_FALSE(reachable(highest));
}

TEST_F(DressUp, AGrantedPetStandsInTheChosenPlaceAndTheSaveKeepsIt) {
  const int64_t user = ApplicationContext::userId();
  server.Grant(user,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::PetToken), .num = 10}});
  server.CallAs(user, PetScoutApiRequest{.petId = 1});
  Run(APIConnection::GetUserInfo().AsUnit());
  ASSERT_EQ(ApplicationContext::UserData().userPetList.size(), 1u);
  EXPECT_GT(ApplicationContext::UserData().userPetList.front().scoutTime, QenEnv::Epoch());
  Open();
  Tap("avatar_window/petToggle");
  Tap("&IconImage/Pet/1");
  Advance(1);
  ASSERT_TRUE(avatar()->GetGardenPetProperty<GardenPetProperty>());
  Tap("=Left");
  Advance(2);
  const Vec3 offset =
      avatar()->GetGardenPetProperty<GardenPetProperty>()->object().Position() - avatar()->object().Position();
  EXPECT_LT(offset.x, 0);
  Save();
  EXPECT_EQ(Served().userAvatar->petId, 1);
  EXPECT_EQ(Served().userAvatar->petPositionListIndex, 1);
  // A pet not yet scouted is greyed.
  EXPECT_TRUE(Sees("=???"));

  // Taking the pet off leaves no place that it does not have. Its entry is a word alone, with no picture.
  EXPECT_FALSE(Sees("avatar_pet_scroll_item/&Icon/close"));
  Tap("avatar_pet_scroll_item/iconButton", "[REMOVE_2]");
  Advance(1);
  EXPECT_FALSE(avatar()->GetGardenPetProperty<GardenPetProperty>());
  EXPECT_EQ(avatar()->currentUserAvatar.petId, 0);
  EXPECT_EQ(avatar()->currentUserAvatar.petPositionListIndex, 0);
  EXPECT_FALSE(IsChangeGreyed());
  // Without a pet the place tab stands over an empty list, which says nothing.
  Shot("dress_up_pet_removed");
  EXPECT_TRUE(Sees("avatar_window/petSelectTab"));
  EXPECT_FALSE(Sees("avatar_window/pet_position_toggle_item"));
  EXPECT_FALSE(Sees("avatar_window/~Choose a pet"));
}

TEST_F(DressUp, APetsPlacesAreLabelledWithTheirOwnNamesInJapaneseToo) {
  const int64_t user = ApplicationContext::userId();
  server.Grant(user,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::PetToken), .num = 10}});
  server.CallAs(user, PetScoutApiRequest{.petId = 1});
  Run(APIConnection::GetUserInfo().AsUnit());
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(InAppLanguage::Japanese);
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  Open();
  Tap("avatar_window/petToggle");
  Tap("&IconImage/Pet/1");
  Advance(1);
  // A place's name has no language variants: it is shown as the pet's row writes it.
  for (const PetPositionMI& place : GetMasterOf<PetMB>().Require(1).positionList) {
    EXPECT_TRUE(Sees("pet_position_toggle_item/=" + place.name)) << place.name;
  }
  EXPECT_FALSE(Sees("=ひだり"));
}

TEST_F(DressUp, EachFailedRequestLeavesNoBlockerAndASecondTrySucceeds) {
  Open();
  AllowError("Out of order");
  const auto failOnce = [&](const char* path) { server.RefuseNext(path, "Out of order"); };
  const auto dismiss = [&] {
    WaitFor("=To title");
    Tap("=To title");
    Advance(0.5);
  };

  TapItem(kCardigan);
  failOnce("avatar/update");
  Tap("avatar_window/changeButton");
  dismiss();
  EXPECT_FALSE(IsChangeGreyed());
  failOnce("thumbnail/register");
  Tap("avatar_window/changeButton");
  dismiss();
  EXPECT_FALSE(IsChangeGreyed());
  Save();
  EXPECT_EQ(ServedTops(), kCardigan);

  failOnce("avatar/updateLockStatus");
  Tap("avatar_window/lockToggle");
  dismiss();
  EXPECT_FALSE(Record(kCardigan).isLocked);
  Tap("avatar_window/lockToggle");
  Tap("avatar_window/lockToggle");
  Advance(0.5);
  EXPECT_TRUE(Record(kCardigan).isLocked);

  failOnce("avatar/updateFavoriteStatus");
  Tap("avatar_window/favoriteDropdown");
  Tap("&Icon/club_off");
  dismiss();
  // The mark keeps the look that the player gave it.
  Tap("avatar_window/favoriteDropdown");
  Tap("&Icon/club");
  Advance(0.5);
  EXPECT_THAT(Record(kCardigan).itemFavoriteTypeList, testing::ElementsAre(ItemFavoriteType::Club));

  failOnce("avatar/registerAvatarDeckTag");
  Tap("avatar_window/editDeckButton");
  Tap("=Party");
  Tap("select_from_list_dialog/okButton");
  dismiss();
  Tap("avatar_window/editDeckButton");
  Tap("=Party");
  Tap("select_from_list_dialog/okButton");
  Advance(1);
  const UserDataInfo tagged = Served();
  EXPECT_EQ(FindBy(tagged.userAvatarDeckList, &UserAvatarDeckInfo::deckNo, 1)->avatarDeckTagId, 4);

  failOnce("avatar/applyDeck");
  Tap("avatar_window/avatarDeckDropdown");
  Tap("=Outfit 3");
  dismiss();
  EXPECT_EQ(Served().userAvatar->deckNo, 1);
  // The dropdown stays on the deck chosen, while the outfit worn is still that of deck 1, tagged "Party".
  Shot("dress_up_deck_not_applied");
  EXPECT_EQ(avatar()->currentUserAvatar.deckNo, 1);
  EXPECT_TRUE(Sees("avatar_window/=Outfit 3"));
  EXPECT_FALSE(Sees("avatar_window/=Party"));
  Tap("avatar_window/avatarDeckDropdown");
  Tap("=Outfit 3");
  Advance(1);
  EXPECT_EQ(Served().userAvatar->deckNo, 3);
  EXPECT_EQ(avatar()->currentUserAvatar.deckNo, 3);

  // Deck 2 is worn on the server once it is applied; the picture that fails leaves the window on deck 3's outfit,
  // with deck 2 chosen in the dropdown.
  failOnce("thumbnail/register");
  Tap("avatar_window/avatarDeckDropdown");
  Tap("=Outfit 2");
  dismiss();
  EXPECT_EQ(Served().userAvatar->deckNo, 2);
  EXPECT_EQ(avatar()->currentUserAvatar.deckNo, 3);
  EXPECT_TRUE(Sees("avatar_window/=Outfit 2"));
  EXPECT_FALSE(Sees("avatar_window/=Outfit 3"));

  // After all that the window still takes taps and leaves.
  Tap("avatar_window/footerDummyButton", "homeTab");
  WaitUntilGone("avatar_window/changeButton");
}

TEST_F(DressUp, AResetDressesTheDefaultsAndKeepsTheFaceUnlessFacesGoWithDecks) {
  Open();
  ASSERT_NE(avatar()->currentUserAvatar.changedTime, DateTime{});
  TapItem(kBlazer);
  Tap("avatar_window/partsTab", "[AVATAR_TAB_FACE]");
  Tap("&IconImage/Avatar/1003");
  Tap("avatar_window/resetDefaultAvatarButton");
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, 2002);
  EXPECT_EQ(avatar()->currentUserAvatar.hairId, 1003);
  EXPECT_EQ(avatar()->currentUserAvatar.changedTime, DateTime{}) << "a new outfit, until it is saved";
  EXPECT_FALSE(IsChangeGreyed());
  // The reset is undone like any other edit.
  Tap("avatar_window/undoAvatarEquipmentButton");
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, kBlazer);

  ApplicationContext::UserData().userOptionSettings->isApplyFaceToAvatarDeck = true;
  Tap("avatar_window/resetDefaultAvatarButton");
  EXPECT_EQ(avatar()->currentUserAvatar.hairId, 1002);
  EXPECT_EQ(avatar()->currentUserAvatar.topsId, 2002);
}

// The edges of the avatar's card on the canvas, its top and bottom counted from the top as the window's parts are.
struct Span {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
};

std::optional<Span> CardSpan(const GardenPlayer& player) {
  const WorldObject& card = player.avatarBackground()->backgroundPanel();
  if (card.Sprites().empty()) return std::nullopt;
  const Sprite& sprite = card.Sprites().front();
  for (const DrawItem& item : BuildDrawList(World::MainCamera())) {
    if (item.sprites.empty() || item.sprites.front() != sprite || item.position != card.Position()) continue;
    const Vec2 size = Pictures::SizeOf(sprite.address);
    const Affine toCanvas = item.toCanvas * sprite.transform;
    const float lowest = toCanvas.Apply({0, -sprite.pivot.y * size.y}).y;
    const float highest = toCanvas.Apply({0, (1 - sprite.pivot.y) * size.y}).y;
    return Span{.top = kCanvasSize.y - highest,
                .bottom = kCanvasSize.y - lowest,
                .left = toCanvas.Apply({-sprite.pivot.x * size.x, 0}).x,
                .right = toCanvas.Apply({(1 - sprite.pivot.x) * size.x, 0}).x};
  }
  return std::nullopt;
}

float TopOf(const Sighting& part) { return kCanvasSize.y - part.rect.y - part.rect.height; }
float BottomOf(const Sighting& part) { return kCanvasSize.y - part.rect.y; }

TEST_F(DressUp, TheWholeCardStandsBetweenTheTopButtonsAndTheOptionPanel) {
  Open();
  const auto expectCardBetween = [this](const std::string& panelName) {
    Advance(1.2);
    const std::vector<Sighting> panel = Look(panelName);
    const std::vector<Sighting> decks = Look("avatar_window/avatarDeckDropdown");
    ASSERT_EQ(panel.size(), 1u) << panelName;
    ASSERT_EQ(decks.size(), 1u);
    const std::optional<Span> card = CardSpan(*avatar());
    ASSERT_TRUE(card) << panelName;
    EXPECT_LE(card->bottom, TopOf(panel[0])) << panelName;
    EXPECT_GE(card->top, BottomOf(decks[0])) << panelName;
  };
  TapItem(kCardigan);
  ASSERT_TRUE(Sees("color_toggle_item/choiceButton"));
  expectCardBetween("avatar_window/avatarPartsSelectPanel");
  Shot("dress_up_fashion_card");
  Tap("avatar_window/petToggle");
  expectCardBetween("avatar_window/avatarPetSelectPanel");
}

// Where the object's own pictures come in the order of drawing, or none.
std::optional<size_t> DrawnAt(const WorldObject& object) {
  const std::vector<DrawItem> items = BuildDrawList(World::MainCamera());
  for (size_t place = 0; place < items.size(); ++place) {
    if (!items[place].sprites.empty() && items[place].sprites.data() == object.Sprites().data()) return place;
  }
  return std::nullopt;
}

TEST_F(DressUp, APetInEachOfItsPlacesIsDrawnWithinTheCardBeforeOrBehindTheAvatar) {
  const int64_t user = ApplicationContext::userId();
  server.Grant(user,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::PetToken), .num = 10}});
  server.CallAs(user, PetScoutApiRequest{.petId = 1});
  Run(APIConnection::GetUserInfo().AsUnit());
  Open();
  Tap("avatar_window/petToggle");
  Tap("&IconImage/Pet/1");
  Advance(1);
  const struct {
    const char* place;
    bool isInFront;
  } kPlaces[] = {{"=Right", true}, {"=Left", true}, {"=Behind", false}};
  for (const auto& [place, isInFront] : kPlaces) {
    Tap(place);
    Advance(1);
    const auto pet = avatar()->GetGardenPetProperty<GardenPetProperty>();
    ASSERT_TRUE(pet) << place;
    const std::optional<size_t> card = DrawnAt(avatar()->avatarBackground()->backgroundPanel());
    const std::optional<size_t> body = DrawnAt(avatar()->GetMeshRenderer());
    const std::optional<size_t> drawn = DrawnAt(pet->GetMeshRenderer());
    ASSERT_TRUE(card && body && drawn) << place;
    EXPECT_GT(*drawn, *card) << place;
    EXPECT_EQ(*drawn > *body, isInFront) << place;
    // Within the card from side to side.
    const std::optional<Span> frame = CardSpan(*avatar());
    const std::vector<Sighting> seen = Look("petBody");
    ASSERT_TRUE(frame && seen.size() == 1) << place;
    EXPECT_GE(seen[0].rect.x, frame->left) << place;
    EXPECT_LE(seen[0].rect.x + seen[0].rect.width, frame->right) << place;
    Shot(Format("dress_up_pet_{0}", place + 1));
  }
}

TEST_F(DressUp, TheCameraHidesTheWindowAndBringsItBack) {
  Open();
  Tap("avatar_window/screenShotButton");
  WaitFor("screen_shot_panel/closeButton");
  EXPECT_FALSE(Sees("avatar_window/changeButton"));
  Shot("dress_up_camera");
  Tap("screen_shot_panel/closeButton");
  WaitFor("avatar_window/changeButton");
  Tap("avatar_window/poseToggle");
  EXPECT_TRUE(Sees("avatar_action_icon_item/iconButton"));
}

TEST_F(DressUp, ASavedOutfitThatCannotBeDrawnIsRestoredOnceAndTheWindowStaysUsable) {
  AvatarUpdateApiRequest hairless;
  static_cast<AvatarOutfit&>(hairless) = *Served().userAvatar;
  hairless.hairId = 0;
  hairless.deckNo = 1;
  server.CallAs(ApplicationContext::userId(), hairless);
  Run(APIConnection::GetUserInfo().AsUnit());
  EnterGarden();
  Tap("avatarTab");
  WaitFor("[AVATAR_CHANGE_FAILED]");
  Tap("common_dialog/okButton");
  Advance(2);
  // The saved outfit fails again; it is not asked about a second time.
  EXPECT_FALSE(Sees("[AVATAR_CHANGE_FAILED]"));
  // An edit that still lacks the hair fails too, and is undone once more.
  TapItem(kBlazer);
  Tap("common_dialog/okButton");
  Advance(2);
  EXPECT_FALSE(Sees("[AVATAR_CHANGE_FAILED]"));
  EXPECT_NE(avatar()->currentUserAvatar.topsId, kBlazer);
  Tap("avatar_window/partsTab", "[AVATAR_TAB_FACE]");
  Tap("&IconImage/Avatar/1002");
  EXPECT_EQ(avatar()->currentUserAvatar.hairId, 1002);
  EXPECT_FALSE(Sees("[AVATAR_CHANGE_FAILED]"));
}

class DressUpLooks : public DressUp, public testing::WithParamInterface<InAppLanguage> {
 protected:
  void ShotAndCheck(const std::string& name) {
    Advance(1.2);
    Shot(Format("{0}_{1}", name, EnumName(GetParam())));
    EXPECT_EQ(ClippedTexts(), std::vector<std::string>{}) << name;
  }
};

TEST_P(DressUpLooks, TheWindowItsTabsTheFilterAndTheDetailFitTheirTexts) {
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
  LanguageUtil::SetTempInAppLanguage(GetParam());
  Open();
  TapItem(kCardigan);
  ShotAndCheck("dress_up_fashion");
  Tap("avatar_window/partsTab", "[AVATAR_TAB_FACE]");
  TapNth("avatar_window/faceSlotToggle", 1);
  ShotAndCheck("dress_up_face_eye");
  TapNth("avatar_window/selectTab", 2);
  ShotAndCheck("dress_up_face_eyelids");
  // A choice keeps its tab.
  TapNth("color_toggle_item/choiceButton", 2);
  EXPECT_EQ(avatar()->currentUserAvatar.eyelidsIndex, 3);
  EXPECT_TRUE(Sees("color_toggle_item/&Icon/eyelid_3"));
  Tap("avatar_window/poseToggle");
  ShotAndCheck("dress_up_pose");
  Tap("avatar_window/petToggle");
  ShotAndCheck("dress_up_pet");
  Tap("avatar_window/avatarDeckDropdown");
  ShotAndCheck("dress_up_decks");
  // Closed by a tap beside it: the worn deck chosen again would be applied anew, asking about the edits first.
  Tap("@540,1200");
  EXPECT_FALSE(Sees("=コーデ2") || Sees("=Outfit 2"));
  Tap("avatar_window/partsTab", "[AVATAR_TAB_FASHION]");
  Tap("avatar_window/avatarFilterButton");
  ShotAndCheck("dress_up_filter");
  Tap("avatar_filter_dialog/closeButton");
  AvatarFilterDialogFactory::Create({.filterTargetType = AvatarFilterTargetType::Present}).Subscribe();
  ShotAndCheck("avatar_filter_present");
  // The brand and kind sections and the kind's two groups are all as wide.
  for (const std::string section :
       {"brandSection", "partsTypeSection", "fashionPartsTypePanelRect", "facePartsTypePanelRect"}) {
    const std::vector<Sighting> seen = Look(section);
    ASSERT_EQ(seen.size(), 1u) << section;
    EXPECT_EQ(seen[0].rect.width, 888) << section;
  }
  Tap("avatar_filter_dialog/closeButton");
  AvatarPartsDetailDialogFactory::Create({.avatarEquipmentId = kCardigan}).Subscribe();
  ShotAndCheck("avatar_parts_detail");
  // The cardigan has a page of its own.
  EXPECT_TRUE(Sees("avatar_equipment_detail_scroll_item/externalLinkIcon"));
  EXPECT_TRUE(Sees("avatar_equipment_detail_scroll_item/rowButton"));
  Tap("avatar_parts_detail_dialog/closeButton");
}

// The poses read in the app's language, as every name of the master does.
TEST_P(DressUpLooks, ThePosesAreNamedInTheAppsLanguage) {
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
  LanguageUtil::SetTempInAppLanguage(GetParam());
  Open();
  Tap("avatar_window/poseToggle");
  Advance(1);
  const bool isJapanese = GetParam() == InAppLanguage::Japanese;
  EXPECT_TRUE(Sees(isJapanese ? "avatar_action_icon_item/=のんびり" : "avatar_action_icon_item/=Relaxed"));
  EXPECT_FALSE(Sees(isJapanese ? "avatar_action_icon_item/=Relaxed" : "avatar_action_icon_item/=のんびり"));
}

INSTANTIATE_TEST_SUITE_P(, DressUpLooks, testing::Values(InAppLanguage::Japanese, InAppLanguage::CanadianEnglish));

}  // namespace
}  // namespace velmora

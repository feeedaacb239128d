#include "base/format.h"
#include "rules/avatar.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/image_converter.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"
#include "ui/cells/filter_scroll_item.h"
#include "ui/cells/scroll_items.h"
#include "ui/effects/effect_util.h"
#include "ui/effects/new_item_get_panel.h"
#include "ui/framework/layers.h"
#include "ui/widgets/dropdown.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class Widgets : public InterfaceTest {
 protected:
  template <class Script>
  std::shared_ptr<Script> Make(Vec2 topLeft = {400, 800}) {
    const auto script = UIManager::CreateContent<Script>();
    script->widget().SetTopLeft(topLeft.x, topLeft.y);
    return script;
  }

  static UserCropInfo Crop(int64_t cropId, QualityType quality) {
    UserCropInfo crop;
    crop.cropId = cropId;
    crop.quality = quality;
    crop.num = 12;
    return crop;
  }
};

TEST_F(Widgets, RowsFitWhatTheyShow) {
  const UserCropInfo crop = Crop(103, QualityType::SS);
  const auto row = Make<ScrollItem>({110, 20});
  row->SetItem(crop);
  row->SetCost(ShopItemCurrencyType::Coin, 1200);
  row->SetHarvestDurationText(10130001);
  row->SetButtonText("Buy");
  row->SetOnClickAction([] {});
  const auto done = Make<ButtonWideScrollItem>({110, 240});
  done->SetItem(Crop(102, QualityType::A));
  done->ShowCompleteStamp(true);
  Make<SmallScrollItem>({110, 460})->SetItem(Crop(101, QualityType::C));
  Make<ToggleScrollItem>({110, 620})->SetItem(crop);
  const auto big = Make<BigScrollItem>({110, 810});
  big->SetItem(crop);
  big->SetHeaderIcon(AvatarEquipmentType::Tops);
  big->SetGrade(3);
  big->SetBrandImage(2);
  big->SetCostText("22500");
  const auto set = Make<FertilizerMySetScrollItem>({110, 1110});
  set->SetName("My set");
  set->SetItemList({crop.CreateItemMI(), crop.CreateItemMI(3)});
  Make<GradeFilterScrollItem>({110, 1355})->SetFilter({2, 3});
  Make<FavoriteFilterScrollItem>({110, 1500})->SetFavoriteFilter({4});

  const auto stranger = Make<ThumbnailIconButton>({110, 1700});
  stranger->SetThumbnail(77, {.isEnabledAnonymous = true});
  const UserGardenInfo garden{.isCouple = true, .color = GardenColorType::Pink};
  UserAvatarInfo avatar;
  static_cast<AvatarOutfit&>(avatar) = AvatarUtil::CreateDefaultOutfit(GenderType::Female);
  const auto partner = Make<ThumbnailIconButton>({340, 1700});
  partner->SetThumbnail(avatar);
  partner->SetFrameImage(&garden);
  partner->SetRelationMarkImage(&garden, true);
  partner->SetRibbonImage(101);
  partner->SetName("Mika");
  Make<ThumbnailIconButton>({570, 1700})->SetLockImage(true);

  Advance(1);
  Shot("cells");
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
}

// A currency that the row has no picture for leaves the price with the picture it had; a known one replaces it.
TEST_F(Widgets, APriceKeepsItsPictureForACurrencyItHasNoneFor) {
  const auto row = Make<ScrollItem>();
  const Image picture(row.get(), "cost");
  const Label price(row.get(), "cost");
  row->SetCost(ShopItemCurrencyType::Coin, 1200);
  const std::string coin = picture.Address();
  ASSERT_NE(coin, "");
  for (const int unknown : {0, 3, 99}) {
    row->SetCost(static_cast<ShopItemCurrencyType>(unknown), 40);
    EXPECT_EQ(picture.Address(), coin) << unknown;
    EXPECT_EQ(price.GetText(), "40") << unknown;
  }
  row->SetCost(ShopItemCurrencyType::Orb, 50);
  EXPECT_NE(picture.Address(), coin);
  EXPECT_NE(picture.Address(), "");
}

TEST_F(Widgets, AFaceMakesACoverOnlyOnceItIsCovered) {
  const auto face = Make<ThumbnailIconButton>();
  const Widget lock = face->widget().Find("lockImage");
  face->SetLockImage(false);
  EXPECT_TRUE(lock.Children().empty()) << "hidden, it is not made";
  EXPECT_FALSE(Sees("&Icon/lock"));

  for (const bool isLocked : {true, false, true}) {
    face->SetLockImage(isLocked);
    Advance(0.1);
    EXPECT_EQ(Sees("&Icon/lock"), isLocked) << isLocked;
  }
  EXPECT_EQ(lock.Children().size(), 1u) << "made once, then shown and hidden";
  EXPECT_TRUE(face->widget().Find("penaltyImage").Children().empty());
}

TEST_F(Widgets, AFaceMakesItsRibbonAndMarkOnlyOnceItWearsThem) {
  const auto face = Make<ThumbnailIconButton>();
  const UserGardenInfo couple{.isCouple = true};
  face->SetRibbonImage(0);
  face->SetRelationMarkImage(nullptr, true);
  for (const char* mark : {"ribbonImage", "relationMarkImage"})
    EXPECT_TRUE(face->widget().Find(mark).Children().empty()) << mark << " is not made without a picture";

  face->SetRibbonImage(101);
  face->SetRelationMarkImage(&couple, true);
  Advance(0.1);
  EXPECT_TRUE(Sees("&Image/Ribbon/101"));
  EXPECT_TRUE(Sees("&Icon/heart"));
  face->ResetThumbnail();
  Advance(0.1);
  EXPECT_FALSE(Sees("&Image/Ribbon/101"));
  EXPECT_FALSE(Sees("&Icon/heart"));
  face->SetRelationMarkImage(&couple, true);
  Advance(0.1);
  EXPECT_TRUE(Sees("&Icon/heart"));
  for (const char* mark : {"ribbonImage", "relationMarkImage"})
    EXPECT_EQ(face->widget().Find(mark).Children().size(), 1u) << mark << " is made once";
}

TEST_F(Widgets, AFaceMakesItsNameOnlyOnceItIsNamed) {
  const auto face = Make<ThumbnailIconButton>();
  const Widget name = face->widget().Find("name");
  face->ResetThumbnail();
  EXPECT_TRUE(name.Children().empty()) << "without a name, it is not made";

  face->SetName("Mika");
  Advance(0.1);
  EXPECT_TRUE(Sees("=Mika"));
  face->ResetThumbnail();
  Advance(0.1);
  EXPECT_FALSE(Sees("=Mika"));
  EXPECT_EQ(name.Children().size(), 1u);
}

// Of its last item a recycled icon keeps only the picture, and only when the new item's picture does not exist.
TEST_F(Widgets, ARecycledIconKeepsNothingOfItsLastItemButAPictureThatHasNoSuccessor) {
  AllowError("Not found asset. address:IconImage/Crop/999999");
  const auto icon = Make<IconItem>();
  icon->SetItem(Crop(103, QualityType::SS));
  icon->SetRequireNum(20);
  EXPECT_TRUE(Sees("=SS") && Sees("=12/20"));
  const std::string picture = icon->GetIconImageSprite();
  ASSERT_NE(picture, "");

  icon->SetIcon(Crop(999'999, QualityType::SS), true);
  EXPECT_EQ(icon->GetIconImageSprite(), picture);
  EXPECT_FALSE(Sees("=SS"));
}

// A crop's icon marks its quality with the quality's letters, in every language, and a crop without one bears no mark;
// the marks are no words to look up, so nothing is logged as not found.
TEST_F(Widgets, ACropsQualityIsMarkedByItsLetters) {
  const auto icon = Make<IconItem>();
  InEachLanguage([&](InAppLanguage) {
    for (const auto& [quality, mark] : {std::pair{QualityType::C, "C"}, std::pair{QualityType::S, "S"},
                                        std::pair{QualityType::SS, "SS"}, std::pair{QualityType::None, ""}}) {
      icon->SetItem(Crop(103, quality));
      EXPECT_EQ(icon->widget().GetString("quality"), mark) << mark;
    }
  });
}

// A picture that does not exist loads nothing, so the icon shows the one it had; an existing one replaces it.
TEST_F(Widgets, AnIconKeepsItsPictureWhenTheNextOneDoesNotExist) {
  struct Case {
    IconItemType type;
    int64_t id;
  };
  const auto icon = Make<IconItem>();
  for (const Case& c : {Case{IconItemType::Crop, 999'999}, Case{IconItemType::Seed, 999'999},
                        Case{static_cast<IconItemType>(99), 999'999}, Case{IconItemType::Obje, 0}}) {
    AllowError(Format("Not found asset. address:{0}", ItemUtil::GetIconImagePath(c.type, c.id)));
    icon->SetIconImage(IconItemType::Crop, 103);
    const std::string picture = icon->GetIconImageSprite();
    ASSERT_NE(picture, "");
    icon->SetIconImage(c.type, c.id);
    EXPECT_EQ(icon->GetIconImageSprite(), picture) << static_cast<int>(c.type) << " " << c.id;
    icon->SetIconImage(IconItemType::Currency, 7);
    EXPECT_EQ(icon->GetIconImageSprite(), AddressableAssetUtil::GetSpriteAddress("IconImage/Currency/1"));
  }
}

// Setting the number's text writes it and leaves it shown or hidden as it was; a count shows it. An empty text draws
// nothing, not even the pill it stands on.
TEST_F(Widgets, AnIconsNumberTextIsWrittenWithoutBeingShownOrHidden) {
  struct Case {
    const char* what;
    std::function<void(IconItem&)> steps;
    const char* seen;  // nullptr: no number is seen
  };
  const Case cases[] = {
      {"a fresh icon given a text", [](IconItem& icon) { icon.SetNumText("7"); }, "=7"},
      {"a hidden number given a text",
       [](IconItem& icon) {
         icon.ShowNumText(false);
         icon.SetNumText("x3");
       },
       nullptr},
      {"a hidden number shown again",
       [](IconItem& icon) {
         icon.ShowNumText(false);
         icon.SetNumText("x3");
         icon.ShowNumText(true);
       },
       "=x3"},
      {"a shown count given an empty text",
       [](IconItem& icon) {
         icon.SetNum(5);
         icon.SetNumText("");
       },
       nullptr},
      {"a hidden number given a count",
       [](IconItem& icon) {
         icon.ShowNumText(false);
         icon.SetNum(4);
       },
       "=x4"},
  };
  for (const Case& c : cases) {
    const auto icon = Make<IconItem>();
    c.steps(*icon);
    Advance(0.1);
    if (c.seen) {
      EXPECT_TRUE(Sees(c.seen)) << c.what;
    } else {
      EXPECT_FALSE(Sees("iconNumText")) << c.what;
    }
    icon->widget().Destroy();
  }
}

TEST_F(Widgets, AnIconOfAKindThisAppDoesNotKnowShowsNothing) {
  const auto icon = Make<IconItem>();
  for (int i = 0; i < 2; ++i) {
    icon->SetItem(ItemMI{.itemType = ItemType::Seed, .itemId = 10130001, .num = 3});
    EXPECT_NE(icon->GetIconImageSprite(), "");
    icon->SetItem(ItemMI{.itemType = static_cast<ItemType>(201), .itemId = 10130001, .num = 3});
    Advance(0.1);
    EXPECT_EQ(icon->GetIconImageSprite(), "");
    EXPECT_FALSE(Sees("iconNumText"));
  }
}

// An empty saved set is told by its greyed-out row; its strip of items stays blank rather than saying so.
TEST_F(Widgets, AnEmptySavedSetLeavesItsItemStripBlank) {
  const auto set = Make<FertilizerMySetScrollItem>({110, 400});
  set->SetName("My set 1");
  set->SetItemList({ItemMI{.itemType = ItemType::Fertilizer, .itemId = 1, .num = 2}});
  set->SetItemList({});
  set->SetGrayOutPanel(true);
  Advance(0.1);
  Shot("empty_saved_set");
  EXPECT_FALSE(Sees("[UNSET]"));
  EXPECT_FALSE(Sees("iconImage"));
}

TEST_F(Widgets, ChoosingTheFavoriteMarkAgainTakesItOff) {
  std::vector<ItemFavoriteType> chosen;
  Make<ItemFavoriteTypeDropdown>()->Init(true, ItemFavoriteType::None, false,
                                         [&chosen](ItemFavoriteType type) { chosen.push_back(type); });
  Tap("foregroundButton");
  Shot("dropdown");
  // Open, the marks are what a tap reaches; the rest of the screen lies under the way out.
  const std::vector<Sighting> items = Look("dropdownItem");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(std::ranges::all_of(items, [](const Sighting& item) { return item.takesTaps && item.isReachable; }));
  Tap("&Icon/diamond");
  EXPECT_FALSE(Sees("&Icon/club"));
  Tap("&Icon/diamond");
  Tap("@900,300");
  EXPECT_FALSE(Sees("&Icon/club"));
  Tap("&Icon/diamond");
  Tap("&Icon/diamond");
  EXPECT_TRUE(Sees("foregroundButton"));
  EXPECT_THAT(chosen, testing::ElementsAre(ItemFavoriteType::Diamond, ItemFavoriteType::None));
}

TEST_F(Widgets, ANewBalloonReplacesTheOldOneAndStaysItsFullTime) {
  const auto thumbnail = Make<ThumbnailIconButton>();
  thumbnail->CreateTimelineBalloonObservable("First").Subscribe();
  Advance(3);
  thumbnail->CreateTimelineBalloonObservable("Second").Subscribe();
  Advance(4);
  EXPECT_FALSE(Sees("=First"));
  EXPECT_TRUE(Sees("=Second"));
  Advance(1.5);
  EXPECT_FALSE(Sees("=Second"));
}

// A picture asked for by an address that resolves to nothing, the empty one too, is logged once, as a plain line, with
// the address as it was asked for: the language folder's mark stays in it.
TEST_F(Widgets, APictureThatIsNotThereIsLoggedOnceByItsAddress) {
  std::vector<std::string> lines;
  const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
    if (line.starts_with("Not found asset"))
      lines.push_back((level == LogLevel::Info ? "plain " : "loud ") + std::string(line));
  }};
  const auto face = Make<ThumbnailIconButton>();
  const auto icon = Make<IconItem>();
  const Widget lettered = Widget::Instantiate("lettered_picture_sample", UIManager::WindowParent());
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { face->SetRibbonImage(101); }, nullptr},
      {[&] { face->SetRibbonImage(0); }, nullptr},
      {[&] { face->SetRibbonImage(999); }, "Image/Ribbon/999"},
      {[&] { face->SetBackgroundImage(999'999); }, "Avatar/AvatarEquipments/Background/Thumbnail/999999"},
      {[&] { icon->SetIconImage("IconImage/Nothing/1"); }, "IconImage/Nothing/1"},
      // An empty address names no picture either, and is told as such.
      {[&] { icon->SetIconImage(""); }, ""},
      {[&] { icon->SetIconImage("Image/Banner/[LANGUAGE_FOLDER_NAME]/Gacha/Sub/987654"); },
       "Image/Banner/[LANGUAGE_FOLDER_NAME]/Gacha/Sub/987654"},
      {[&] { icon->SetItem(Crop(999'999, QualityType::SS)); }, "IconImage/Crop/999999"},
      // A picture with lettering in it, which takes the address of the in-app language when it is made.
      {[&] { lettered.Find("shipped").Add<ImageConverter>(); }, nullptr},
      {[&] { lettered.Find("missing").Add<ImageConverter>(); }, "Title/[LANGUAGE_FOLDER_NAME]/nothing"},
  };
  for (const auto& [show, address] : cases) {
    lines.clear();
    show();
    if (address) {
      EXPECT_THAT(lines, testing::ElementsAre(std::string("plain Not found asset. address:") + address));
    } else {
      EXPECT_THAT(lines, testing::IsEmpty());
    }
  }
}

TEST_F(Widgets, TheNewItemPanelStaysUntilOkAlsoWithoutAnIcon) {
  AllowError("Not found asset. address:IconImage/Pet/999");
  const auto crop = Record(EffectUtil::PlayGetNewItemEffectObservable(PicturebookCategoryType::Crop, 103));
  Advance(1);
  Shot("new_item");
  Tap("okButton");
  const auto missingPet = Record(EffectUtil::PlayGetNewPetEffectObservable(999));
  EXPECT_FALSE(Sees("descriptionPanel"));
  Tap("okButton");
  EXPECT_EQ(crop->size() + missingPet->size(), 2);
  EXPECT_FALSE(Sees("okButton"));
}

TEST_F(Widgets, TheNewItemIconIsLookedUpInItsKindsFolderOrAtTheTop) {
  const struct {
    PicturebookCategoryType category;
    const char* address;
  } cases[] = {
      {PicturebookCategoryType::Crop, "IconImage/Crop/98765"},
      {PicturebookCategoryType::Material, "IconImage/Material/98765"},
      {PicturebookCategoryType::Animal, "IconImage/Animal/98765"},
      {PicturebookCategoryType::Obje, "IconImage/98765"},
      {PicturebookCategoryType::AvatarEquipment, "IconImage/98765"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewItemGetPanel::GetAddressablePath(c.category, 98765), c.address);
    // A kind without a folder has no rows to name an unknown id by, so its effect plays and reports the missing icon
    // under that address.
    if (!std::string_view(c.address).starts_with("IconImage/9")) continue;
    const std::string missing = Format("Not found asset. address:{0}", c.address);
    AllowError(missing);
    const int before = TimesErrorsWereAllowed()[missing];
    const auto answers = Record(EffectUtil::PlayGetNewItemEffectObservable(c.category, 98765));
    // The description's card stands for every kind but a pet, also with no description to show.
    EXPECT_TRUE(Sees("descriptionPanel")) << c.address;
    Tap("okButton");
    EXPECT_EQ(answers->size(), 1) << c.address;
    EXPECT_EQ(TimesErrorsWereAllowed()[missing], before + 1) << c.address;
  }
}

}  // namespace
}  // namespace velmora

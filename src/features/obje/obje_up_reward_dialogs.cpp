// The grade-up and build-up reward dialogs, which differ only in the step that earns a reward.
#include "base/lists.h"
#include "features/obje/obje_build_up_reward_dialog.h"
#include "features/obje/obje_grade_up_reward_dialog.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "rules/item.h"
#include "server/api/endpoints/obje.h"
#include "server/context/locale/text.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// A row: the step's picture, its rewards and the receive button.
class ObjeUpRewardScrollItem : public ScrollItem {
 public:
  // The row is taller when it has room for the receive button.
  static constexpr float LOW_FRAME_HEIGHT = 340;
  static constexpr float HIGH_FRAME_HEIGHT = 450;
  // One height serves the whole list, since the receive button is shown on all rows or on none.
  static float FrameHeight(bool isShowReceiveButton) {
    return isShowReceiveButton ? HIGH_FRAME_HEIGHT : LOW_FRAME_HEIGHT;
  }

  void SetItemList(std::vector<ItemMI> items) {
    _itemList = std::move(items);
    CreateSetItem();
  }

  // The label tells only whether the reward was received, while the grey panel also covers steps
  // not reached yet. An unreached step therefore reads as receivable but greyed, and a received
  // one has its own label and is greyed too. Without a button, neither is touched.
  void SetButtonUI(bool isReached, bool isReceived, bool isShowReceiveButton) {
    _button.SetActive(isShowReceiveButton);
    if (!isShowReceiveButton) return;
    SetButtonText(Text(isReceived ? "[ALREADY_RECEIVED]" : "[RECEIVE]"));
    _grayOutPanel.SetActive(!isReached || isReceived);
  }

 private:
  void CreateSetItem() const {
    // Rows are reused for other steps, so the icons of the previous one are cleared even when
    // there is nothing new to show.
    _rewardList->Clear();
    if (_itemList.empty()) return;
    _rewardList.Show(_itemList, [](IconItem& icon, const ItemMI& item) {
      if (const UserItemPtr userItem = ItemUtil::CreateUserItemInfo(item)) icon.SetIcon(*userItem);
      icon.SetNum(item.num);
    });
    _rewardList->ChangeScrollPositionEdge(false);
  }

  RecyclingList<IconItem> _rewardList{this, "rewardList"};
  std::vector<ItemMI> _itemList;
};

class ObjeBuildUpRewardScrollItem : public ObjeUpRewardScrollItem {
 public:
  static constexpr auto kTemplate = "obje_build_up_reward_scroll_item";
  static constexpr int kBuildSprites = 7;

  void SetBuildImage(int build) const {
    // A step outside the range of sprites leaves the picture as it is, so no name is built for a
    // sprite that does not exist.
    if (build < 1 || build > kBuildSprites) return;
    _buildImage.SetPicture("Icon/obje_build_" + std::to_string(build));
  }

 private:
  Image _buildImage{this, "buildImage"};
};

class ObjeGradeUpRewardScrollItem : public ObjeUpRewardScrollItem {
 public:
  static constexpr auto kTemplate = "obje_grade_up_reward_scroll_item";

  // Sets each star on every call, because a reused row still shows the grade of its last step.
  // Grade 3 lights positions 0 to 2 and leaves the others empty; a grade below 1 hides them all.
  void SetGradeImage(int grade) const {
    for (int position = 0; position < std::ssize(_gradeStarList); ++position) {
      _gradeStarList[position].SetActive(grade >= 1);
      _gradeStarList[position].SetPicture(position < grade ? "Icon/star" : "Icon/star_empty");
    }
  }

 private:
  std::vector<Image> _gradeStarList = All<Image>(this, "gradeStar");
};

// What tells the two kinds apart.
struct BuildKind {
  using Request = ObjeBuildUpRewardDialogRequest;
  using Response = ObjeBuildUpRewardDialogResponse;
  using Row = ObjeBuildUpRewardScrollItem;
  using Reward = BuildItemMI;
  static constexpr auto kTemplate = "obje_build_up_reward_dialog";
  static const std::vector<BuildItemMI>& Rewards(const ObjeMB& obje) { return obje.buildUpRewardItemList; }
  static int StepOf(const BuildItemMI& reward) { return reward.build; }
  static int Reached(const UserObjeInfo& obje) { return obje.build; }
  static const std::vector<int32_t>& Received(const UserObjeInfo& obje) { return obje.receivedRewardBuildList; }
  static void Draw(const Row& row, int step) { row.SetBuildImage(step); }
  // The observable carries only the updated obje, so the reward items leave through `rewards`. The
  // callback holds that vector by reference, and the caller must keep it alive until the answer
  // has arrived.
  static Observable<UserObjeInfo> Receive(const UserObjeInfo& obje, int step, std::vector<ItemMI>& rewards) {
    return APIConnection::ObjeReceiveBuildUpReward(obje.id, step)
        .Select([&rewards](const ObjeReceiveBuildUpRewardApiResponse& answer) {
          rewards = answer.rewardItemList;
          return answer.userObje;
        });
  }
};

// Has the same member names as BuildKind, because the dialog template reaches everything that
// differs through them. A member added to one kind for the template's use is needed in the other
// as well.
struct GradeKind {
  using Request = ObjeGradeUpRewardDialogRequest;
  using Response = ObjeGradeUpRewardDialogResponse;
  using Row = ObjeGradeUpRewardScrollItem;
  using Reward = GradeItemMI;
  static constexpr auto kTemplate = "obje_grade_up_reward_dialog";
  static const std::vector<GradeItemMI>& Rewards(const ObjeMB& obje) { return obje.gradeUpRewardItemList; }
  static int StepOf(const GradeItemMI& reward) { return reward.grade; }
  static int Reached(const UserObjeInfo& obje) { return obje.grade; }
  static const std::vector<int32_t>& Received(const UserObjeInfo& obje) { return obje.receivedRewardGradeList; }
  static void Draw(const Row& row, int step) { row.SetGradeImage(step); }
  // The same contract as in BuildKind: the obje is the result, and `rewards` has to outlive the
  // request.
  static Observable<UserObjeInfo> Receive(const UserObjeInfo& obje, int step, std::vector<ItemMI>& rewards) {
    return APIConnection::ObjeReceiveGradeUpReward(obje.id, step)
        .Select([&rewards](const ObjeReceiveGradeUpRewardApiResponse& answer) {
          rewards = answer.rewardItemList;
          return answer.userObje;
        });
  }
};

// The dialog itself, shared by both kinds. Init turns the rewards of the master row into a sorted
// list of steps, one row each. OnUpdateItem derives a row's state from `_userObje`, and a receipt
// replaces that obje and redraws the list, so no per-row state has to be kept in step with it.
template <class Kind>
class ObjeUpRewardDialogUIScript : public GenericDialogBase<typename Kind::Request, typename Kind::Response> {
 public:
  static constexpr auto kTemplate = Kind::kTemplate;

  void Init() override {
    _userObje = this->param().userObje;
    _isShowReceiveButton = this->param().isShowReceiveButton;
    const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(_userObje.objeId);
    // Without a master row there are no rewards, hence no steps, and the dialog opens with an
    // empty list.
    if (obje) _rewards = Kind::Rewards(*obje);
    // The close answers with the obje as the last receipt left it.
    this->OnTapOnce(_closeButton, [this] { this->CloseAndAnswer({.userObje = _userObje}); });
    for (const auto& reward : _rewards) {
      // Several rewards can belong to one step, but the step gets a single row: rewards at 4, 2
      // and 2 leave the steps 4 and 2, which the sort turns into 2 and 4.
      if (!Contains(_steps, Kind::StepOf(reward))) _steps.push_back(Kind::StepOf(reward));
    }
    std::ranges::sort(_steps);
    // Set before the first RefreshPanel, so the rows are laid out at the right height from the
    // start.
    _list->widget().Set("cellLength", Kind::Row::FrameHeight(_isShowReceiveButton));
    RefreshPanel();
  }

 private:
  // Runs at opening and again after each receipt. Clearing first makes the list build its rows
  // anew from the current obje.
  void RefreshPanel() {
    _list->Clear();
    if (_steps.empty()) return;
    _list.Show(std::ssize(_steps), [this](typename Kind::Row& row, int index) { OnUpdateItem(index, row); });
  }

  void OnUpdateItem(int index, typename Kind::Row& row) {
    if (index < 0 || index >= std::ssize(_steps)) return;
    const int step = _steps[index];
    std::vector<ItemMI> items;
    for (const auto& reward : _rewards) {
      // Gathers all the rewards of this step. The cast copies just the item part, dropping the
      // grade or build that the row does not need.
      if (Kind::StepOf(reward) == step) items.push_back(static_cast<const ItemMI&>(reward));
    }
    Kind::Draw(row, step);
    row.SetItemList(std::move(items));
    // Binding the action shows the button, so the button's state comes after it.
    row.SetOnClickAction([this, step] { return ReceiveObservable(step); });
    // At build 3 with step 1 received, the steps 1, 3 and 5 come out as received, open and not
    // reached.
    row.SetButtonUI(Kind::Reached(_userObje) >= step, Contains(Kind::Received(_userObje), step), _isShowReceiveButton);
  }

  // Asks the server for the reward, shows what came back and then redraws the rows. The obje must
  // be replaced before the redraw, or the step would still look unreceived.
  Observable<Unit> ReceiveObservable(int step) {
    // Held by this coroutine across the wait, which keeps the vector alive for the reference
    // inside Receive.
    auto rewards = std::make_shared<std::vector<ItemMI>>();
    _userObje = co_await Kind::Receive(_userObje, step, *rewards);
    CommonReceiveDialogRequest receipt;
    for (const ItemMI& item : *rewards) {
      // Items that yield no user item are left out of the receipt.
      if (UserItemPtr userItem = ItemUtil::CreateUserItemInfo(item)) receipt.userItemList.push_back(userItem);
    }
    co_await CommonReceiveDialogFactory::Create(std::move(receipt));
    RefreshPanel();
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  RecyclingList<typename Kind::Row> _list{this, "rewardStepList"};
  std::vector<typename Kind::Reward> _rewards;
  // Distinct and ascending; a row's index in the list is an index into this.
  std::vector<int> _steps;
  // The newest known obje: the request's at first, then the one from each receipt, and in the end
  // the dialog's answer.
  UserObjeInfo _userObje;
  bool _isShowReceiveButton = false;
};

}  // namespace

Observable<ObjeBuildUpRewardDialogResponse> ObjeBuildUpRewardDialogFactory::Create(
    ObjeBuildUpRewardDialogRequest request) {
  // Only the build-up dialog asks for a property group of its own; the grade-up dialog below
  // passes no options.
  return ShowDialog<ObjeUpRewardDialogUIScript<BuildKind>>(
      std::move(request), DialogOptions{.propertyGroupType = PropertyGroupType::PetToken});
}

Observable<ObjeGradeUpRewardDialogResponse> ObjeGradeUpRewardDialogFactory::Create(
    ObjeGradeUpRewardDialogRequest request) {
  return ShowDialog<ObjeUpRewardDialogUIScript<GradeKind>>(std::move(request));
}

}  // namespace velmora

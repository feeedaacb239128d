/*
 * Draws the build-up side of an obje's detail, setting the current build beside the next with its
 * cost, and carries the build through from the click to the camera show in the garden. All methods
 * read the obje from one shared subject: new records go into it by Take, a rebuilt garden object
 * by Replace. A click leads either to ExecuteBuild or to OnCannotBuild, which tells the player
 * what is lacking and can lead on to the gacha or the shop. The subject must take a new record
 * before Refresh or the hooks run, because what they draw comes from it.
 */
#include "features/obje/obje_build_up_panel.h"

#include <algorithm>
#include <functional>

#include "base/format.h"
#include "base/lists.h"
#include "base/observable_ops.h"
#include "features/obje/obje_build_up_reward_dialog.h"
#include "features/obje/skill_detail_dialog.h"
#include "features/shop/open_shop.h"
#include "master/constants/obje.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "rules/condition.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "rules/obje_growth.h"
#include "rules/shop.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/obje.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "services/util/item_icon.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"
#include "ui/widgets/stage_parts.h"

namespace velmora {

using ApplicationContext::UserData;
using namespace ObjeDetailDrawing;

ObjeBuildUpPanel::ObjeBuildUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks)
    : ScriptPart(window),
      _subject(subject),
      _hooks(std::move(hooks)),
      _currentBuildCard(window, "currentBuildCard"),
      _nextBuildCard(window, "nextBuildCard"),
      _currentBuildImage(window, "currentBuildImage"),
      _nextBuildImage(window, "nextBuildImage"),
      _buildArrowPanel(window, "buildArrowPanel"),
      _buildRightPanel(window, "buildRightPanel"),
      _buildCostIcon(window, "buildCostIcon"),
      _buildCostText(window, "buildCostText"),
      _skillDetailButton(window, "skillDetailButton"),
      _skillNameText(window, "skillNameText"),
      _skillDetailGrayOut(window, "skillDetailGrayOut"),
      _buildUpButton(window, "buildUpButton"),
      _buildUpGrayOut(window, "buildUpButtonGrayOut"),
      _buildUpRewardButton(window, "buildUpRewardButton") {}

void ObjeBuildUpPanel::Show() {
  // Depends on whether the obje has build rewards at all, not on whether one can be received now;
  // that second question belongs to the badge. Refresh leaves this button alone, so it is settled
  // here.
  _buildUpRewardButton.SetActive(!_subject.obje().buildUpRewardItemList.empty());
  Refresh();
}

void ObjeBuildUpPanel::SubscribeBadge() {
  // The function captures the subject rather than a copy of the record, so each check sees the
  // record last taken. The subject must therefore outlive this subscription.
  _buildUpRewardButton.SubscribeShowFunc(std::function<bool()>(
      [&subject = _subject] { return ObjeUtil::ExistsReceivableBuildUpRewardItem(subject.userObje()); }));
}

Observable<Unit> ObjeBuildUpPanel::OnClickBuildUp() {
  // Checked at the moment of the click against the current user data, not against what Refresh
  // last drew.
  return ObjeUtil::CanBuildUp(UserData(), _subject.userObje()) ? ExecuteBuild() : OnCannotBuild();
}

Observable<Unit> ObjeBuildUpPanel::OpenRewards() {
  const auto answer =
      co_await ObjeBuildUpRewardDialogFactory::Create({.userObje = _subject.userObje(), .isShowReceiveButton = true});
  // The dialog hands back the record as it stands after any receiving. It has to be taken before
  // the badges are activated, or they would be judged by the old one.
  _subject.Take(answer.userObje);
  _hooks.activateBadges();
  co_return {};
}

Observable<Unit> ObjeBuildUpPanel::OpenSkillDetail() {
  const ObjeMB& obje = _subject.obje();
  // An obje without skills opens nothing, and this also guards the front() below. Only the first
  // skill in the list is ever shown by this panel.
  if (obje.skillList.empty()) co_return {};
  const ObjeSkillMI& skill = obje.skillList.front();
  // Starts at the lowest level for a skill the player does not hold yet; a held record found below
  // replaces it with its own level.
  SkillDetailDialogRequest request{.objeSkillMI = skill, .level = ConstObje::MinSkillLevel()};
  if (const UserObjeSkillInfo* held = FindBy(_subject.skills(), &UserObjeSkillInfo::skillId, skill.skillId)) {
    request.userObjeSkill = *held;
    request.level = held->level;
  }
  co_await SkillDetailDialogFactory::Create(std::move(request));
  co_return {};
}

void ObjeBuildUpPanel::Refresh() {
  const UserObjeInfo& userObje = _subject.userObje();
  const ObjeMB& obje = _subject.obje();
  // Null when there is no further build to pay for; the cards are still drawn in that case, and
  // only the cost part below depends on the row.
  const ObjeBuildUpTableMB* row = ObjeUtil::FindBuildUp(userObje);
  if (!obje.skillList.empty()) {
    const ObjeSkillMI& skill = obje.skillList.front();
    const UserObjeSkillInfo* held = FindBy(_subject.skills(), &UserObjeSkillInfo::skillId, skill.skillId);
    const SkillMB* master = GetMasterOf<SkillMB>().Get(skill.skillId);
    // A skill held at level 3 reads as its name followed by (Lv.3). A missing master record leaves
    // the name empty instead of failing.
    _skillNameText.SetText(Format("{0}(Lv.{1})", master ? master->name() : std::string(),
                                  held ? held->level : ConstObje::MinSkillLevel()));
    _skillDetailGrayOut.SetActive(false);
  } else {
    _skillNameText.SetText("-");
    _skillDetailGrayOut.SetActive(true);
  }
  // Both cards without their grade stars. The next one is the obje as the next build makes it, its figures worked out
  // afresh; past the last build there is no picture for it, so it stops there.
  _currentBuildCard->SetObjeIconImage(userObje);
  _currentBuildCard->ShowObjeGrade(false);
  _nextBuildCard->SetObjeIconImage(ObjeSetMI{.objeId = userObje.objeId,
                                             .level = userObje.level,
                                             .rank = userObje.rank,
                                             .grade = userObje.grade,
                                             .build = std::min(userObje.build + 1, ConstObje::MaxBuild())});
  _nextBuildCard->ShowObjeGrade(false);
  // Beside each card the mark of its build; the next one stops at the last build.
  ShowSprite(_currentBuildImage, "Icon/obje_build_", userObje.build, kBuildSprites);
  // The clamp comes before the step up, so the result stays between 1 and the last build. If the
  // last build were 5, build 4 would give 5, and build 5 would be clamped to 4 and give 5 again.
  ShowSprite(_nextBuildImage, "Icon/obje_build_",
             std::clamp(userObje.build, 0, std::max(ConstObje::MaxBuild() - 1, 0)) + 1, kBuildSprites);
  // Without a row there is no price, so the cost becomes a dash and the method returns before
  // anything below reads through the null pointer.
  if (!row) {
    _buildArrowPanel.SetActive(false);
    _buildRightPanel.SetActive(false);
    _buildCostIcon.SetActive(false);
    _buildCostText.SetText("-");
    _buildUpGrayOut.SetActive(true);
    return;
  }
  // Switched on explicitly because an earlier Refresh without a row may have hidden them.
  _buildArrowPanel.SetActive(true);
  _buildRightPanel.SetActive(true);
  int held = 0;
  if (row->itemType == ItemType::Obje) {
    // An item id below 1 means that the obje is paid for with copies of itself; otherwise the
    // paying obje is looked up among the player's own, and may not be there.
    const UserObjeInfo* record =
        row->itemId < 1 ? &userObje : FindBy(UserData().userObjeList, &UserObjeInfo::objeId, row->itemId);
    // One copy is kept back and does not count as payment: a record with num 3 offers 2, and an
    // obje not owned offers 0.
    held = record ? record->num - 1 : 0;
    // The obje that pays shows whether it is held or not, and never the picture of the obje seen before.
    const int64_t payingObje = row->itemId < 1 ? userObje.objeId : row->itemId;
    _buildCostIcon.SetPicture(Format("IconImage/Obje/{0}/Icon/first", payingObje));
  } else {
    // Every cost that is not an obje is counted as a property, whatever its item type; the type
    // still decides the icon.
    held = ItemUtil::GetPossessionNum(UserData(), ItemType::Property, row->itemId);
    _buildCostIcon.SetPicture(ItemUtil::GetIconImagePath(row->itemType, row->itemId));
  }
  _buildCostIcon.SetActive(true);
  // With 2 to spare and 3 needed this reads 2/3; a row that asks for nothing shows a dash.
  _buildCostText.SetText(row->num < 1 ? std::string("-") : Format("{0}/{1}", held, row->num));
}

Observable<Unit> ObjeBuildUpPanel::ExecuteBuild() {
  // However the request ends, the toasts and the garden's rebuilds come back.
  const Hold toasts = ToastManager::HoldToasts();
  const Hold reloads = GardenManager::HoldReloads();
  const auto response = co_await APIConnection::ObjeBuildUp(_subject.userObje().id, _subject.userObje().build,
                                                            _hooks.refreshAllOnError());
  // Comes before the animation, which rebuilds the garden object from this record. The panel
  // itself is redrawn only after the show, so going from build 2 to 3 the cards change once the
  // window is back.
  _subject.Take(response.userObje);
  co_await PlayBuildUpAnimation();
  _hooks.redrawLevel();
  _hooks.redrawStatus();
  Refresh();
  _hooks.activateBadges();
  co_return {};
}

Observable<Unit> ObjeBuildUpPanel::PlayBuildUpAnimation() {
  // All camera points are worked out now, from the object as it stands, because the property may
  // be replaced halfway through the show.
  const Vec3 position = _subject.property().object().Position();
  const Vec3 first = position + CameraController::objeGradeUpFirstFocusPosition();
  const Vec3 second = position + CameraController::objeGradeUpSecondFocusPosition();
  const Vec3 home = position + CameraController::objeFocusPosition();
  // Holds the window too until the show ends; let go after the belt is gone.
  const Hold hidden = _hooks.hideWindow();
  const auto belt = UIManager::CreateContent<PlayAnimationBlackBelt>();
  // Locals are destroyed in reverse order, so this hold, declared after the window's, removes the
  // belt first, also when the coroutine ends early.
  const Hold shown([belt] { belt->widget().Destroy(); });
  // Not awaited, so the belt comes in while the camera already moves; the subscription is tied to
  // the window's bindings.
  belt->ShowBlackBeltObservable(true).Subscribe().AddTo(_hooks.bindings());
  co_await CameraController::PlayAnimationObservable(1.5f, first, false, Ease::InOutQuad);
  EffectUtil::PlayBuildUpEffect(_subject.property().object().Parent());
  co_await CameraController::PlayAnimationObservable(1.5f, second, false, Ease::InOutQuad);
  co_await Delay(1.5);
  // One that stands on no site is rebuilt on the temporary base, which drops the object shown before.
  if (const auto replaced = co_await GardenManager::ReplaceGardenObjePropertyObservable(
          _subject.property(), _subject.userObje(), _subject.skills(), _subject.area())) {
    // Later reads of the property must reach the new object. When nothing came back, the subject
    // keeps the one it has.
    _subject.Replace(replaced);
  }
  co_await Delay(1);
  co_await CameraController::PlayAnimationObservable(2, first, false, Ease::OutExpo);
  co_await Delay(2);
  // The belt leaves while the camera returns to its usual focus, and the show ends only when both
  // are done.
  co_await WhenAll(belt->ShowBlackBeltObservable(false),
                   CameraController::PlayAnimationObservable(1.5f, home, false, Ease::InOutQuad));
  co_return {};
}

Observable<Unit> ObjeBuildUpPanel::OnCannotBuild() {
  const ObjeBuildUpTableMB* row = ObjeUtil::FindBuildUp(_subject.userObje());
  // With no row there is nothing to be short of, so the click passes without a dialog.
  if (!row) co_return {};
  if (row->itemType == ItemType::Obje) {
    // Until the task that opens the gacha is completed, the player gets only a notice, since there
    // is no tab to send them to yet.
    if (!TaskUtil::IsCompletedAnywhere(UserData().userTaskList, ConstGacha::ObjeGachaOpenTaskId())) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text("[BUILD_FAILURE_REASON_2]"));
      co_return {};
    }
    // Tab 2 needs both the VIP condition and an obje of the Light category; everything else goes
    // to tab 1.
    const bool isVip =
        ConditionUtil::ValidateUserCondition(CurrentPlayer(), ConstGacha::ActiveVipGachaTabConditionId()) &&
        _subject.obje().category == ObjeCategoryType::Light;
    if ((co_await CommonDialogFactory::CreateConfirm(Text("[BUILD_FAILURE_REASON_1]"))).IsYes())
      GardenManager::ActivateFooterTab(FooterTabType::Gacha, isVip ? 2 : 1, 0);
    co_return {};
  }
  // The same pattern for properties: a plain notice while the shop is closed, a question once it
  // is open.
  if (!ShopUtil::IsOpened(UserData())) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text("[BUILD_FAILURE_REASON_4]"));
    co_return {};
  }
  if (!(co_await CommonDialogFactory::CreateConfirm(Text("[BUILD_FAILURE_REASON_3]"))).IsYes()) co_return {};
  co_await ShopUtil::OpenShopDialogObservable(static_cast<PropertyType>(row->itemId), ShopTabType::Expensive);
  // The player may have bought the missing property, so the held count and the badges are brought
  // up to date after the shop closes; the build itself needs another click.
  Refresh();
  _hooks.activateBadges();
  co_return {};
}

}  // namespace velmora

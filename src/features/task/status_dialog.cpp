/*
 * Fills a two-tab dialog with seven figures for the player's current garden and for the one shared
 * with a partner. Init starts BindTabs, which computes the own figures at once, waits for the
 * partner's data, and only then binds the tabs. Each tab change rewrites the same labels through
 * Show, and a garden without figures appears as dashes.
 */
#include "features/task/status_dialog.h"

#include <array>

#include "master/constants/user.h"
#include "rules/garden_progress.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/user_gardens.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

constexpr int kSharedTab = 1;

// Points, size, freshness, harvest, luck, knowledge and the task bonus, as the template lists them.
using Status = std::array<int64_t, 7>;

// Needs userDetail to be present: value() throws on an empty optional.
int64_t KnowledgeOf(const UserDataInfo& user) {
  const UserDetailInfo& detail = user.userDetail.value();
  return detail.knowledgeAnimal + detail.knowledgeCrop + detail.knowledgeMaterial + detail.knowledgeAvatarEquipment;
}

Status StatusOf(const UserGardenInfo& garden, int64_t knowledge) {
  // Completed tasks are counted from the player's own task list for both gardens, matched by
  // garden id.
  const auto tasks = std::ranges::count_if(ApplicationContext::UserData().userTaskList, [&](const UserTaskInfo& task) {
    return task.userGardenId == garden.id && TaskUtil::IsCompleted(task);
  });
  const NatureSetMI& nature = garden.natureSet;
  // The order must match that of the valueText labels, since Show pairs them by index.
  return {garden.gp,
          nature.big,
          nature.fresh,
          nature.harvest,
          nature.luck,
          knowledge,
          tasks * ConstUser::TaskProgressMultiplicationValue()};
}

Observable<std::optional<Status>> SharedStatus() {
  const auto garden = UserGardens::WithId(ApplicationContext::currentUserGardenId());
  // A shareUserId of 0 means there is no partner, so the shared tab gets no figures.
  if (!garden || garden->shareUserId == 0) co_return {};
  // Dropped first so that the fetch below cannot answer with the copy cached earlier.
  ApplicationContext::ClearUserDataInfoFromCache(garden->shareUserId);
  const auto partner =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, garden->shareUserId);
  if (!partner) co_return {};
  // Each half is rounded down by itself: 101 and 51 give 50 + 25 = 75, not 76.
  co_return StatusOf(*garden, KnowledgeOf(ApplicationContext::UserData()) / 2 + KnowledgeOf(*partner) / 2);
}

class StatusDialogUIScript : public GenericDialogBase<StatusDialogRequest, StatusDialogResponse> {
 public:
  static constexpr auto kTemplate = "status_dialog";

  void Init() override {
    CloseOnTap(_okButton);
    BindTabs().Subscribe().AddTo(bindings());
  }

 private:
  Observable<Unit> BindTabs() {
    std::optional<Status> own;
    if (const auto garden = UserGardens::WithId(ApplicationContext::userGardenId())) {
      own = StatusOf(*garden, KnowledgeOf(ApplicationContext::UserData()));
    }
    const std::optional<Status> shared = co_await SharedStatus();
    // own and shared are captured by value because the handler is still called after this
    // coroutine has finished and its locals are gone.
    OnTab(_tabs, [this, own, shared](int tab) {
      _gpTitleText.SetText(Text(tab == kSharedTab ? "[HGP]" : "[GP]"));
      Show(tab == kSharedTab ? shared : own);
    });
    // Once both tabs are filled and bound, so that the first one shown is written from its own values.
    _tabs[param().isShowHGP ? kSharedTab : 0].SetOn(true);
    co_return {};
  }

  void Show(const std::optional<Status>& status) {
    for (size_t row = 0; row < _valueTexts.size(); ++row) {
      // at() throws past the seventh figure, so the template may hold at most seven of these
      // labels.
      _valueTexts[row].SetText(status ? ToString(status->at(row), "#,0") : " - ");
    }
  }

  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  std::vector<Label> _valueTexts = All<Label>(this, "valueText");
  Label _gpTitleText{this, "gpTitleText"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<StatusDialogResponse> StatusDialogFactory::Create(StatusDialogRequest request) {
  return ShowDialog<StatusDialogUIScript>(std::move(request));
}

}  // namespace velmora

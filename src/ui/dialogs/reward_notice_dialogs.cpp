/*
 * Builds reward lists that also name their source, and queues some of them as notices. The couple
 * and private question dialogs add widgets to the shared receive dialog and go through
 * ShowReceipt, which fixes their type and texts. The offer wall and collaboration rewards use the
 * plain receive dialog and differ in priority and key. Each Push shares its key with the matching
 * IsStacked.
 */
#include "ui/dialogs/reward_notice_dialogs.h"

#include "master/enums/display_extends.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "ui/dialogs/common_receive_dialog_base.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

constexpr auto kOfferWallKey = "OfferWallRewardDialogUIScript";
constexpr auto kLuskenCollaborationKey = "LuskenCollaborationRewardDialogUIScript";

class CoupleRewardDialogUIScript : public CommonReceiveDialogUIScriptBase<CoupleRewardDialogRequest> {
 public:
  static constexpr auto kTemplate = "couple_reward_dialog";

  void Init() override {
    CommonReceiveDialogUIScriptBase::Init();
    const PropertyType emblem = PropertyTypeExtends::Emblem(param().emblemLevel);
    // The icon needs both a master row for the level and a property that is not the default value.
    // If either is missing it is hidden, and the reward list is shown all the same.
    const bool isKnown = GetMasterOf<EmblemMB>().Find(&EmblemMB::level, param().emblemLevel) != nullptr;
    const bool isShown = isKnown && emblem != PropertyType{};
    _emblemIcon->widget().SetActive(isShown);
    if (isShown) _emblemIcon->SetIconImage(IconItemType::Property, static_cast<int64_t>(emblem));
  }

 private:
  Child<IconItem> _emblemIcon{this, "emblemIcon"};
};

class PrivateQuestionReceiveDialogUIScript
    : public CommonReceiveDialogUIScriptBase<PrivateQuestionReceiveDialogRequest> {
 public:
  static constexpr auto kTemplate = "private_question_receive_dialog";

  void Init() override {
    CommonReceiveDialogUIScriptBase::Init();
    _thumbnail->SetThumbnail(param().shareUserId);
    _thumbnail->SetFrameImage(param().shareUserId);
    // The text is visible only when the question had not been opened before.
    _openedText.SetActive(!param().isOpened);
  }

 private:
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Widget _openedText{this, "openedText"};
};

// Overwrites the type, title and content of the request, so whatever the caller put there is lost.
// The Information type makes it a receipt, not a confirmation.
template <class View>
Observable<CommonDialogResponse> ShowReceipt(typename View::Request request, std::string title, std::string content) {
  request.type = CommonDialogInfo::DialogType::Information;
  request.title = std::move(title);
  request.content = std::move(content);
  // The request is passed as a copy, since the options beside it read from it too and the order in
  // which arguments are evaluated is not fixed.
  return ShowDialog<View>(request, {.displayingOnDialog = request.displayingOnDialog});
}

// The user id is part of the key, so rewards shared with users 12 and 34 are separate notices.
std::string CoupleRewardKey(int64_t shareUserId) { return NoticeKey("CoupleRewardDialogUIScript", shareUserId); }

}  // namespace

Observable<CommonDialogResponse> CoupleRewardDialogFactory::Create(CoupleRewardDialogRequest request) {
  // The content carries a colour, so it has to be shown as markup. That is why the user name,
  // which is free text, is escaped before it goes in: a tag inside a name must not act as one.
  request.isRichText = true;
  const std::string content = Text("[COUPLE_REWARD_CONTENT]", TextColorTypeExtends::Color(TextColorType::Cyan),
                                   EscapeRichText(request.shareUserName));
  // The content is already a finished string here, so moving the request, and the name with it,
  // does no harm.
  return ShowReceipt<CoupleRewardDialogUIScript>(std::move(request), Text("[COUPLE_REWARD]"), content);
}

Observable<CommonDialogResponse> CoupleRewardDialogFactory::Push(CoupleRewardDialogRequest request,
                                                                 int64_t shareUserId) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::CoupleReward,
                                      CoupleRewardKey(shareUserId));
}

bool CoupleRewardDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(CoupleRewardKey(shareUserId));
}

Observable<CommonDialogResponse> PrivateQuestionReceiveDialogFactory::Create(
    PrivateQuestionReceiveDialogRequest request) {
  return ShowReceipt<PrivateQuestionReceiveDialogUIScript>(std::move(request), Text("[REWARD]"),
                                                           Text("[REWARD_RECEIVED_CONTENT]"));
}

Observable<CommonReceiveDialogResponse> OfferWallRewardDialogFactory::Create(OfferWallRewardDialogRequest request) {
  // Set whatever the caller asked for. Type and texts are left alone, so empty texts are filled in
  // later by the receive dialog.
  request.displayingOnDialog = true;
  return CommonReceiveDialogFactory::Create(std::move(request));
}

Observable<CommonReceiveDialogResponse> OfferWallRewardDialogFactory::Push(OfferWallRewardDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::OfferWallReward, kOfferWallKey);
}

bool OfferWallRewardDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kOfferWallKey); }

Observable<CommonReceiveDialogResponse> LuskenCollaborationRewardDialogFactory::Push(
    LuskenCollaborationRewardDialogRequest request) {
  // Create is the offer wall's, brought in by the using-declaration in the header, so
  // displayingOnDialog is forced on here as well.
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::LuskenCollaborationReward,
                                      kLuskenCollaborationKey);
}

bool LuskenCollaborationRewardDialogFactory::IsStacked() {
  return StackableDialogManager::IsStacked(kLuskenCollaborationKey);
}

}  // namespace velmora

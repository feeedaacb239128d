/*
 * Tells the player what an emblem level brings, with the emblem's picture and a line giving its
 * name and the count and name of the reward item. Everything is set once in Init() from the level
 * in the request, and closing is the only action.
 */
#include "features/profile/emblem_reward_dialog.h"

#include "features/pair/pairing_dialog_parts.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "platform/graphics/pictures.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class EmblemRewardDialogUIScript : public GenericDialogBase<EmblemRewardDialogRequest, EmblemRewardDialogResponse> {
 public:
  static constexpr auto kTemplate = "emblem_reward_dialog";

  void Init() override {
    CloseOnTap(_closeButton);
    // The result is null for a level without a row. That case is expected: it hides the image and
    // selects the default text below.
    const EmblemMB* emblem = GetMasterOf<EmblemMB>().Find(&EmblemMB::level, param().emblemLevel);
    const std::string picture = EmblemPicture::AddressOf(param().emblemLevel);
    // An address that is empty or leads to no picture is not applied, so the image keeps what it
    // already had.
    if (!picture.empty() && Pictures::Exists(picture)) SetEmblemImage(picture);
    // Visibility depends on the master row alone, not on whether a picture was set above.
    _emblemImage.SetActive(emblem != nullptr);
    _rewardText.SetText(emblem ? Text("[EMBLEM_REWARD_CONTENT]", emblem->name(), emblem->num,
                                      TextUtil::GetItemName(emblem->itemType, emblem->itemId))
                               : Text("[DEFAULT_EMBLEM_REWARD_CONTENT]"));
  }

  void SetEmblemImage(std::string_view address) const { _emblemImage.SetPicture(address); }

 private:
  Image _emblemImage{this, "emblemImage"};
  Label _rewardText{this, "rewardText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<EmblemRewardDialogResponse> EmblemRewardDialogFactory::Create(EmblemRewardDialogRequest request) {
  return ShowDialog<EmblemRewardDialogUIScript>(std::move(request));
}

}  // namespace velmora

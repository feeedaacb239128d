/*
 * Shows a candidate's full profile by handing the request's user data to a profile card in its
 * detail mode, with a button that closes the dialog.
 */
#include "features/profile/profile_detail_dialog.h"

#include "features/profile/profile_card.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class ProfileDetailDialogUIScript : public GenericDialogBase<ProfileDetailDialogRequest, ProfileDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "profile_detail_dialog";

  void Init() override {
    // The card fills name and text from this record, without fetching the user.
    _card->InitDetail(param().userDataProfile);
    CloseOnTap(_closeButton);
  }

 private:
  Child<ProfileCard> _card{this, "profileCard"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<ProfileDetailDialogResponse> ProfileDetailDialogFactory::Create(ProfileDetailDialogRequest request) {
  return ShowDialog<ProfileDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora

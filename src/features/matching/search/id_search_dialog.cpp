/*
 * Wraps an IdSearchScrollItem in a dialog of its own. The form gets a callback in Init with which
 * it can close the dialog itself, besides the close button, and the response passed on is a
 * default one.
 */
#include "features/matching/search/id_search_dialog.h"

#include "features/matching/search/id_search_scroll_item.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class IdSearchDialogUIScript : public GenericDialogBase<IdSearchDialogRequest, IdSearchDialogResponse> {
 public:
  static constexpr auto kTemplate = "id_search_dialog";

  void Init() override {
    CloseOnTap(_closeButton);
    _form->Init([this] { CloseAndAnswer(); });
  }

 private:
  Button _closeButton{this, "closeButton"};
  Child<IdSearchScrollItem> _form{this, "form"};
};

}  // namespace

Observable<IdSearchDialogResponse> IdSearchDialogFactory::Create(IdSearchDialogRequest request) {
  return ShowDialog<IdSearchDialogUIScript>(std::move(request));
}

}  // namespace velmora

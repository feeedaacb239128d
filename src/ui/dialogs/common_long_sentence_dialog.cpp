/*
 * Shows a title and a long text, plain or as markup, and answers only with a Unit.
 */
#include "ui/dialogs/common_long_sentence_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {
namespace {

class CommonLongSentenceDialogUIScript : public GenericDialogBase<CommonLongSentenceDialogRequest> {
 public:
  static constexpr auto kTemplate = "common_long_sentence_dialog";

  void Init() override {
    // An empty title leaves the label as the template has it.
    if (!param().title.empty()) _titleText.SetText(param().title);
    // The content is set even when it is empty, and is read as markup only if the caller says so.
    if (param().isRichText) {
      _contentText.SetRichText(param().content);
    } else {
      _contentText.SetText(param().content);
    }
    CloseOnTap(_closeButton);
  }

 private:
  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<Unit> CommonLongSentenceDialogFactory::Create(CommonLongSentenceDialogRequest request) {
  return ShowDialog<CommonLongSentenceDialogUIScript>(std::move(request));
}

}  // namespace velmora

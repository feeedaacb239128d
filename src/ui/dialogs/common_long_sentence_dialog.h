// A long text to scroll through.
#pragma once

#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

struct CommonLongSentenceDialogRequest : GenericDialogParamBase {
  std::string title;
  std::string content;
  // The content is markup of our own making.
  bool isRichText = false;
};

namespace CommonLongSentenceDialogFactory {
Observable<Unit> Create(CommonLongSentenceDialogRequest request);
}

}  // namespace velmora

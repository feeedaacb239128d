// An emblem with a lasting glitter, on the centre of its parent.
#pragma once

#include "ui/framework/ui_script.h"

namespace velmora {

class EmblemFx : public UIScript {
 public:
  static constexpr auto kTemplate = "emblem_fx";

  void SetImage(std::string_view address) { Image(widget()).SetPicture(address); }
  void SetImageSize(float width, float height) { widget().SetSize({width, height}); }
};

}  // namespace velmora

// Gives a picture with lettering in it the address of the in-app language.
#pragma once

#include "platform/ui/controls.h"

namespace velmora {

// On a `Picture` with a `key`, an address that holds the language folder: `Child<ImageConverter> _logo{this, "logo"};`
// A picture that exists in no language is left as it is, and its key is logged as not found.
class ImageConverter : public WidgetScript {
 private:
  void Awake() override;
};

}  // namespace velmora

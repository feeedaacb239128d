// The base of list rows: a name, a count and a description, each where the template has it.
#pragma once

#include "base/format.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class GenericItemUIScript : public UIScript {
 public:
  void SetName(std::string_view name) { _itemName.SetText(name); }
  void SetDescription(std::string_view description) { _itemDescription.SetText(description); }
  void SetNumText(std::string_view text) { _itemNum.SetText(text); }
  void SetNum(int num) { SetNumText(Format("x{0}", num)); }

 protected:
  Label _itemName{this, "itemName", Presence::Optional};
  Label _itemNum{this, "itemNum", Presence::Optional};
  Label _itemDescription{this, "itemDescription", Presence::Optional};
};

}  // namespace velmora

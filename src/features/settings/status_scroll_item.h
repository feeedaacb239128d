// The sheet of the player's balances and figures, each currency a button that opens its description.
#pragma once

#include <vector>

#include "records/user/item.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class StatusScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "status_scroll_item";

  // A figure drawn from a property's count; with a button, a tap describes the property.
  struct PropertyFigure {
    std::string_view text;
    PropertyType type;
    std::string_view button;
  };

  // Draws every figure from the user data and binds the buttons.
  void SetItem();

  static std::string GetFormatString(int64_t value);
  int GetUserPropertyNum(PropertyType propertyType) const;

 private:
  void SetItemText();
  void DrawProperty(const PropertyFigure& figure);
  void SetGachaTicketNum();
  void SetHeartTextAndImage();
  void SetEmblemText();
  void SetOnClickAction();

  Label Figure(std::string_view name) const { return Label(this, name); }

  std::vector<UserPropertyInfo> _userPropertyList;
};

}  // namespace velmora

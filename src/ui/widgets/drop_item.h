// One kind of drop and how many of it are at hand.
#pragma once

#include "master/enums/item_extends.h"
#include "ui/cells/icon_item.h"

namespace velmora {

class DropItem : public MediumLongIconItem {
 public:
  void SetPropertyType(PropertyType propertyType) {
    _propertyType = propertyType;
    SetIconImage(IconItemType::Property, static_cast<int64_t>(propertyType));
  }
  PropertyType propertyType() const { return _propertyType; }
  DropColorType color() const { return PropertyTypeExtends::DropColor(_propertyType); }

 private:
  PropertyType _propertyType{};
};

}  // namespace velmora

// The card of a formation slot or of a rival's obje, with the small card of its secret obje in the corner.
#pragma once

#include "features/obje/cells/obje_icon_item.h"

namespace velmora {

class BattleObjeIconItem : public ObjeIconItem {
 public:
  static constexpr auto kTemplate = "battle_obje_icon_item";

  ObjeIconItem& subObjeIconItem() const { return *_subObjeIconItem; }
  void ShowSubObjeIconItem(bool isShow) { _subObjeIconItem->widget().SetActive(isShow); }
  // A rival's obje, with the first of the rival's secrets that belongs to it in the corner.
  void ShowEnemy(const ObjeSetMI& objeSet, const std::vector<ObjeSetMI>& enemySecretObjeSetList);

 private:
  Child<ObjeIconItem> _subObjeIconItem{this, "subObjeIconItem"};
};

}  // namespace velmora

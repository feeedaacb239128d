/*
 * Fills a rival's card and decides whether the small corner card is shown, which also sets the
 * color of the power text.
 */
#include "features/battle/cells/battle_obje_icon_item.h"

#include "master/master_record.h"

namespace velmora {

void BattleObjeIconItem::ShowEnemy(const ObjeSetMI& objeSet, const std::vector<ObjeSetMI>& enemySecretObjeSetList) {
  SetObjeIconImage(objeSet);
  SetGrayOutImage(false);
  SetClickableGrayOutPanel(false);
  // Matches a secret through its master row's baseObjeId, not its own id. The first match wins,
  // and candidates without a row are passed over.
  const auto secret = std::ranges::find_if(enemySecretObjeSetList, [&](const ObjeSetMI& candidate) {
    const ObjeMB* row = GetMasterOf<ObjeMB>().Get(candidate.objeId);
    return row && row->baseObjeId == objeSet.objeId;
  });
  const bool hasSecret = secret != enemySecretObjeSetList.end();
  ShowSubObjeIconItem(hasSecret);
  if (hasSecret) {
    _subObjeIconItem->SetObjeIconImage(*secret);
    _subObjeIconItem->SetGrayOutImage(false);
    _subObjeIconItem->SetClickableGrayOutPanel(false);
    _subObjeIconItem->ShowObjeInfo(false);
  }
  SetObjePowerTextColor(hasSecret ? TextColorType::Magenta : TextColorType::Gray);
}

}  // namespace velmora

/*
 * Shows what the next rank costs and buys it. Refresh rebuilds the tab from the subject's record
 * and its rank-up row; RankUp sends the request, puts the returned record into the subject and
 * then redraws, in that order, because Refresh reads the subject again. The hooks carry the change
 * to the rest of the window.
 */
#include "features/obje/obje_rank_up_panel.h"

#include "features/feature_hooks.h"
#include "master/constants/obje.h"
#include "master/master_record.h"
#include "master/tables/material.h"
#include "rules/item.h"
#include "rules/obje_growth.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/obje.h"
#include "server/context/application_context.h"
#include "ui/cells/icon_item.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

using ApplicationContext::UserData;
using namespace ObjeDetailDrawing;

ObjeRankUpPanel::ObjeRankUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks)
    : ScriptPart(window),
      _subject(subject),
      _hooks(std::move(hooks)),
      _materialPanel(window, "materialPanel"),
      _rankUpCostText(window, "rankUpCostText"),
      _rankUpButton(window, "rankUpButton"),
      _rankUpGrayOut(window, "rankUpButtonGrayOut"),
      _rankMaxText(window, "rankMaxText"),
      _currentRankImage(window, "currentRankImage"),
      _nextRankImage(window, "nextRankImage"),
      _rankArrowPanel(window, "rankArrowPanel") {}

// The request carries the rank held before the purchase along with the obje's id. The effect
// starts before the reply is awaited, while the status, the tab and the badges wait for the new
// record.
Observable<Unit> ObjeRankUpPanel::RankUp() {
  EffectUtil::PlayRankUpEffect(_subject.property().object().Parent());
  const auto response =
      co_await APIConnection::ObjeRankUp(_subject.userObje().id, _subject.userObje().rank, _hooks.refreshAllOnError());
  _subject.Take(response.userObje);
  _hooks.redrawStatus();
  Refresh();
  _hooks.activateBadges();
  co_return {};
}

// Can be called repeatedly: the old material icons are destroyed before new ones are made. Without
// a row for a further rank the panel stays empty and the cost reads " - ".
void ObjeRankUpPanel::Refresh() {
  const UserObjeInfo& userObje = _subject.userObje();
  const ObjeRankUpItemMB* row = ObjeUtil::FindRankUp(userObje);
  _materialPanel.DestroyChildren();
  if (row) {
    for (const ObjeRankUpItemMaterialMI& material : row->materialList) {
      const auto icon = UIManager::CreateContent<MediumLongIconItem>(_materialPanel);
      icon->widget().Set("size", 170);
      icon->SetIconImage(ItemType::Material, material.materialId);
      const int held = ItemUtil::GetPossessionNum(UserData(), ItemType::Material, material.materialId);
      // Holding exactly the required number is enough: 5 of 5 stays lit, 4 of 5 is greyed.
      icon->ShowGrayOutPanel(held < material.num);
      icon->SetNum(held);
      icon->SetRequireNum(material.num);
      const MaterialMB* master = GetMasterOf<MaterialMB>().Get(material.materialId);
      icon->SetRarity(master ? master->rarity : RarityType::None);
      icon->ShowPlusImage(true);
      // The id is copied into the action, since `material` is gone by the time of the tap.
      icon->SetOnClickAction([id = material.materialId] { return FeatureHooks().obtainMaterial(id); });
    }
  }
  _rankMaxText.SetActive(userObje.rank == ConstObje::MaxRank());
  _rankUpCostText.SetText(row ? std::to_string(row->cost) : std::string(" - "));
  _rankUpGrayOut.SetActive(!ObjeUtil::CanRankUp(UserData(), userObje));
  ShowSprite(_currentRankImage, "Icon/obje_rank_", userObje.rank, kRankSprites);
  // The arrow and the next picture need both a further rank and a picture for it. Testing against
  // kRankSprites keeps rank + 1 within the pictures; otherwise ShowSprite could show the present
  // rank's picture as the next.
  const bool hasNext = userObje.rank < kRankSprites && userObje.rank < ConstObje::MaxRank();
  _nextRankImage.SetActive(hasNext);
  _rankArrowPanel.SetActive(hasNext);
  if (hasNext) ShowSprite(_nextRankImage, "Icon/obje_rank_", userObje.rank + 1, kRankSprites);
}

}  // namespace velmora

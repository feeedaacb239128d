// The level tab of the obje detail window: the drops that the obje's levels are bought with, where to grow more, and
// buying one level or as many as the drops held reach.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/obje/obje_detail_subject.h"
#include "master/item.h"
#include "ui/framework/script_part.h"

namespace velmora {

class GardenFarmProperty;
class MediumLongIconItem;
struct UserFarmInfo;

class ObjeLevelUpPanel : public ScriptPart {
 public:
  // `leaveToFarm` closes the window to show the plot where the drop grows.
  using LeaveToFarm = std::function<Observable<Unit>(std::shared_ptr<GardenFarmProperty>, PropertyType)>;
  ObjeLevelUpPanel(const WidgetScript* window, ObjeDetailSubject& subject, ObjeDetailHooks hooks,
                   LeaveToFarm leaveToFarm);

  const Button& levelUpButton() const { return _levelUpButton; }
  const Button& levelUpAllButton() const { return _levelUpAllButton; }

  void Show();
  void Refresh();
  Observable<Unit> OnClickLevelUp(bool isAll);

 private:
  void SetDropList();
  void SetLevelStatus() const;
  Observable<Unit> OnClickDrop(UserFarmInfo farm, PropertyType drop);
  std::vector<ItemMI> GetDropForLevelUp(bool isAll) const;
  Observable<Unit> LevelUp(std::vector<ItemMI> items);

  ObjeDetailSubject& _subject;
  ObjeDetailHooks _hooks;
  LeaveToFarm _leaveToFarm;
  std::vector<std::pair<PropertyType, std::shared_ptr<MediumLongIconItem>>> _dropItemList;
  std::string _userLevelLimitText;
  std::string _buildLevelLimitText;

  Widget _dropPanel;
  Button _levelUpButton;
  Widget _levelUpGrayOut;
  Button _levelUpAllButton;
  Widget _levelUpAllGrayOut;
  Image _levelUpCostImage;
  Label _levelUpCostText;
  Image _levelCategoryImage;
  Label _nextLevelText;
  Label _cautionText;
};

}  // namespace velmora

#include "features/animal/animal_discovery_dialog.h"

#include "master/master_record.h"
#include "master/tables/animal.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class AnimalDiscoveryDialogUIScript
    : public GenericDialogBase<AnimalDiscoveryDialogRequest, AnimalDiscoveryDialogResponse> {
 public:
  static constexpr auto kTemplate = "animal_discovery_dialog";

  void Init() override {
    CloseOnTap(_okButton);
    _commentText.SetText(
        Text(param().userAnimalList.empty() ? "[ANIMAL_DISCOVERY_CONTENT_2]" : "[ANIMAL_DISCOVERY_CONTENT_1]"));

    std::vector<const AnimalMB*> animals;
    for (const UserAnimalInfo& found : param().userAnimalList) {
      if (const AnimalMB* animal = GetMasterOf<AnimalMB>().Get(found.animalId)) animals.push_back(animal);
    }
    widget().Set("animalCount", static_cast<int>(animals.size()));
    _list.Show(std::move(animals), [](ScrollItem& cell, const AnimalMB* animal) {
      cell.iconItem().SetIconImage(IconItemType::Animal, animal->id);
      cell.iconItem().SetRarity(animal->rarity);
      cell.SetName(animal->name());
    });
  }

 private:
  Label _commentText{this, "commentText"};
  RecyclingList<ScrollItem> _list{this, "list"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<AnimalDiscoveryDialogResponse> AnimalDiscoveryDialogFactory::Create(AnimalDiscoveryDialogRequest request) {
  return ShowDialog<AnimalDiscoveryDialogUIScript>(std::move(request));
}

}  // namespace velmora

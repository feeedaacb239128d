// The obje that the detail window strengthens: its record and skills as the player holds them now, the site it stands
// on, and what its panels share to draw its figures.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/hold.h"
#include "base/lifetime.h"
#include "features/obje/obje_detail_window.h"
#include "master/tables/obje.h"
#include "platform/ui/controls.h"
#include "records/user/garden.h"
#include "records/user/item.h"
#include "server/api/api_error.h"

namespace velmora {

class ObjeDetailSubject {
 public:
  void Open(const ObjeDetailUIRequest& request);

  const ObjeMB& obje() const { return *_obje; }
  const UserObjeInfo& userObje() const { return _userObje; }
  const std::vector<UserObjeSkillInfo>& skills() const { return _userObjeSkillList; }
  const std::optional<UserAreaInfo>& area() const { return _userArea; }
  // The size S drop of the obje's colour, which its levels are bought with.
  PropertyType dropProperty() const { return _dropProperty; }
  GardenObjeProperty& property() const { return *_property; }

  // Takes the record that an answer gave, with the skills of it that the user data holds.
  void Take(const UserObjeInfo& userObje);
  // Takes the record again from the user data; false when the player no longer holds it.
  bool Reload();
  // Gives the record back to the object in the garden, as the window leaves.
  void Store() const;
  // After a build-up has rebuilt the object in the garden.
  void Replace(std::shared_ptr<GardenObjeProperty> property);

 private:
  std::optional<UserAreaInfo> AreaHolding() const;

  std::shared_ptr<GardenObjeProperty> _property;
  std::function<void(std::shared_ptr<GardenObjeProperty>)> _replacePropertyAction;
  const ObjeMB* _obje = nullptr;
  UserObjeInfo _userObje;
  std::vector<UserObjeSkillInfo> _userObjeSkillList;
  std::optional<UserAreaInfo> _userArea;
  PropertyType _dropProperty{};
};

// What a panel asks of the window after it has changed the obje.
struct ObjeDetailHooks {
  std::function<void()> redrawStatus;
  std::function<void()> redrawLevel;
  std::function<void()> activateBadges;
  // Redraws the whole window when a request fails.
  std::function<ApiErrorAction()> refreshAllOnError;
  // Hides the window while the camera shows the obje, until the hold is let go.
  std::function<Hold()> hideWindow;
  // The window's bindings, which end when it answers.
  std::function<Lifetime&()> bindings;
};

namespace ObjeDetailDrawing {

inline constexpr int kRankSprites = 5;
inline constexpr int kBuildSprites = 7;

// The picture of `family` for `value`, the last of its `count` pictures above; hidden below 1.
void ShowSprite(const Image& image, std::string_view family, int value, int count);
void ShowStars(std::span<const Image> stars, int lit);
int Held(PropertyType property);

}  // namespace ObjeDetailDrawing

}  // namespace velmora

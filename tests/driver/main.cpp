// velmora-driven: the whole app, offscreen, obeying one JSON command per line of its standard input.

#include <iostream>

#include "base/json.h"
#include "platform/app.h"
#include "platform/device/settings_store.h"
#include "scene/garden_player_input.h"
#include "server/context/application_context.h"
#include "shell/app/app.h"
#include "tests/driver/driver.h"

int main(int argc, char** argv) {
  using namespace velmora;
  Platform::SetOptions({argv + 1, argv + argc});
  Platform::Start(Platform::Display::Offscreen);
  // Kept where the journey that plays it looks for it when it fails (tests/journeys/player.h).
  Driver driver(Platform::ProfileFolder() + "/driven.log");
  driver.Teach("userData", [](const JsonValue&) { return ToJson(ApplicationContext::UserData()); });
  driver.Teach("gardens", [](const JsonValue&) {
    return ToJson(JsonValue::Object(
        {{"own", ApplicationContext::userGardenId()}, {"shown", ApplicationContext::currentUserGardenId()}}));
  });
  // A stroke that begins on a plot with a crop tends it rather than moving the garden: the plots a tap there picks, as
  // the garden picks them, for a journey that must drag the garden without harvesting.
  driver.Teach("plotsAt", [](const JsonValue& arguments) {
    const Vec2 point{static_cast<float>(arguments["x"].AsDouble()), static_cast<float>(arguments["y"].AsDouble())};
    return ToJson(static_cast<int64_t>(GardenPlayerInput::GetTappedFarmList(point).size()));
  });
  // What a journey would otherwise lose to the kill that follows: the settings reach the disk a moment after a change.
  driver.Teach("save", [](const JsonValue&) {
    Device::Settings().Save();
    return std::string("null");
  });
  StartApp();

  for (std::string line; std::getline(std::cin, line);) {
    std::cout << driver.Obey(TryFromJson<JsonValue>(line).value_or(JsonValue())) << std::endl;
  }
  Platform::Raise(Platform::DeviceEvent::Quitting);
  Platform::Stop();
  return 0;
}

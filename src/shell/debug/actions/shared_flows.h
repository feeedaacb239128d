// What many of the menu's flows share: the gardens they pick, the failures of what was typed, and the answers they
// show.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/observable.h"
#include "master/master_record.h"
#include "records/user/user_data.h"

namespace velmora::DebugActionFlows {

// A typed value that a flow refuses; its message is the one shown.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The garden whose id is the current garden id, as held now.
std::optional<UserGardenInfo> CurrentGarden();
// The first garden of the list that has a partner.
std::optional<UserGardenInfo> PartnerGarden();
// The current garden's partner, 0 without one.
int64_t CurrentPartnerId();

// The number that the whole text is, else an InputError with the message.
int64_t RequireLong(std::string_view text, const std::string& message = "数字を入力して下さい");
int32_t RequireInt(std::string_view text, const std::string& message = "数字を入力して下さい");

// The information dialog "エラー" with the message.
Observable<Unit> ShowError(std::string message);
// The long-text dialog with the record written as indented JSON.
template <class Record>
Observable<Unit> ShowAsJson(std::string title, const Record& record);
Observable<Unit> ShowLongText(std::string title, std::string content);

}  // namespace velmora::DebugActionFlows

#include "base/json.h"

namespace velmora::DebugActionFlows {
template <class Record>
Observable<Unit> ShowAsJson(std::string title, const Record& record) {
  return ShowLongText(std::move(title), ToJson(record, JsonStyle::Indented));
}
}  // namespace velmora::DebugActionFlows

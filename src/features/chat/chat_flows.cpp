/*
 * Hands news about a partner or a garden to the chat window, if that is the current window and
 * belongs to them. Each entry point finds the window afresh, holds it by a shared pointer while
 * using it, and returns false when it is not there. Only a new name needs a wait, as it is fetched
 * before the chat can show it.
 */
#include "features/chat/chat_flows.h"

#include <memory>

#include "features/chat/chat_partner.h"
#include "features/chat/open_chat.h"
#include "services/util/user_gardens.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_base.h"

namespace velmora::ChatFlows {
namespace {

// Null both when no window is open and when the current one is of another kind.
std::shared_ptr<OpenChat> OpenChatWindow() { return std::dynamic_pointer_cast<OpenChat>(UIManager::CurrentWindow()); }

std::shared_ptr<OpenChat> ChatWith(int64_t partnerId) {
  auto chat = OpenChatWindow();
  return chat && chat->PartnerId() == partnerId ? chat : nullptr;
}

std::shared_ptr<OpenChat> ChatOfGarden(int64_t userGardenId) {
  auto chat = OpenChatWindow();
  return chat && chat->GardenId() == userGardenId ? chat : nullptr;
}

Observable<Unit> ReadNewName(int64_t partnerId) {
  std::string name = co_await UserGardens::NameOf(partnerId);
  // Searched again after the wait, as the player may have left the chat meanwhile. An empty name
  // leaves the old one.
  if (const auto chat = ChatWith(partnerId); chat && !name.empty()) chat->Rename(std::move(name));
  co_return {};
}

}  // namespace

bool TakeLiveEntry(int64_t partnerId, const UserTimelineInfo& entry) {
  const auto chat = ChatWith(partnerId);
  if (!chat) return false;
  chat->AddTimeline({entry}, true);
  chat->UpdateReadFlagByMQ(true);
  return true;
}

bool TakeReadFlag(int64_t partnerId) {
  const auto chat = ChatWith(partnerId);
  if (!chat) return false;
  chat->UpdateReadFlagByMQ(false);
  return true;
}

bool TakeStoredEntry(int64_t userGardenId, const UserTimelineInfo& entry) {
  const auto chat = ChatOfGarden(userGardenId);
  if (!chat) return false;
  // Unlike TakeLiveEntry, this leaves the read flag alone.
  chat->AddTimeline({entry}, true);
  return true;
}

bool TakeOfferNews(int64_t partnerId) {
  const auto chat = ChatWith(partnerId);
  if (!chat) return false;
  chat->ReloadOffers();
  return true;
}

bool TakeNewName(int64_t partnerId) {
  if (!ChatWith(partnerId)) return false;
  // The true below is returned without waiting for the name.
  ReadNewName(partnerId).Subscribe();
  return true;
}

bool ShowWithdrawDialog(int64_t partnerId, WithdrawType type) {
  const auto chat = ChatWith(partnerId);
  if (!chat) return false;
  chat->ShowWithdrawDialog(type);
  return true;
}

}  // namespace velmora::ChatFlows

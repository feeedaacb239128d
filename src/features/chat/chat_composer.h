// What the player writes in an open chat: messages, stamps and fixed messages, and the age prompt that leads to them.
#pragma once

#include <functional>
#include <vector>

#include "base/hold.h"
#include "features/chat/chat_partner.h"
#include "master/tables/avatar.h"
#include "master/tables/couple.h"
#include "platform/ui/controls.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/script_part.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/text_input.h"

namespace velmora {

class ChatComposer : public ScriptPart {
 public:
  // `onPosted` shows what the server stored of a line just sent.
  ChatComposer(const WidgetScript* window, const ChatPartner& partner,
               std::function<void(const UserTimelineInfo&)> onPosted);

  InputField& input() { return _inputField; }
  int64_t stampCategoryId() const { return _currentStampCategoryId; }

  Observable<Unit> PostMessage();
  // With the newest lines that the server holds: a line whose answer never came, as to a game closed while it was on
  // its way, is taken out of what was typed if the server has it, so that it is not sent twice.
  void ForgetDraftOfLineArrived(const std::vector<UserTimelineInfo>& newest);
  // Lists the stamp categories the player has and the stamps of the one chosen.
  void ShowStamps();
  // Settles the categories and the one the strip opens on, without drawing them: the window does so as it opens,
  // while the strip is hidden, and the stamp button draws them.
  void ListStampCategories();
  // Explains where the player's age check stands, and offers to tell the partner.
  Observable<Unit> ShowAgeVerificationStatus(CertImageStatusType status);

 private:
  Observable<Unit> PostStamp(int64_t stampId);
  Observable<Unit> OnClickStampCategory(int64_t categoryId);
  void RefreshStampCategoryPanel();
  void RefreshStampPanel();
  std::vector<int64_t> GetTargetStampIdList() const;
  Observable<Unit> OpenSendFixedMessageDialogIfNeeded(FixedMessageType type);
  Observable<Unit> SendFixedMessage(FixedMessageType type);

  const ChatPartner& _partner;
  std::function<void(const UserTimelineInfo&)> _onPosted;
  bool _isPosting = false;
  int64_t _currentStampCategoryId = 0;
  // Whether the stored category has been checked against the stamps posted so far.
  bool _isStartCategorySettled = false;
  // The category after the last, whose button leads to the shop.
  int64_t _shopButtonStampCategoryId = 0;
  std::vector<const StampMB*> _stampList;
  std::vector<int64_t> _stampCategoryIdList;
  std::vector<int64_t> _targetStampIdList;

  InputField _inputField;
  RecyclingList<StampCategoryScrollItem> _stampCategoryList;
  RecyclingList<IconItem> _stampGrid;
};

}  // namespace velmora

// What the scripts of the Oshamas dialogs share: the event they show, its period when they opened, and a word to the
// dialog when the player's orbs changed while another dialog lay above it. Only this folder includes it.
#pragma once

#include "features/fashion_contest/oshamas_state.h"
#include "master/master_record.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"

namespace velmora {

inline int OshamasOrbTotal() {
  const auto& currency = ApplicationContext::UserData().userCurrency;
  return currency ? currency->total() : 0;
}

template <class Request, class Response>
class OshamasDialogBaseDialogUIScript : public GenericDialogBase<Request, Response> {
 public:
  void Init() override {
    const int64_t id = this->param().oshamasId;
    oshamas = id < 1 ? OshamasUtil::GetOpenedOshamas() : GetMasterOf<OshamasMB>().Get(id);
    currentPeriodType = OshamasUtil::GetCurrentPeriodType(oshamas);
    lastOrbNum = OshamasOrbTotal();
  }

  void Open() override {
    GenericDialogBase<Request, Response>::Open();
    if (const int orbs = OshamasOrbTotal(); orbs != lastOrbNum) {
      lastOrbNum = orbs;
      OnOrbNumChanged();
    }
  }

 protected:
  virtual void SetText() {
    if (_themeText && oshamas) _themeText.SetText(oshamas->theme());
  }
  virtual void OnOrbNumChanged() {}

  int64_t OshamasId() const { return oshamas ? oshamas->id : 0; }
  int64_t TargetUserGardenId() const { return OshamasUtil::GetTargetUserGardenId(oshamas); }

  Label _themeText{this, "themeText", Presence::Optional};

  const OshamasMB* oshamas = nullptr;
  CurrentPeriodType currentPeriodType = CurrentPeriodType::None;
  int lastOrbNum = 0;
};

}  // namespace velmora

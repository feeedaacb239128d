/*
 * Builds the widget of one toast. CreateToastItem picks an item class by the toast's type, and the
 * Create template makes it under a parent, fills it through Show and returns its widget, which the
 * toast manager destroys when the turn ends. Show is not virtual: Create calls it on the concrete
 * class, so an item's own Show replaces the one of the base.
 */
#include "ui/toast/toast_items.h"

#include "base/format.h"
#include "master/enums/display_extends.h"
#include "platform/tween/tween.h"
#include "services/util/text_util.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_script.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class ToastItemBase : public UIScript {
 public:
  void Show(const ToastInfo& toast) { _text.SetText(toast.message); }

 protected:
  Label _text{this, "text"};
};

class NormalToastItem : public ToastItemBase {
 public:
  static constexpr auto kTemplate = "normal_toast_item";
};

class LevelUpToastItem : public ToastItemBase {
 public:
  static constexpr auto kTemplate = "level_up_toast_item";
};

// Shows a change of points as a signed number and counts the total up or down beside the message.
// From 120 to 150 it shows "+30" in cyan while the text runs from 120 to 150.
class GPToastItem : public ToastItemBase {
 public:
  static constexpr auto kTemplate = "gp_toast_item";

  void Show(const ToastInfo& toast) {
    const int change = toast.toValue - toast.fromValue;
    // A loss brings its own minus sign, so only a gain needs one added. No change shows as "0" in
    // the magenta of a loss.
    _changeValueText.SetText(Format(change > 0 ? "+{0}" : "{0}", change));
    _changeValueText.SetColor(
        *Color::Parse(TextColorTypeExtends::Color(change > 0 ? TextColorType::Cyan : TextColorType::Magenta)));

    // Captures copies, as the tween outlives this call and the caller's toast may not. Halfway
    // from 120 to 150, it writes 120 + 15 = 135.
    const auto count = [text = _text, toast, change](float progress) {
      text.SetText(toast.message + ToString(toast.fromValue + std::lround(double{progress} * change)));
    };
    // Writes the starting number now, since the tween begins only after its delay.
    count(0);
    Tween::Value(widget(), 0, 1, kCountUpTime, count).SetDelay(kWaitTime);
  }

 private:
  // Wait and count end after 1.3 seconds, within the three that a toast stays on screen.
  static constexpr float kWaitTime = 0.5f;
  static constexpr float kCountUpTime = 0.8f;

  Label _changeValueText{this, "changeValueText"};
};

// Has no "text" label, hence not on ToastItemBase. The remaining time is written once and does not
// tick down.
class RushEventToastItem : public UIScript {
 public:
  static constexpr auto kTemplate = "rush_event_toast_item";

  void Show(const ToastInfo& toast) {
    _thumbnailIcon->SetThumbnail(toast.userId, {.isShowLoadingView = true});
    _beforeScoreText.SetText(ToString(toast.fromValue));
    _afterScoreText.SetText(ToString(toast.toValue));
    _remainingText.SetText(TextUtil::GetRemindTimeText(toast.limitedDate, true));
  }

 private:
  Child<ThumbnailIconButton> _thumbnailIcon{this, "thumbnailIcon"};
  Label _beforeScoreText{this, "beforeScoreText"};
  Label _afterScoreText{this, "afterScoreText"};
  Label _remainingText{this, "remainingText"};
};

template <class Item>
Widget Create(const ToastInfo& toast, const Widget& parent) {
  const auto item = UIManager::CreateContent<Item>(parent);
  item->Show(toast);
  return item->widget();
}

}  // namespace

Widget CreateToastItem(const ToastInfo& toast, const Widget& parent) {
  switch (toast.type) {
    case ToastType::GP: return Create<GPToastItem>(toast, parent);
    case ToastType::LevelUp: return Create<LevelUpToastItem>(toast, parent);
    case ToastType::RushEvent: return Create<RushEventToastItem>(toast, parent);
    case ToastType::ScreenShot: return Create<NormalToastItem>(toast, UIManager::ScreenShotPanelParent());
    default: return Create<NormalToastItem>(toast, parent);
  }
}

}  // namespace velmora

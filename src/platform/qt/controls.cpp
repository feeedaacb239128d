/*
 * Turns calls on widget handles into properties set, read or invoked by name on the QQuickItem
 * behind each handle. Text takes a longer path: the item that draws it is looked up, its format is
 * switched where needed, and line-break rules are worked into the string before it is shown. The
 * source of rich text is kept in the label's WidgetNode, because the item itself holds only the
 * converted form. Values that change are offered as observables made from a signal name and a
 * getter, which is called when the signal fires.
 */
#include "platform/ui/controls.h"

#include <QTextLayout>

#include "base/line_breaks.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "platform/graphics/pictures.h"
#include "platform/qt/conversions.h"
#include "platform/qt/painted_items.h"
#include "platform/qt/widget_node.h"
#include "platform/ui/rich_text.h"

namespace velmora {
namespace {

// The item that draws a label's text: itself, or the first such part of a block.
QQuickItem* TextItemIn(QQuickItem* item) {
  // A "font" property is the test, not a class, and a null item comes back as null. The search
  // goes depth first: with children A and B, everything beneath A is tried before B itself.
  if (!item || item->metaObject()->indexOfProperty("font") >= 0) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = TextItemIn(child)) return found;
  }
  return nullptr;
}

Widget TextPartOf(const Widget& label) { return WidgetNode::HandleOf(TextItemIn(WidgetNode::ItemOf(label))); }

// `text` is what the item shows and `markup` is what GetText gives back later; for plain text
// `markup` is empty. The format is set on the part that draws, the text on the label itself.
void ShowText(const Widget& label, std::string_view text, std::optional<std::string_view> markup) {
  if (!label || !WidgetNode::Of(label)) return;
  // Stores the new markup and learns in the same step whether the text still on show is rich,
  // which decides below if it must be cleared first.
  const bool wasRich = std::exchange(WidgetNode::Of(label)->markup, markup).has_value();
  QQuickItem* part = TextItemIn(WidgetNode::ItemOf(label));
  // An item may have a font and yet no format to choose, as a TextInput does; it then gets the
  // text alone.
  if (part && part->metaObject()->indexOfProperty("textFormat") >= 0) {
    // The old text must not be read in the new format.
    if (wasRich != markup.has_value()) label.Set("text", "");
    part->setProperty("textFormat", markup ? Qt::RichText : Qt::PlainText);
  }
  // What a player types is theirs to break; shown text follows the rules of the languages it is in.
  const bool isShown = part && part->inherits("QQuickText");
  label.Set("text", isShown ? WithLineBreakRules(text, markup.has_value()) : std::string(text));
}

// Rich text takes the colour of its links from a style sheet alone, so the label's own link colour is given as one.
std::string WithLinkColor(const Widget& label, std::string_view html) {
  const QQuickItem* part = TextItemIn(WidgetNode::ItemOf(label));
  const QVariant color = part ? part->property("linkColor") : QVariant();
  // Without a text part, or with one that has no linkColor, the HTML passes through unchanged.
  if (!color.isValid()) return std::string(html);
  // QColor::name() leaves out the alpha, so a half-transparent red comes out as #ff0000.
  return "<style>a { color: " + color.value<QColor>().name().toStdString() + "; }</style>" + std::string(html);
}

struct Extent {
  Vec2 size;
  int lines = 0;
};

// Measures a text without showing it, using the font and line height of the label's text part. The
// text is taken as plain, so tags would count as characters. A maxWidth of zero or less means no
// wrapping, and a label without a text part gives zero size and no lines.
Extent LayOut(const Widget& label, std::string_view text, float maxWidth) {
  const QQuickItem* part = TextItemIn(WidgetNode::ItemOf(label));
  if (!part) return {};
  // QTextLayout treats its string as one paragraph and does not break at '\n', so a line separator
  // takes its place. The line-break rules are those ShowText applies, so that the measured breaks
  // agree with the shown ones.
  QTextLayout layout(ToQt(WithLineBreakRules(text)).replace('\n', QChar::LineSeparator),
                     part->property("font").value<QFont>());
  QTextOption option;
  option.setWrapMode(maxWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);

  const qreal spacing = part->property("lineHeight").isValid() ? part->property("lineHeight").toReal() : 1;
  const bool isSpacingFixed = part->property("lineHeightMode").toBool();
  qreal width = 0;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Each line needs a width before it can be filled, so a very large one stands for no limit.
    // The result is built from the natural width, which is what the text really takes up.
    line.setLineWidth(maxWidth > 0 ? maxWidth : std::numeric_limits<short>::max());
    width = std::max(width, line.naturalTextWidth());
    height += isSpacingFixed ? spacing : line.height() * spacing;
  }
  layout.endLayout();
  // Rounded up so that a box of this size is not narrower than the text: 100.2 becomes 101.
  return {ToVec2(std::ceil(width), std::ceil(height)), layout.lineCount()};
}

template <class T, class Handle>
Observable<T> Changes(const Handle& widget, std::string_view signal, T (Handle::*read)() const) {
  // The signal serves only as a notice. The getter runs on the captured copy of the handle, so the
  // value is the one held when the signal arrives.
  return widget.OnSignal(signal).Select([widget, read] { return (widget.*read)(); });
}

// Listens before it gives the current value, so that a change made in answer to that is not lost.
template <class T, class Handle>
Observable<T> CurrentThen(const Observable<T>& changes, const Handle& widget, T (Handle::*read)() const) {
  return Observable<T>::Create([=](Observer<T> observer) {
    // An empty handle gives its observer nothing, not even a first value.
    if (!widget) return;
    changes.Forward(observer);
    observer.OnNext((widget.*read)());
  });
}

}  // namespace

void Label::SetText(std::string_view text) const { ShowText(*this, text, std::nullopt); }
// The HTML is made for the font size of this moment. A later SetFontSize does not convert the
// markup again, so the size should be set first.
void Label::SetRichText(std::string_view markup) const { ShowText(*this, RichTextToHtml(markup, FontSize()), markup); }
// The link colour is likewise read once, here. GetText returns the HTML as the caller gave it,
// without the added style.
void Label::SetHtml(std::string_view html) const { ShowText(*this, WithLinkColor(*this, html), html); }
Observable<std::string> Label::OnLinkActivated() const { return TextPartOf(*this).OnTextSignal("linkActivated"); }

// Rich text comes back as its source; plain text is read from the item, so it includes what was
// typed, and loses the marks that ShowText may have added.
std::string Label::GetText() const {
  const WidgetNode* label = WidgetNode::Of(*this);
  return label && label->markup ? *label->markup : WithoutLineBreakRules(GetString("text"));
}

void Label::SetColor(Color color) const { TextPartOf(*this).Set("color", color); }
void Label::SetFontSize(int size) const { TextPartOf(*this).Set("font.pixelSize", size); }
int Label::FontSize() const { return TextPartOf(*this).GetInt("font.pixelSize"); }
Vec2 Label::Measure(std::string_view text, float maxWidth) const { return LayOut(*this, text, maxWidth).size; }
int Label::CountLines(std::string_view text, float maxWidth) const { return LayOut(*this, text, maxWidth).lines; }

void Image::SetPicture(std::string_view address) const {
  Pictures::Load(address);
  Set("address", std::string(address));
}
std::string Image::Address() const { return GetString("address"); }
void Image::SetTint(Color tint) const { Set("tint", tint); }

void SpriteImage::SetSprites(std::span<const Sprite> sprites, Rect view) const {
  // The cast fails both for an empty handle and for an item of another class; only the second is
  // logged.
  if (auto* item = qobject_cast<SpriteViewItem*>(WidgetNode::ItemOf(*this))) return item->Show(sprites, view);
  if (*this) LogError("The widget " + Name() + " is not a SpriteView");
}

Observable<Unit> Button::OnClick() const { return OnSignal("clicked"); }
// Invokes the signal itself, so subscribers of OnClick run as they do for a real click.
void Button::Click() const { Invoke("clicked"); }
Observable<Unit> Button::OnPointerDown() const { return OnSignal("pointerDown"); }
Observable<Unit> Button::OnPointerUp() const { return OnSignal("pointerUp"); }
void Button::SetInteractable(bool isInteractable) const { Set("interactable", isInteractable); }
bool Button::IsInteractable() const { return GetBool("interactable"); }
void Button::SetText(std::string_view text) const { Label(*this).SetText(text); }
int Button::Value() const { return GetInt("value"); }

Observable<Vec2> DragArea::OnDrag() const {
  // The item's y grows downwards and the canvas's upwards, so a stepY of 5 is reported as -5.
  return OnSignal("moved").Select([area = *this] { return Vec2{area.GetFloat("stepX"), -area.GetFloat("stepY")}; });
}
Observable<Unit> DragArea::OnDragEnd() const { return OnSignal("released"); }

void Toggle::SetOn(bool isOn) const { Set("isOn", isOn); }
bool Toggle::IsOn() const { return GetBool("isOn"); }
Observable<bool> Toggle::OnChange() const { return Changes(*this, "isOnChanged", &Toggle::IsOn); }
Observable<bool> Toggle::OnValue() const { return CurrentThen(OnChange(), *this, &Toggle::IsOn); }

void Slider::SetRange(float minimum, float maximum) const {
  Set("minimum", minimum);
  Set("maximum", maximum);
}

void Slider::SetValue(float value) const { Set("value", value); }
float Slider::Value() const { return GetFloat("value"); }
void Slider::SetInteractable(bool isInteractable) const { Set("interactable", isInteractable); }
Observable<float> Slider::OnChange() const { return Changes(*this, "valueChanged", &Slider::Value); }
Observable<float> Slider::OnValue() const { return CurrentThen(OnChange(), *this, &Slider::Value); }

void InputField::Focus() const {
  if (QQuickItem* item = WidgetNode::ItemOf(*this)) item->forceActiveFocus();
}

void InputField::SetInteractable(bool isInteractable) const { Set("readOnly", !isInteractable); }
Observable<std::string> InputField::OnChange() const {
  // The template arguments are spelled out because GetText belongs to Label: deduction would find
  // InputField from one argument and Label from the other.
  return Changes<std::string, Label>(*this, "textChanged", &Label::GetText);
}
Observable<std::string> InputField::OnValue() const {
  return CurrentThen<std::string, Label>(OnChange(), *this, &Label::GetText);
}
Observable<std::string> InputField::OnEndEdit() const {
  return Changes<std::string, Label>(*this, "editingFinished", &Label::GetText);
}

Widget ScrollView::Content() const {
  const QQuickItem* item = WidgetNode::ItemOf(*this);
  return WidgetNode::HandleOf(item ? item->property("contentItem").value<QQuickItem*>() : nullptr);
}

Vec2 ScrollView::ContentSize() const { return Content().Size(); }

// A Flickable sizes its content item by these two properties, which is how ContentSize comes to
// see them.
void ScrollView::SetContentSize(Vec2 size) const {
  Set("contentWidth", size.x);
  Set("contentHeight", size.y);
}

Vec2 ScrollView::Scrolled() const { return {GetFloat("contentX"), GetFloat("contentY")}; }

void ScrollView::ScrollTo(Vec2 distance) const {
  Set("contentX", distance.x);
  Set("contentY", distance.y);
}

Vec2 ScrollView::ScrollRange() const {
  // Content of 300 by 1000 in a view of 400 by 600 gives (0, 400): an axis on which everything
  // fits has no range.
  const Vec2 beyond = ContentSize() - Size();
  return {std::max(beyond.x, 0.f), std::max(beyond.y, 0.f)};
}

Observable<Vec2> ScrollView::OnScroll() const {
  // Each signal reads both axes, so a ScrollTo from (0, 0) to (10, 20) can give (10, 0) and then
  // (10, 20).
  return Merge(Changes(*this, "contentXChanged", &ScrollView::Scrolled),
               Changes(*this, "contentYChanged", &ScrollView::Scrolled));
}

void ScrollView::SetInteractable(bool isInteractable) const { Set("interactive", isInteractable); }
bool ScrollView::IsDragging() const { return GetBool("dragging"); }
Observable<Unit> ScrollView::OnDragEnd() const { return OnSignal("dragEnded"); }
void ScrollView::StopMovement() const { Invoke("cancelFlick"); }

}  // namespace velmora

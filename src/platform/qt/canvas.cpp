#include "platform/ui/canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QQuickItemGrabResult>
#include <QThreadPool>

#include "base/files.h"
#include "platform/qt/conversions.h"
#include "platform/qt/stage.h"
#include "platform/qt/widget_node.h"

namespace velmora {
namespace {

const QString kEmojiFamily = "Noto Color Emoji";

}  // namespace

Widget Canvas::Layer(std::string_view name, int order) {
  QQuickItem* canvas = Stage::Require().canvas();
  for (const Widget& layer : WidgetNode::HandleOf(canvas).Children()) {
    if (layer.Name() == name) return layer;
  }
  auto* layer = new QQuickItem(canvas);
  layer->setObjectName(ToQt(name));
  layer->setSize(canvas->size());
  layer->setZ(order);
  return WidgetNode::HandleOf(layer);
}

void Canvas::SetTextSource(std::function<std::string(std::string_view)> source) {
  TemplateTexts::Instance().source = std::move(source);
}

void Canvas::SetFontFamily(std::string_view family) {
  // Emoji are drawn in colour whatever the language: the system's own fallbacks would first find the monochrome
  // shapes that some text fonts carry for them.
  QFont::insertSubstitution(ToQt(family), kEmojiFamily);
  TemplateTexts::Instance().setProperty("font", ToQt(family));
}

void Canvas::ReadFontsAhead() {
  // The font database guards itself with a lock; the pool is waited for before the application goes.
  QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

void Canvas::SetMinimumTextSize(int size) { TemplateTexts::Instance().setProperty("minimumSize", size); }

std::vector<std::string> Canvas::TemplateNames() {
  std::vector<std::string> names;
  for (const std::string& file : ListFiles(Platform::ContentFolder() + "/templates")) {
    if (file.find('/') == file.npos) names.push_back(file.substr(0, file.rfind('.')));
  }
  return names;
}

void Canvas::AddTemplateFolder(std::string folder) { Stage::AddTemplateFolder(std::move(folder)); }

void Canvas::Precompile(std::string_view templateName) { Stage::Require().CompileAhead(templateName); }

Observable<Unit> Canvas::WhenPrecompiled(std::vector<std::string> templateNames) {
  if (Stage::Require().IsCompiledAhead(templateNames)) return Observable<Unit>::Return();
  return Observable<Unit>::Create([names = std::move(templateNames)](Observer<Unit> observer) {
    Stage::Require().WhenCompiledAhead(names, [observer] { observer.Finish(Unit{}); });
  });
}

float Canvas::PixelScale() {
  const Stage& stage = Stage::Require();
  return static_cast<float>(stage.canvas()->scale() * stage.effectiveDevicePixelRatio());
}

Bitmap Canvas::Capture() { return FromQt(Stage::Require().Grab()); }

Bitmap Widget::Capture() const {
  QQuickItem* item = WidgetNode::ItemOf(*this);
  const QSharedPointer<QQuickItemGrabResult> grab = item ? item->grabToImage() : nullptr;
  if (!grab) return {};
  // The item is grabbed as part of the window's next drawing.
  Stage::Require().Grab();
  return FromQt(grab->image());
}

}  // namespace velmora

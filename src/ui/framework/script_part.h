// A part of a view's script that owns some of its widgets and state, as the chat window's composer does. A flow of
// the part keeps the whole script alive while it runs, as the script's own flows do, so that what it reads after an
// await is still there when the view has gone meanwhile.
#pragma once

#include <memory>

#include "platform/ui/widget.h"

namespace velmora {

class ScriptPart {
 public:
  explicit ScriptPart(const WidgetScript* script) : _script(script) {}

  // What a flow of the part holds on to (observable.h).
  std::weak_ptr<const Component> weak_from_this() const { return _script->weak_from_this(); }

 private:
  const WidgetScript* _script;
};

}  // namespace velmora

// The canvas: layers of widgets over the world.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/observable.h"
#include "platform/ui/widget.h"

namespace velmora::Canvas {

// The full-size layer of that name, made on first use; a higher order is in front. Layers outlive scenes.
Widget Layer(std::string_view name, int order);

// What `Texts.get("[KEY]")` answers in templates.
void SetTextSource(std::function<std::string(std::string_view key)> source);
// What `Texts.font` answers: the family that draws the current language.
void SetFontFamily(std::string_view family);
// Reads what fonts the system has on a worker thread, while the start does other work; the first text waits only for
// what is left of it.
void ReadFontsAhead();
// What `Texts.minimumSize` answers: how far a text may shrink to fit its box.
void SetMinimumTextSize(int size);

// Of the templates that ship.
std::vector<std::string> TemplateNames();
// Templates that do not ship, as the test programs' own, are looked for in `folder` after those that do. A folder
// added before is added once.
void AddTemplateFolder(std::string folder);
// Has a template read and compiled on a worker thread ahead of its first use, which then waits only for what is left.
void Precompile(std::string_view templateName);
// Completes once none of the templates is left to be compiled ahead, while the frames go on.
Observable<Unit> WhenPrecompiled(std::vector<std::string> templateNames);

// Window pixels to a canvas unit.
float PixelScale();
// Everything on screen, at the window's size.
Bitmap Capture();

}  // namespace velmora::Canvas

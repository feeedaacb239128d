// The process and its surroundings: command line, folders, the frame loop and what the device tells the app.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/observable.h"

namespace velmora::Platform {

// Takes "--name value" and "--name" words. Options that were given before are replaced.
void SetOptions(const std::vector<std::string>& arguments);
// The option's value, empty for a bare "--name"; nothing when it was not given.
std::optional<std::string> Option(std::string_view name);

// This player's own folder: "--profile NAME" below the XDG data folder, or "--profile-folder PATH". Made on demand.
std::string ProfileFolder();
// The same folder's path without making it, for a writer whose file makes the folders on its way.
std::string ProfileFolderPath();
// What ships with the app: art/, text/, sound/ and templates/.
std::string ContentFolder();

enum class Display { Window, Offscreen };

// Brings up the toolkit and the canvas. Widgets, pictures and HTTP need it; everything else works without.
void Start(Display display);
// Destroys every scene object, drops every pending flow and shuts the toolkit down.
void Stop();
// True until Start has opened a real window.
bool IsHeadless();

// Runs frames on the real clock until Quit or until the window is closed, and returns the exit code.
int Run();
void Quit(int exitCode = 0);
void SetTargetFrameRate(int framesPerSecond);

// One frame: input, timers and flows, tweens, then the destruction of what was destroyed in it.
void RunFrame(double seconds);

enum class DeviceEvent { Pause, Resume, FocusLost, FocusGained, Shake, LowMemory, Quitting };

// In a window F5 pauses and resumes, F6 shakes, F7 reports low memory and F8 opens the link on the clipboard. The
// window's focus leaving it and coming back are FocusLost and FocusGained.
void Raise(DeviceEvent event);
Observable<Unit> On(DeviceEvent event);

void RaiseDeepLink(std::string url);
Observable<std::string> OnDeepLink();

}  // namespace velmora::Platform

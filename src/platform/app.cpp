/*
 * Keeps the command line's options, derives the player's folder from them and the environment, and
 * passes device events and deep links on to whoever subscribed. The options and the two subjects
 * are shared by the whole process. SetOptions has to run before a profile folder is asked for,
 * since each call works the folder out from the options of that moment.
 */
#include "platform/app.h"

#include <cstdlib>

#include "base/files.h"

namespace velmora::Platform {
namespace {

std::map<std::string, std::string, std::less<>> options;
Subject<DeviceEvent> deviceEvents;
Subject<std::string> deepLinks;

std::string DataHome() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share";
}

std::string ChosenProfileFolder() {
  if (const auto folder = Option("profile-folder")) return *folder;
  const std::string name = Option("profile").value_or("default");
  const auto folder = SafeJoin(DataHome() + "/velmora/profiles", name);
  // A profile is a folder directly below profiles, so a name such as a/b is refused even where the
  // joined path is acceptable.
  if (!folder || name.find('/') != name.npos) throw std::invalid_argument("\"" + name + "\" is not a profile name.");
  return *folder;
}

}  // namespace

void SetOptions(const std::vector<std::string>& arguments) {
  options.clear();
  std::string* value = nullptr;
  for (const std::string& word : arguments) {
    if (word.starts_with("--")) {
      // The entry is made at once with an empty value, which a bare option keeps. In "--profile a
      // b" the word a fills it and the exchange clears the pointer, so b is dropped.
      value = &options[word.substr(2)];
    } else if (value) {
      *std::exchange(value, nullptr) = word;
    }
  }
}

std::optional<std::string> Option(std::string_view name) {
  const auto found = options.find(name);
  return found == options.end() ? std::nullopt : std::optional(found->second);
}

std::string ProfileFolder() {
  std::string folder = ChosenProfileFolder();
  CreateFolders(folder);
  return folder;
}

std::string ProfileFolderPath() { return ChosenProfileFolder(); }

std::string ContentFolder() {
  static const std::string folder = ExecutableFolder() + "/../content/builtin";
  return folder;
}

void Raise(DeviceEvent event) { deviceEvents.OnNext(event); }

Observable<Unit> On(DeviceEvent event) {
  return deviceEvents.AsObservable().Where([event](DeviceEvent raised) { return raised == event; }).AsUnit();
}

void RaiseDeepLink(std::string url) { deepLinks.OnNext(url); }
Observable<std::string> OnDeepLink() { return deepLinks.AsObservable(); }

}  // namespace velmora::Platform

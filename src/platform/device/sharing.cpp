/*
 * Moves pictures, texts and links between the app and the desktop. Pictures go into and come out
 * of a folder in the profile, and a refused permission or a failed write shows up as an empty
 * path. Except for the clipboard, each call leaves a journal entry, whatever came of it. In a
 * headless run nothing reaches the desktop: a preset answers the picks and a variable stands in
 * for the clipboard.
 */
#include "platform/device/sharing.h"

#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "platform/app.h"
#include "platform/device/journal.h"
#include "platform/device/permissions.h"
#include "platform/qt/desktop.h"

namespace velmora {

namespace Gallery {
namespace {

std::string Folder() { return Platform::ProfileFolder() + "/gallery"; }

std::string FreePathLike(const std::filesystem::path& wanted) {
  const std::string stem = wanted.parent_path() / wanted.stem();
  std::string path = wanted;
  for (int copy = 2; FileExists(path); ++copy) path = Format("{0}_{1}{2}", stem, copy, wanted.extension().string());
  return path;
}

std::string Save(const std::string& name, std::string_view png) {
  // The name joins the caller's album and file name, so the join may refuse it; that or a missing
  // permission ends the call before anything is written.
  const auto wanted = SafeJoin(Folder(), name);
  if (!wanted || !Permissions::IsGranted(Permissions::kImages)) return {};
  try {
    const std::string path = FreePathLike(*wanted);
    WriteFileAtomically(path, png);
    return path;
  } catch (const FileError& error) {
    LogWarning(error.what());
    return {};
  }
}

Observable<std::string> Pick() {
  if (!Permissions::IsGranted(Permissions::kImages)) return Observable<std::string>::Return();
  // A preset wins even in a window, so no dialog opens then. Headless, an unset preset gives the
  // empty path that means no choice.
  const std::string& preset = Device::Traits().pickedImage;
  if (!preset.empty() || Platform::IsHeadless()) return Observable<std::string>::Return(preset);
  return Desktop::PickImage(Folder());
}

}  // namespace

// The texts come by value because a coroutine keeps its own copies of such parameters, valid
// however late its body runs.
Observable<std::string> SaveImage(std::string album, std::string fileName, std::string png) {
  const std::string path = Save(album + "/" + fileName, png);
  Journal::Write("gallery", {"save", {{"album", album}, {"path", path}}});
  co_return path;
}

Observable<std::string> PickImage() {
  const std::string path = co_await Pick();
  Journal::Write("gallery", {"pick", {{"path", path}}});
  co_return path;
}

}  // namespace Gallery

void ShareSheet::Open(const std::string& text, const std::string& link, const std::string& filePath) {
  Journal::Write("share_sheet", {"open", {{"text", text}, {"link", link}, {"file", filePath}}});
}

// What is copied may be a secret, such as a take-over code, so the clipboard keeps no journal.
namespace Clipboard {
namespace {

Resettable<std::string> headlessText;

}  // namespace

void SetText(const std::string& text) {
  if (Platform::IsHeadless()) {
    headlessText = text;
  } else {
    Desktop::SetClipboardText(text);
  }
}

std::string GetText() { return Platform::IsHeadless() ? *headlessText : Desktop::ClipboardText(); }

}  // namespace Clipboard

namespace SystemLinks {

void OpenUrl(const std::string& url) {
  Journal::Write("links", {"openUrl", {{"url", url}}});
  // The journal already has the address, so one that does not open is recorded too. Other schemes,
  // such as file:, stop here.
  const bool isHarmless = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  if (isHarmless && !Platform::IsHeadless()) Desktop::OpenUrl(url);
}

void OpenAppSettings() { Journal::Write("links", {"openAppSettings", {{"package", Device::PackageIdentifier()}}}); }

}  // namespace SystemLinks
}  // namespace velmora

// Addresses of content, some of which differ by language.
#pragma once

#include <string>
#include <string_view>

#include "master/enums/user.h"
#include "platform/ui/widget.h"

namespace velmora::AddressableAssetUtil {

inline constexpr std::string_view kLanguageFolderName = "[LANGUAGE_FOLDER_NAME]";

std::string_view GetLanguageFolderName(InAppLanguage language);

// The address in the in-app language's folder, else the one that all languages share, else nothing.
std::string GetValidAddress(std::string_view key);
// The same for a picture that is to be shown: a key that resolves to nothing, the empty one too, is logged as not
// found.
std::string GetSpriteAddress(std::string_view key);

// A picture, a description such as a skeleton, or a template.
bool ContainsAddress(std::string_view key);

// Instantiates a template in the next frame. The widget is absent when there is none such or the parent is gone.
Observable<Widget> InstantiateAsObservable(std::string key, Widget parent);

}  // namespace velmora::AddressableAssetUtil

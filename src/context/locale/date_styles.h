// How each language writes a date: the order of its parts, its weekday names and the mark between the ends of a term.
#pragma once

#include "base/string_util.h"
#include "master/enums/user.h"

namespace velmora::LanguageUtil {

const StringUtil::DateStyle& DateStyleOf(InAppLanguage language);

}  // namespace velmora::LanguageUtil

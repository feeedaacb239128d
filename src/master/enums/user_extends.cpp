#include "master/enums/user_extends.h"

#include "base/enum.h"
#include "master/const_text_adapter.h"

namespace velmora {

std::string GenderTypeExtends::Name(GenderType gender) {
  if (gender == GenderType::None) return ConstTextAdapter::Exchange("指定なし");
  return ConstTextAdapter::ExchangeNth(gender, {"男性", "女性", "その他"});
}

std::string InAppLanguageExtends::Name(InAppLanguage language) {
  // A member without a display name of its own is exchanged by its member name.
  if (language == InAppLanguage::None) return ConstTextAdapter::Exchange(EnumName(language));
  return ConstTextAdapter::ExchangeNth(language, {"日本語", "英語(カナダ)", "韓国語", "中国語(繁体字)"});
}

}  // namespace velmora

#include "master/enums/user_extends.h"

#include "master/const_text_adapter.h"

namespace velmora {

std::string GenderTypeExtends::Name(GenderType gender) {
  if (gender == GenderType::None) return ConstTextAdapter::Exchange("指定なし");
  return ConstTextAdapter::ExchangeNth(gender, {"男性", "女性", "その他"});
}

std::string InAppLanguageExtends::Name(InAppLanguage language) {
  if (language == InAppLanguage::None) return "None";
  return ConstTextAdapter::ExchangeNth(language, {"日本語", "英語(カナダ)", "韓国語", "中国語(繁体字)"});
}

}  // namespace velmora

/*
 * Joins an error's two codes, and its message if any, with hyphens.
 */
#include "records/envelope.h"

#include "base/format.h"

namespace velmora {

std::string ApiErrorInfo::ToString() const {
  const std::string codes = Format("{0}-{1}", apiCode, errorCode);
  return message.empty() ? codes : codes + "-" + message;
}

}  // namespace velmora

/*
 * Replaces the values of secret keys in a JSON text with "***" in a single pass, without parsing
 * it into a tree. RedactForLog steps from quote to quote, and the helpers find where strings and
 * values end. Text that breaks off early is read as ending there.
 */
#include "server/api/redaction.h"

#include "base/strings.h"

namespace velmora {
namespace {

// Endings of keys, whatever their case.
constexpr std::string_view kSecretEndings[] = {"pass",      "password",        "clientKey",     "token",    "mail",
                                               "imageFile", "imageFileBase64", "clientLogList", "queueName"};
constexpr std::string_view kBlanks = " \t\r\n";

bool IsSecret(std::string_view key) {
  return std::ranges::any_of(kSecretEndings, [&](std::string_view ending) {
    return key.size() >= ending.size() && EqualsIgnoreCase(key.substr(key.size() - ending.size()), ending);
  });
}

size_t ClosingQuote(std::string_view json, size_t opening) {
  // A backslash skips the character after it, so \" does not close the string. That step can pass
  // the end, hence the min.
  size_t at = opening + 1;
  while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  return std::min(at, json.size());
}

// Stops at the comma or bracket that follows the value, without consuming it. In [1,{"a":2}],"x"
// the commas inside the brackets are passed over because depth is above 0.
size_t EndOfValue(std::string_view json, size_t at) {
  for (int depth = 0; at < json.size(); ++at) {
    const char c = json[at];
    if (c == '"') at = ClosingQuote(json, at);
    if (c == '[' || c == '{') ++depth;
    if ((c == ']' || c == '}') && --depth < 0) return at;
    if (c == ',' && depth == 0) return at;
  }
  return json.size();
}

// A flag holds no secret, whatever its name: "ignoreAdMail" is a choice, not an address.
bool IsFlag(std::string_view json, size_t at) {
  const size_t start = json.find_first_not_of(kBlanks, at);
  if (start == json.npos) return false;
  const std::string_view value = json.substr(start);
  return value.starts_with("true") || value.starts_with("false");
}

}  // namespace

std::string RedactForLog(std::string_view json) {
  std::string result;
  size_t copied = 0;
  for (size_t opening = json.find('"'); opening != json.npos;) {
    const size_t closing = ClosingQuote(json, opening);
    size_t next = json.find_first_not_of(kBlanks, closing + 1);
    // Only a string followed by a colon is a key; string values fail this test.
    if (next != json.npos && json[next] == ':' && IsSecret(json.substr(opening + 1, closing - opening - 1)) &&
        !IsFlag(json, next + 1)) {
      result.append(json, copied, next + 1 - copied).append("\"***\"");
      // Scanning resumes after the value, so {"pass":"ab","n":1} becomes {"pass":"***","n":1}.
      copied = next = EndOfValue(json, next + 1);
    }
    opening = json.find('"', next);
  }
  return result.append(json, copied);
}

}  // namespace velmora

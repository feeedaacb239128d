// The device's key-value store as the developers' viewer sees it: every key, with its value as text in its own type.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace LocalPrefsTools {
// Every key of the store, in the store's own order; the viewer leaves out its search history.
void GetAllLocalPrefKeys(std::vector<std::string>& keys);
}  // namespace LocalPrefsTools

class LocalPrefsData {
 public:
  enum DataType { Text = 0, Integer = 1, Float = 2 };

  explicit LocalPrefsData(std::string key);

  // Reads the value again; a number keeps the kind that the store holds it as.
  void GetValue();
  // False, with nothing changed, for a number that does not parse. An integer row given a decimal becomes a float one;
  // otherwise the row keeps the kind and the value text it was read with.
  bool SetValue(const std::string& newValue);
  // Removes the key; the store saves it in a moment.
  void Delete() const;

  std::string Key;
  std::string Value;
  std::string Category;
  std::string ParameterName;
  int dataType = Text;
  // The parts of a text with at least one comma.
  std::optional<std::vector<std::string>> valueList;
};

}  // namespace velmora

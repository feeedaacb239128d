/*
 * Keeps one handler per path, without a lock, so additions must not overlap lookups.
 */
#include "devserver/core/endpoint.h"

namespace velmora::devserver {
namespace {

// Made on first use, since static objects in other files may register before this one's are
// initialized.
std::map<std::string_view, Endpoint>& Registry() {
  static std::map<std::string_view, Endpoint> endpoints;
  return endpoints;
}

}  // namespace

// The key only views `path`, whose text must outlive the map.
void AddEndpoint(std::string_view path, Endpoint endpoint) {
  if (!Registry().emplace(path, std::move(endpoint)).second)
    throw std::logic_error(Format("{0} has two handlers", path));
}

const Endpoint* FindEndpoint(std::string_view path) {
  const auto found = Registry().find(path);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string_view> EndpointPaths() {
  std::vector<std::string_view> paths;
  for (const auto& [path, endpoint] : Registry()) paths.push_back(path);
  return paths;
}

}  // namespace velmora::devserver

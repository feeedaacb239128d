// Simple web requests for pages, texts and pictures, checked against the system's trust store.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/observable.h"

namespace velmora {

class WebRequestError : public std::runtime_error {
 public:
  WebRequestError(const std::string& message, int statusCode) : runtime_error(message), statusCode(statusCode) {}

  int statusCode;  // 0 without an answer
};

// Each gives the body of a successful answer, or fails with WebRequestError.
namespace WebRequest {

using Form = std::vector<std::pair<std::string, std::string>>;

Observable<std::string> Get(std::string url, double timeOutSeconds = 60);
Observable<std::string> PostForm(std::string url, const Form& form);

}  // namespace WebRequest
}  // namespace velmora

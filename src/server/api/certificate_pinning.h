// Accepts a server only when its certificate chain leads to a pinned root key. The system's trust store has no say.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Pins the five published roots and, if one is given, the key of one more. Safe to use from any thread.
class AmazonRootCertificateCheck {
 public:
  // DER certificates, leaf first.
  using Chain = std::vector<std::string>;

  // Throws std::invalid_argument when the text is not a PEM certificate.
  explicit AmazonRootCertificateCheck(std::string_view extraRootPem = {});

  // The reason to refuse the chain, if there is one.
  std::optional<std::string> Check(std::string_view host, const Chain& chain,
                                   std::chrono::system_clock::time_point now) const;
  // Checks at the present time, and logs a refusal.
  bool IsTrusted(std::string_view host, const Chain& chain) const;

 private:
  struct Roots;
  std::shared_ptr<const Roots> _roots;
};

namespace AmazonRootCertificateVerifier {

// What the HTTP client asks during a handshake. A handshake that brings no host or no chain, or a certificate that
// cannot be read, is refused as it stands: only a chain that could be read is checked, and its refusal logged.
bool IsValid(const AmazonRootCertificateCheck& check, std::string_view host,
             const AmazonRootCertificateCheck::Chain& chain);

// Makes the check, with the extra root of the settings, the HTTP client's verifier.
void Register();

}  // namespace AmazonRootCertificateVerifier
}  // namespace velmora

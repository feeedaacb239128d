// Certificates made on the spot, sound or faulty.
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace velmora {

struct CertificateTraits {
  std::string commonName = "localhost";
  // Extensions in OpenSSL's notation; an empty one is left out.
  std::string alternativeNames = "DNS:localhost";
  std::string extendedKeyUsage = "serverAuth";
  bool isAuthority = false;
  int validFromDay = -1;
  int validUntilDay = 1;
  // Whose key the certificate names as its signer's, as real ones do; the issuer's unless given.
  const struct TestCertificate* namedSigner = nullptr;
};

struct TestCertificate {
  static TestCertificate Root(std::string name);
  TestCertificate Issue(const CertificateTraits& traits = {}) const;

  std::string Der() const;
  std::string Pem() const;

  std::shared_ptr<X509> certificate;
  std::shared_ptr<EVP_PKEY> key;
};

}  // namespace velmora

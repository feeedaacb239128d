/*
 * Builds X.509 certificates in memory with OpenSSL, each with a fresh P-256 key. Root and Issue
 * both go through Make, which writes the traits as they are given, so that an expired or misnamed
 * certificate is made as readily as a good one. The result holds certificate and key together, and
 * can therefore sign further certificates.
 */
#include "tests/server/test_certificate.h"

#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include "base/strings.h"

namespace velmora {
namespace {

void AddExtension(X509* certificate, int kind, const std::string& value) {
  if (value.empty()) return;
  // X509_add_ext stores a copy, appended at -1, so the extension made here is still this
  // function's to free.
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str());
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// Names the signer by the SHA-1 of its key's bits.
void NameSigner(X509* certificate, const TestCertificate& signer) {
  // The bits are borrowed from the signer's certificate and must not be freed.
  const unsigned char* bits = nullptr;
  int length = 0;
  X509_PUBKEY_get0_param(nullptr, &bits, &length, nullptr, X509_get_X509_PUBKEY(signer.certificate.get()));
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(bits, static_cast<size_t>(length), digest);
  AUTHORITY_KEYID* identifier = AUTHORITY_KEYID_new();
  identifier->keyid = ASN1_OCTET_STRING_new();
  ASN1_OCTET_STRING_set(identifier->keyid, digest, sizeof digest);
  X509_add1_ext_i2d(certificate, NID_authority_key_identifier, identifier, 0, X509V3_ADD_DEFAULT);
  AUTHORITY_KEYID_free(identifier);
}

TestCertificate Make(const CertificateTraits& traits, const TestCertificate* issuer) {
  const TestCertificate made{{X509_new(), X509_free}, {EVP_EC_gen("P-256"), EVP_PKEY_free}};
  // A root is its own issuer: the name and key read through this pointer below are then its own,
  // so its subject has to be set before the issuer name is copied.
  if (!issuer) issuer = &made;
  X509* certificate = made.certificate.get();
  X509_set_version(certificate, X509_VERSION_3);
  X509_set_pubkey(certificate, made.key.get());
  // Days count from now: the default -1 to 1 is valid from yesterday until tomorrow, while -3 to
  // -1 has expired.
  X509_time_adj_ex(X509_getm_notBefore(certificate), traits.validFromDay, 0, nullptr);
  X509_time_adj_ex(X509_getm_notAfter(certificate), traits.validUntilDay, 0, nullptr);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8, ToBytes(traits.commonName).data(),
                             static_cast<int>(traits.commonName.size()), -1, 0);
  X509_set_issuer_name(certificate, X509_get_subject_name(issuer->certificate.get()));
  if (traits.isAuthority) {
    AddExtension(certificate, NID_basic_constraints, "CA:TRUE");
  } else {
    AddExtension(certificate, NID_subject_alt_name, traits.alternativeNames);
    AddExtension(certificate, NID_ext_key_usage, traits.extendedKeyUsage);
  }
  // A named signer changes only the key identifier; the signature below is still the issuer's, so
  // the two can be made to disagree.
  if (issuer != &made) NameSigner(certificate, traits.namedSigner ? *traits.namedSigner : *issuer);
  // Signing comes last because the signature covers all the fields set above.
  X509_sign(certificate, issuer->key.get(), EVP_sha256());
  return made;
}

}  // namespace

TestCertificate TestCertificate::Root(std::string name) {
  return Make({.commonName = std::move(name), .isAuthority = true}, nullptr);
}

TestCertificate TestCertificate::Issue(const CertificateTraits& traits) const { return Make(traits, this); }

std::string TestCertificate::Der() const {
  // The first call only measures. The second writes and moves its pointer past the end, hence the
  // separate variable.
  std::string der(i2d_X509(certificate.get(), nullptr), '\0');
  auto* out = reinterpret_cast<unsigned char*>(der.data());
  i2d_X509(certificate.get(), &out);
  return der;
}

std::string TestCertificate::Pem() const {
  return "-----BEGIN CERTIFICATE-----\n" + ToBase64(Der()) + "\n-----END CERTIFICATE-----\n";
}

}  // namespace velmora

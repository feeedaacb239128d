#include "server/api/certificate_pinning.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include <array>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/net/http.h"
#include "server/api/pinned_root_keys.h"
#include "server/context/settings.h"

namespace velmora {
namespace {

// The leaf and five issuers.
constexpr int kMaxChainLength = 6;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Certificate = Owned<X509, X509_free>;

template <class Decode>
auto* FromDer(Decode decode, std::string_view der) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(der.data());
  return decode(nullptr, &bytes, std::ssize(der));
}

// Both ends of the period belong to it. A time that cannot be read compares as -2.
bool IsValidAt(const X509* certificate, time_t now) {
  const int fromOrder = ASN1_TIME_cmp_time_t(X509_get0_notBefore(certificate), now);
  const int untilOrder = ASN1_TIME_cmp_time_t(X509_get0_notAfter(certificate), now);
  return (fromOrder == -1 || fromOrder == 0) && (untilOrder == 0 || untilOrder == 1);
}

std::string NormalizeHost(std::string_view name) {
  while (name.ends_with('.')) name.remove_suffix(1);
  return ToLower(name);
}

// A wildcard stands for exactly one leftmost label.
bool Covers(std::string_view name, std::string_view host) {
  const size_t dot = host.find('.');
  return name == host || (name.starts_with("*.") && dot != host.npos && dot > 0 && host.substr(dot) == name.substr(1));
}

// Only the alternative names count, never the common name.
bool MatchesHost(const X509* certificate, std::string_view host) {
  const Owned<GENERAL_NAMES, GENERAL_NAMES_free> names(
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)));
  for (int index = 0; index < sk_GENERAL_NAME_num(names.get()); ++index) {
    const GENERAL_NAME* name = sk_GENERAL_NAME_value(names.get(), index);
    if (name->type != GEN_DNS) continue;
    const std::string_view text(reinterpret_cast<const char*>(ASN1_STRING_get0_data(name->d.dNSName)),
                                ASN1_STRING_length(name->d.dNSName));
    if (Covers(NormalizeHost(text), NormalizeHost(host))) return true;
  }
  return false;
}

// Without the extension OpenSSL reports every usage.
bool AllowsServerAuth(X509* certificate) {
  return (X509_get_extended_key_usage(certificate) & (XKU_SSL_SERVER | XKU_ANYEKU)) != 0;
}

bool IsSignedBy(X509* certificate, EVP_PKEY* key) {
  const bool verified = key && X509_verify(certificate, key) == 1;
  // A stale entry in the thread's error queue would be taken for the failure of a later call.
  ERR_clear_error();
  return verified;
}

// A pinned root's key, read once, and the identifier by which the certificates that it signs commonly name it: the
// SHA-1 of the key's bits.
struct RootKey {
  Owned<X509_PUBKEY, X509_PUBKEY_free> key;
  std::string identifier;

  explicit RootKey(std::string_view der) : RootKey(FromDer(d2i_X509_PUBKEY, der)) {}

  explicit RootKey(X509_PUBKEY* owned) : key(owned) {
    const unsigned char* bits = nullptr;
    int length = 0;
    if (!key || !X509_PUBKEY_get0_param(nullptr, &bits, &length, nullptr, key.get()))
      throw std::invalid_argument("not a public key");
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(bits, static_cast<size_t>(length), digest.data());
    identifier.assign(digest.begin(), digest.end());
  }
};

RootKey RootKeyOfPem(std::string_view pem) {
  const Owned<BIO, BIO_free> text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  const Certificate certificate(PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr));
  X509_PUBKEY* key = certificate ? X509_get_X509_PUBKEY(certificate.get()) : nullptr;
  if (!key) throw std::invalid_argument("not a PEM certificate");
  return RootKey(X509_PUBKEY_dup(key));
}

std::string_view Bytes(const ASN1_OCTET_STRING* text) {
  return {reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), static_cast<size_t>(ASN1_STRING_length(text))};
}

// The root that the certificate names as its signer is tried first, and the others after it, since the name is no
// proof: so a sound chain costs one signature check at its top rather than one for each root.
bool IsSignedByRoot(X509* certificate, const std::vector<RootKey>& roots) {
  const ASN1_OCTET_STRING* named = X509_get0_authority_key_id(certificate);
  const auto isNamed = [&](const RootKey& root) { return named && Bytes(named) == root.identifier; };
  for (const bool isNamedTurn : {true, false}) {
    for (const RootKey& root : roots) {
      if (isNamed(root) == isNamedTurn && IsSignedBy(certificate, X509_PUBKEY_get0(root.key.get()))) return true;
    }
  }
  return false;
}

// Each candidate serves once, which also ends a loop in the chain.
Certificate TakeIssuer(X509* certificate, std::vector<Certificate>& candidates, time_t now) {
  const auto issuer = std::ranges::find_if(candidates, [&](const Certificate& candidate) {
    return candidate && X509_NAME_cmp(X509_get_subject_name(candidate.get()), X509_get_issuer_name(certificate)) == 0 &&
           (X509_get_extension_flags(candidate.get()) & EXFLAG_CA) != 0 && IsValidAt(candidate.get(), now) &&
           IsSignedBy(certificate, X509_get0_pubkey(candidate.get()));
  });
  return issuer == candidates.end() ? nullptr : std::move(*issuer);
}

AmazonRootCertificateCheck CheckOfSettings() {
  const std::string& path = AppSettings().extraTrustedRoot;
  if (path.empty()) return AmazonRootCertificateCheck();
  try {
    const std::string pem = ReadFile(path);
    AmazonRootCertificateCheck check(pem);
    Http::AddSystemRoot(pem);
    return check;
  } catch (const std::exception& error) {
    LogError(Format("The extra trusted root {0} cannot be used: {1}", path, error.what()));
    return AmazonRootCertificateCheck();
  }
}

}  // namespace

struct AmazonRootCertificateCheck::Roots {
  std::vector<RootKey> keys;
};

AmazonRootCertificateCheck::AmazonRootCertificateCheck(std::string_view extraRootPem) {
  auto roots = std::make_shared<Roots>();
  // A server that the settings give a root for is under that root: it goes first.
  if (!extraRootPem.empty()) roots->keys.push_back(RootKeyOfPem(extraRootPem));
  for (const std::string_view key : kPinnedRootKeys) roots->keys.emplace_back(FromBase64(key).value());
  _roots = std::move(roots);
}

std::optional<std::string> AmazonRootCertificateCheck::Check(std::string_view host, const Chain& chain,
                                                             std::chrono::system_clock::time_point now) const {
  if (host.empty() || chain.empty()) return "no certificate";
  std::vector<Certificate> unused;
  for (const std::string& der : chain) {
    if (!unused.emplace_back(FromDer(d2i_X509, der))) return "malformed certificate";
  }

  const time_t time = std::chrono::system_clock::to_time_t(now);
  Certificate current = std::move(unused.front());
  if (!IsValidAt(current.get(), time)) return "expired or not yet valid";
  if (!MatchesHost(current.get(), host)) return "host name mismatch";
  if (!AllowsServerAuth(current.get())) return "not a server certificate";

  for (int step = 0; step < kMaxChainLength; ++step) {
    if (IsSignedByRoot(current.get(), _roots->keys)) return std::nullopt;
    current = TakeIssuer(current.get(), unused, time);
    if (!current) return "not issued under an Amazon root";
  }
  return "chain too long";
}

bool AmazonRootCertificateCheck::IsTrusted(std::string_view host, const Chain& chain) const {
  const std::optional<std::string> reason = Check(host, chain, std::chrono::system_clock::now());
  if (reason) LogWarning(Format("[AmazonRootCertificateCheck] Rejected {0}: {1}", host, *reason));
  return !reason;
}

bool AmazonRootCertificateVerifier::IsValid(const AmazonRootCertificateCheck& check, std::string_view host,
                                            const AmazonRootCertificateCheck::Chain& chain) {
  if (host.empty() || chain.empty()) return false;
  for (const std::string& der : chain) {
    if (!Certificate(FromDer(d2i_X509, der))) return false;
  }
  return check.IsTrusted(host, chain);
}

void AmazonRootCertificateVerifier::Register() {
  Http::SetCertificateVerifier(
      [check = CheckOfSettings()](const std::string& host, const std::vector<std::string>& chain) {
        return IsValid(check, host, chain);
      });
  Log("[AmazonRootCertificateVerifier] registered");
}

}  // namespace velmora

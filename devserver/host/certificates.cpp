/*
 * Makes the TLS certificate that the server presents and installs it, with its key, in an OpenSSL
 * context. A self-signed authority is read from a folder, or made and saved there, and it signs a
 * new server certificate at each installation. A client that trusts the saved authority therefore
 * goes on accepting the server after a restart. A requested fault changes one part of this chain,
 * so that a client's refusal can be tried out. OpenSSL objects are held by owning pointers, and
 * failed steps that are checked end in a `CryptoError`.
 */
#include "devserver/host/certificates.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "base/crypto.h"
#include "base/files.h"
#include "base/random.h"

namespace velmora::devserver {
namespace {

constexpr char kAuthorityKeyFile[] = "ca-key.pem";
constexpr long kSecondsPerDay = 24 * 60 * 60;

// The freeing function is a template argument, so the deleter has no state and the pointer no
// extra size.
template <auto kFree>
struct Free {
  void operator()(auto* object) const { kFree(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Free<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Free<X509_free>>;
using Buffer = std::unique_ptr<BIO, Free<BIO_free>>;

struct Identity {
  Key key;
  Certificate certificate;
};

// Days count from the moment of issue, and negative ones lie in the past. Each extension pairs an
// OpenSSL NID with its value in OpenSSL's configuration syntax.
struct Terms {
  const char* commonName;
  int firstDay;
  int lastDay;
  std::vector<std::pair<int, const char*>> extensions;
};

void Check(bool succeeded) {
  if (!succeeded) throw CryptoError("The server's certificate cannot be made");
}

// Without an issuer, the certificate is signed with its own key.
Identity Issue(const Terms& terms, const Identity* issuer) {
  Identity identity{Key(EVP_EC_gen("P-256")), Certificate(X509_new())};
  X509* certificate = identity.certificate.get();
  Check(identity.key && certificate);
  if (!issuer) issuer = &identity;

  X509_set_version(certificate, X509_VERSION_3);
  // Server certificates share one issuer name across restarts, so a random serial number tells
  // them apart.
  ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate), Random::Range(int64_t{1}, INT64_MAX));
  // The product is a `long`, which has 32 bits on some platforms. The longest term here, 7300
  // days, gives 630,720,000 seconds and fits.
  X509_gmtime_adj(X509_getm_notBefore(certificate), terms.firstDay * kSecondsPerDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), terms.lastDay * kSecondsPerDay);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(terms.commonName), -1, -1, 0);
  // The subject has to be set by now, because a self-signed certificate copies its own.
  X509_set_issuer_name(certificate, X509_get_subject_name(issuer->certificate.get()));
  X509_set_pubkey(certificate, identity.key.get());
  for (const auto& [id, value] : terms.extensions) {
    const std::unique_ptr<X509_EXTENSION, Free<X509_EXTENSION_free>> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value));
    // `X509_add_ext` adds a copy, so the extension made here is still freed by its pointer.
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
  }
  // Signing comes last, since the signature covers every field set above. It returns the
  // signature's size, hence the comparison with 0.
  Check(X509_sign(certificate, issuer->key.get(), EVP_sha256()) > 0);
  return identity;
}

Identity NewAuthority() {
  return Issue(
      {.commonName = "Velmora development authority",
       .firstDay = -1,
       .lastDay = 20 * 365,
       .extensions = {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"}, {NID_key_usage, "critical,keyCertSign"}}},
      nullptr);
}

void WritePem(const std::string& path, const std::function<int(BIO*)>& write) {
  const Buffer buffer(BIO_new(BIO_s_mem()));
  Check(write(buffer.get()) == 1);
  char* data = nullptr;
  // `data` points into the buffer's own memory, so it must be written out before `buffer` is
  // freed.
  const size_t size = BIO_get_mem_data(buffer.get(), &data);
  WriteFileAtomically(path, {data, size});
}

// Gives null both for a file that cannot be opened and for one that does not parse; the caller
// owns the result.
template <class Object>
Object* ReadPem(const std::string& path, Object* (*read)(BIO*, Object**, pem_password_cb*, void*)) {
  const Buffer file(BIO_new_file(path.c_str(), "r"));
  return file ? read(file.get(), nullptr, nullptr, nullptr) : nullptr;
}

Identity LoadAuthority(const std::string& folder) {
  const std::string keyPath = folder + "/" + kAuthorityKeyFile;
  const std::string certificatePath = folder + "/" + kAuthorityFile;
  Identity authority{Key(ReadPem(keyPath, PEM_read_bio_PrivateKey)),
                     Certificate(ReadPem(certificatePath, PEM_read_bio_X509))};
  // If either half is missing, both are made anew, and clients that hold the old authority will no
  // longer accept the server.
  if (authority.key && authority.certificate) return authority;

  authority = NewAuthority();
  WritePem(keyPath, [&](BIO* file) {
    return PEM_write_bio_PrivateKey(file, authority.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePem(certificatePath, [&](BIO* file) { return PEM_write_bio_X509(file, authority.certificate.get()); });
  return authority;
}

}  // namespace

void InstallCertificate(SSL_CTX& context, const std::string& folder, CertificateFault fault) {
  Identity authority = LoadAuthority(folder);
  // The saved authority is loaded or made first and stays on disk, while this one is never
  // written, so no client can know it.
  if (fault == CertificateFault::Unpinned) authority = NewAuthority();
  const char* names = fault == CertificateFault::WrongHost ? "DNS:elsewhere.example" : "DNS:localhost,IP:127.0.0.1";
  // An expired certificate runs from two days ago to yesterday, which is why the first day is -2:
  // the term stays in order and is wholly past.
  const Identity server = Issue({.commonName = "Velmora development server",
                                 .firstDay = -2,
                                 .lastDay = fault == CertificateFault::Expired ? -1 : 365,
                                 .extensions = {{NID_subject_alt_name, names}, {NID_ext_key_usage, "serverAuth"}}},
                                &authority);
  Check(SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) == 1);
  // The context takes its own references, so `server` may go at the end of the function. With the
  // certificate in place first, OpenSSL checks that the key belongs to it.
  Check(SSL_CTX_use_certificate(&context, server.certificate.get()) == 1);
  Check(SSL_CTX_use_PrivateKey(&context, server.key.get()) == 1);
}

}  // namespace velmora::devserver

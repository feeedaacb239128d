/*
 * Tests a certificate check that ties a server's chain to a given root, first on its own and then
 * through connections to a scripted server. The CertificateCheck tests build chains in memory,
 * pass them on as DER and compare the reason given, where no reason means acceptance. The Pinning
 * tests count the bytes and handshakes that reach the server, since a refused one must receive no
 * part of a request. The foreign roots are named Root too, so a match by name alone would be
 * caught.
 */
#include <gmock/gmock.h>
#include <openssl/asn1.h>
#include <openssl/x509.h>

#include <ctime>

#include "server/api/certificate_pinning.h"
#include "tests/server/client_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

using Chain = std::vector<TestCertificate>;

// A leaf under that many intermediates, leaf first.
Chain ChainBelow(const TestCertificate& root, int intermediates, CertificateTraits traits = {.isAuthority = true}) {
  Chain chain;
  // With two intermediates the levels run 0, 1, 2: the root issues Level 0, Level 0 issues Level
  // 1, and Level 1 issues the leaf with default traits. The root itself is not part of the chain.
  for (int level = 0; level <= intermediates; ++level) {
    traits.commonName = "Level " + std::to_string(level);
    const TestCertificate& issuer = chain.empty() ? root : chain.front();
    // Inserting in front makes front() the issuer of the next certificate and leaves the leaf
    // first. issuer may refer into chain, but the new certificate is complete before insert moves
    // anything.
    chain.insert(chain.begin(), level < intermediates ? issuer.Issue(traits) : issuer.Issue());
  }
  return chain;
}

TEST(CertificateCheck, GivesTheFirstReasonToRefuseAChain) {
  const auto root = TestCertificate::Root("Root");
  // Has the name of root but another key, so its certificates name the right issuer without root's
  // signature. Sending the namesake or the real root along with them does not help.
  const auto namesake = TestCertificate::Root("Root");
  // The star stands for exactly one label: api.game.test matches, game.test has none in that place
  // and a.b.game.test has two.
  const auto wildcard = root.Issue({.alternativeNames = "DNS:other.test, DNS:*.game.test"});
  // Also the answer when an intermediate is no authority or has expired; the reason about expiry
  // is given for the leaf's own period.
  const std::string unpinned = "not issued under an Amazon root";
  // A row without a host is checked as localhost, and LocalHost. with its capitals and final dot
  // counts as the same name. Five intermediates pass, six are too many.
  const struct {
    Chain chain;
    std::string reason;
    std::string host = "localhost";
  } cases[] = {
      {{root.Issue()}, "trusted", "LocalHost."},
      {{root.Issue({.extendedKeyUsage = ""})}, "trusted"},
      {ChainBelow(root, 5), "trusted"},
      {{wildcard}, "trusted", "api.game.test"},
      {{wildcard}, "host name mismatch", "game.test"},
      {{wildcard}, "host name mismatch", "a.b.game.test"},
      {{root.Issue({.alternativeNames = ""})}, "host name mismatch"},
      {{}, "no certificate"},
      {{root.Issue({.validFromDay = 1, .validUntilDay = 2})}, "expired or not yet valid"},
      {{root.Issue({.extendedKeyUsage = "clientAuth"})}, "not a server certificate"},
      {{namesake.Issue(), namesake}, unpinned},
      {{namesake.Issue({.namedSigner = &root})}, unpinned},
      {{namesake.Issue(), root}, unpinned},
      {ChainBelow(root, 1, {.isAuthority = false}), unpinned},
      {ChainBelow(root, 1, {.isAuthority = true, .validFromDay = -2, .validUntilDay = -1}), unpinned},
      {ChainBelow(root, 6), "chain too long"},
  };
  const auto now = std::chrono::system_clock::now();
  const AmazonRootCertificateCheck check(root.Pem());
  for (const auto& row : cases) {
    AmazonRootCertificateCheck::Chain der;
    for (const TestCertificate& certificate : row.chain) der.push_back(certificate.Der());
    // Check returns no value for a chain it accepts, so value_or supplies the table's word for
    // that. The pointer difference is the row's index.
    EXPECT_EQ(check.Check(row.host, der, now).value_or("trusted"), row.reason) << "case " << &row - cases;
  }
  // Built without a PEM, the check does not know this root, so even a sound leaf under it is
  // refused.
  EXPECT_EQ(AmazonRootCertificateCheck().Check("localhost", {root.Issue().Der()}, now), unpinned);
}

// A certificate is valid from the first second of its period through the last, the leaf and every issuer alike.
TEST(CertificateCheck, ACertificateIsValidThroughTheLastSecondOfItsPeriod) {
  using std::chrono::seconds;
  // ASN1_TIME_to_tm gives UTC parts, so timegm has to read them; mktime would shift the result by
  // the local time zone.
  const auto at = [](const ASN1_TIME* time) {
    std::tm parts{};
    ASN1_TIME_to_tm(time, &parts);
    return std::chrono::system_clock::from_time_t(timegm(&parts));
  };
  const auto root = TestCertificate::Root("Root");
  const auto leaf = root.Issue();
  // This issuer runs out after day 1 and the leaf under it only after day 3, so at the moments
  // tested the issuer's period alone decides.
  const auto shortLived = root.Issue({.commonName = "Level 1", .isAuthority = true, .validUntilDay = 1});
  const auto underIt = shortLived.Issue({.validUntilDay = 3});
  const auto leafFrom = at(X509_get0_notBefore(leaf.certificate.get()));
  const auto leafUntil = at(X509_get0_notAfter(leaf.certificate.get()));
  const auto issuerUntil = at(X509_get0_notAfter(shortLived.certificate.get()));
  const struct {
    std::vector<TestCertificate> chain;
    std::chrono::system_clock::time_point now;
    std::string reason;
  } cases[] = {
      {{leaf}, leafFrom, "trusted"},
      {{leaf}, leafFrom - seconds(1), "expired or not yet valid"},
      {{leaf}, leafUntil, "trusted"},
      {{leaf}, leafUntil + seconds(1), "expired or not yet valid"},
      {{underIt, shortLived}, issuerUntil, "trusted"},
      {{underIt, shortLived}, issuerUntil + seconds(1), "not issued under an Amazon root"},
  };
  const AmazonRootCertificateCheck check(root.Pem());
  for (const auto& row : cases) {
    AmazonRootCertificateCheck::Chain der;
    for (const TestCertificate& certificate : row.chain) der.push_back(certificate.Der());
    EXPECT_EQ(check.Check("localhost", der, row.now).value_or("trusted"), row.reason) << "case " << &row - cases;
  }
}

// The handshake's own checks come first and refuse without a word: no host, no chain, a certificate that cannot be
// read. Only a chain that could be read is checked, and only its refusal is logged.
TEST(CertificateCheck, TheVerifierRefusesWhatCannotBeCheckedWithoutLoggingIt) {
  const auto root = TestCertificate::Root("Root");
  const AmazonRootCertificateCheck check(root.Pem());
  const std::string sound = root.Issue().Der();
  const std::string unpinned = TestCertificate::Root("Root").Issue().Der();
  // isLogged is true in one row, where the chain reads well but hangs from another root. Half a
  // certificate behind a sound leaf is refused in silence, because the whole chain has to be
  // readable.
  const struct {
    std::string host;
    AmazonRootCertificateCheck::Chain chain;
    bool isValid;
    bool isLogged;
  } cases[] = {
      {"localhost", {sound}, true, false},
      {"localhost", {}, false, false},
      {"", {sound}, false, false},
      {"localhost", {"not a certificate"}, false, false},
      {"localhost", {sound, sound.substr(0, sound.size() / 2)}, false, false},
      {"localhost", {unpinned}, false, true},
  };
  for (const auto& row : cases) {
    const LoggedLines warnings("[AmazonRootCertificateCheck]");
    EXPECT_EQ(AmazonRootCertificateVerifier::IsValid(check, row.host, row.chain), row.isValid)
        << "case " << &row - cases;
    EXPECT_EQ(warnings.lines().size(), row.isLogged ? 1u : 0u) << "case " << &row - cases;
  }
}

using Pinning = ScriptedClientTest;

TEST_F(Pinning, ARefusedServerGetsNoRequestBytesEvenAfterASoundOneAtItsAddress) {
  const HttpRequest request{.url = server.Url() + "secret", .method = HttpMethod::Post, .body = "secret"};
  // Closing the connection keeps it out of the pool, so the next request has to shake hands again
  // and meets the certificate presented by then.
  server.Expect("secret", {.headerLines = "Connection: close\r\n"});
  ASSERT_TRUE(Await(Http::Send(request)).IsSuccess());
  // The cost of one accepted request. A second accepted one at the end makes exactly twice that,
  // so the three refused attempts in between added nothing.
  const size_t bytesBefore = server.BytesReceived();

  // Each is refused for a reason of its own: a foreign root, a period that has ended, another host
  // name.
  for (const TestCertificate& faulty :
       {TestCertificate::Root("Root").Issue(), root.Issue({.validFromDay = -2, .validUntilDay = -1}),
        root.Issue({.alternativeNames = "DNS:elsewhere.test"})}) {
    server.Present(faulty);
    EXPECT_EQ(Await(Http::Send(request)).state, HttpRequestState::Error);
  }
  server.Present(root.Issue());
  EXPECT_TRUE(Await(Http::Send(request)).IsSuccess());
  EXPECT_EQ(server.BytesReceived(), 2 * bytesBefore);
}

// A connection opened ahead of the requests is verified as a request's own would be: refused, it carries nothing;
// sound, the requests that follow go out on it.
TEST_F(Pinning, AConnectionOpenedAheadIsVerifiedAsARequestsOwn) {
  const auto post = [](const ScriptedServer& to) {
    return HttpRequest{.url = to.Url() + "secret", .method = HttpMethod::Post, .body = "secret"};
  };
  server.Present(TestCertificate::Root("Root").Issue());
  Http::Preconnect(server.Url(), HttpTrust::Verifier);
  EXPECT_EQ(Await(Http::Send(post(server))).state, HttpRequestState::Error);
  EXPECT_EQ(server.BytesReceived(), 0);

  ScriptedServer sound(root.Issue());
  Http::Preconnect(sound.Url(), HttpTrust::Verifier);
  // The server's side of a handshake ends before the client has looked at the certificate.
  RunUntil([&] { return sound.Handshakes() == 1; });
  // Leaves the client 200 ms to finish its own check, with RunUntil keeping the main thread going
  // meanwhile.
  const auto looked = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  RunUntil([&] { return std::chrono::steady_clock::now() > looked; });
  EXPECT_TRUE(Await(Http::Send(post(sound))).IsSuccess());
  EXPECT_TRUE(Await(Http::Send({.url = sound.Url() + "page"})).IsSuccess());
  // The post and the page shared the connection opened ahead; one opened for either of them would
  // have raised the count to 2.
  EXPECT_EQ(sound.Handshakes(), 1);
}

}  // namespace
}  // namespace velmora

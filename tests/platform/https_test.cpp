/*
 * Checks that the client refuses a server whose certificate nobody has vouched for, and does so
 * before it sends a request. The test builds a key and a certificate, serves them on a free
 * loopback port and counts the requests that get through. A second client without verification
 * then raises the count to 1, which shows that the refusal was not due to a broken server.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

#include "platform/http.h"

namespace qm {
namespace {

constexpr char kAddress[] = "127.0.0.1";

// The certificate is in date and names the right host: all that it lacks is anyone to vouch for it.
void SignForLoopback(X509& certificate, EVP_PKEY& key) {
  constexpr long kValidSeconds = 3600;
  X509_gmtime_adj(X509_getm_notBefore(&certificate), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(&certificate), kValidSeconds);
  X509_NAME* name = X509_get_subject_name(&certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1,
                             -1, 0);
  X509_set_issuer_name(&certificate, name);
  X509_set_pubkey(&certificate, &key);
  // Signing comes last because the signature covers the dates, names and key set above; a later
  // change would make it invalid.
  X509_sign(&certificate, &key, EVP_sha256());
}

TEST(Https, ASelfSignedServerIsToldNothing) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  SignForLoopback(*certificate, *key);

  httplib::SSLServer server(certificate.get(), key.get());
  // Atomic, as the handler counts on a server thread while the test reads the value on its own.
  std::atomic<int> requests = 0;
  server.Get("/", [&requests](const httplib::Request&, httplib::Response&) { ++requests; });
  const int port = server.bind_to_any_port(kAddress);
  ASSERT_GT(port, 0);
  const std::jthread listening([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  const HttpResponse response =
      Http::Fetch({"https://" + std::string(kAddress) + ":" + std::to_string(port)});
  EXPECT_EQ(response.result, HttpResult::Connection);
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
  EXPECT_EQ(requests, 0);

  // The server itself is sound: a client that trusts anyone gets through.
  httplib::SSLClient trusting(kAddress, port);
  trusting.enable_server_certificate_verification(false);
  trusting.Get("/");
  EXPECT_EQ(requests, 1);
  // Without this, the listening thread would not return and the jthread's destructor would wait
  // for it forever.
  server.stop();
}

}  // namespace
}  // namespace qm

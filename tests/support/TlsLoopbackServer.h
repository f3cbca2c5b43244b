#pragma once
// An https server on 127.0.0.1 for tests, with certificates made for the test by the openssl
// command in the test's own directory.
//
// TestAuthority: a certificate authority of its own (nobody trusts it unless told to: point
// SSL_CERT_FILE at caFile()), which issues server certificates for the names a test gives.
// TlsLoopbackServer: serves one issued certificate; every GET and POST gets 200 with the given
// body. It counts the TLS handshakes clients began, so a test sees how often a client tried, also
// when no request got through.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib { class SSLServer; }

namespace vindel::testsupport {

struct IssuedCertificate {
    std::filesystem::path certFile;  // PEM: the server's certificate alone, as servers send it
    std::filesystem::path keyFile;   // PEM
};

class TestAuthority {
public:
    // Makes the authority's key and self-signed certificate in `dir` (throws when openssl fails).
    explicit TestAuthority(std::filesystem::path dir);
    const std::filesystem::path& caFile() const { return caFile_; }
    // A server certificate whose subject alternative names are `names` ("localhost", "127.0.0.1":
    // addresses become IP entries, anything else DNS entries).
    IssuedCertificate issue(const std::string& label, const std::vector<std::string>& names) const;

private:
    std::filesystem::path dir_;
    std::filesystem::path caFile_;
    std::filesystem::path caKey_;
};

class TlsLoopbackServer {
public:
    TlsLoopbackServer(const IssuedCertificate& certificate, std::string body = "{}");
    ~TlsLoopbackServer();
    TlsLoopbackServer(const TlsLoopbackServer&) = delete;
    TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

    int port() const { return port_; }
    int handshakes() const { return handshakes_.load(); }  // begun by clients so far
    int requests() const { return requests_.load(); }      // that got through to an answer

    static void countHandshake(void* server);  // for the TLS library's callback

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> handshakes_{0};
    std::atomic<int> requests_{0};
};

}  // namespace vindel::testsupport

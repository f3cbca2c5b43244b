#include "TlsLoopbackServer.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <httplib.h>

namespace vindel::testsupport {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

void openssl(const std::string& arguments) {
    const std::string command = "openssl " + arguments + " >/dev/null 2>&1";
    const int rc = std::system(command.c_str());
    if (rc != 0) throw std::runtime_error("openssl failed: " + command);
}

bool isAddress(const std::string& name) {
    in_addr v4{};
    in6_addr v6{};
    return inet_pton(AF_INET, name.c_str(), &v4) == 1 || inet_pton(AF_INET6, name.c_str(), &v6) == 1;
}

void onTlsInfo(const SSL* ssl, int where, int) {
    // Only the first handshake of a connection: TLS 1.3 reports its later messages too.
    if (!(where & SSL_CB_HANDSHAKE_START) || SSL_is_init_finished(ssl)) return;
    TlsLoopbackServer::countHandshake(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
}

}  // namespace

TestAuthority::TestAuthority(fs::path dir) : dir_(std::move(dir)), caFile_(dir_ / "ca.pem"), caKey_(dir_ / "ca.key") {
    fs::create_directories(dir_);
    openssl("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj '/CN=Vindel Test Authority'"
            " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign -keyout " +
            quoted(caKey_) + " -out " + quoted(caFile_));
}

IssuedCertificate TestAuthority::issue(const std::string& label, const std::vector<std::string>& names) const {
    const fs::path key = dir_ / (label + ".key");
    const fs::path request = dir_ / (label + ".csr");
    const fs::path cert = dir_ / (label + ".pem");
    const fs::path extensions = dir_ / (label + ".ext");
    std::string altNames;
    for (const auto& n : names) altNames += (altNames.empty() ? "" : ",") + std::string(isAddress(n) ? "IP:" : "DNS:") + n;
    std::ofstream(extensions) << "subjectAltName=" << altNames << "\nbasicConstraints=CA:FALSE\n"
                              << "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n";
    openssl("req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj '/CN=" + names.at(0) + "' -keyout " +
            quoted(key) + " -out " + quoted(request));
    openssl("x509 -req -days 2 -in " + quoted(request) + " -CA " + quoted(caFile_) + " -CAkey " + quoted(caKey_) +
            " -CAcreateserial -extfile " + quoted(extensions) + " -out " + quoted(cert));
    return {cert, key};
}

void TlsLoopbackServer::countHandshake(void* server) {
    if (server) ++static_cast<TlsLoopbackServer*>(server)->handshakes_;
}

TlsLoopbackServer::TlsLoopbackServer(const IssuedCertificate& certificate, std::string body) {
    const std::string cert = certificate.certFile.string();
    const std::string key = certificate.keyFile.string();
    bool loaded = false;
    server_ = std::make_unique<httplib::SSLServer>([&, this](SSL_CTX& ctx) {
        loaded = SSL_CTX_use_certificate_chain_file(&ctx, cert.c_str()) == 1 &&
                 SSL_CTX_use_PrivateKey_file(&ctx, key.c_str(), SSL_FILETYPE_PEM) == 1;
        SSL_CTX_set_app_data(&ctx, this);
        SSL_CTX_set_info_callback(&ctx, &onTlsInfo);
        return loaded;
    });
    if (!loaded || !server_->is_valid()) throw std::runtime_error("TlsLoopbackServer: certificate not loaded");
    server_->set_keep_alive_timeout(1);
    auto answer = [this, body](const httplib::Request&, httplib::Response& res) {
        ++requests_;
        res.set_content(body, "application/json");
    };
    server_->Get(".*", answer);
    server_->Post(".*", answer);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("TlsLoopbackServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsLoopbackServer::~TlsLoopbackServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace vindel::testsupport

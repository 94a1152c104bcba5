#include "localbackend/HttpsServer.h"

#include "localbackend/Pem.h"

#include <httplib.h>

namespace localbackend {
namespace {

constexpr std::size_t kWorkers = 4;
constexpr std::size_t kMostFields = 16;

bool RequireOwnCertificate(SSL_CTX& tls, const Identity& identity) {
    const Certificate certificate = ReadCertificate(identity.certificate);
    const PrivateKey key = ReadPrivateKey(identity.privateKey);
    SSL_CTX_set_verify(&tls, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    // With no sessions to resume, every connection shows the certificate.
    SSL_CTX_set_session_cache_mode(&tls, SSL_SESS_CACHE_OFF);
    return certificate && key && SSL_CTX_set_num_tickets(&tls, 0) &&
           SSL_CTX_set_min_proto_version(&tls, TLS1_3_VERSION) &&
           SSL_CTX_use_certificate(&tls, certificate.get()) && SSL_CTX_use_PrivateKey(&tls, key.get()) &&
           X509_STORE_add_cert(SSL_CTX_get_cert_store(&tls), certificate.get());
}

/// Reads a form of either kind. The library would do it, but refuses a URL-encoded one above 8 kB, which
/// a long list of likes reaches, and sets no limit on a chunked one.
bool ReadForm(const httplib::Request& from, const httplib::ContentReader& read, std::size_t room,
              Request& form) {
    std::string encoded;
    std::string* target = &encoded;
    const auto append = [&](const char* data, std::size_t size) {
        if (size > room)
            return false;
        room -= size;
        target->append(data, size);
        return true;
    };

    if (from.is_multipart_form_data()) {
        const auto beginPart = [&](const httplib::MultipartFormData& part) {
            if (part.name == "file")
                form.fileName = part.filename;
            const auto [field, isNew] = form.fields.try_emplace(part.name);
            target = &field->second;
            return isNew && form.fields.size() <= kMostFields;
        };
        return read(beginPart, append);
    }

    if (!read(append))
        return false;
    httplib::Params fields;
    httplib::detail::parse_query_text(encoded, fields);
    form.fields.insert(fields.begin(), fields.end());
    return true;
}

void Send(Reply reply, httplib::Response& response) {
    response.status = static_cast<int>(reply.status);
    response.set_header("Content-Type", reply.contentType);
    response.body = std::move(reply.body);
}

} // namespace

HttpsServer::HttpsServer(const Identity& identity, std::size_t largestBody, Handler handler)
    : server(std::make_unique<httplib::SSLServer>(
          [&](SSL_CTX& tls) { return RequireOwnCertificate(tls, identity); })) {
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would hold a worker, and hold up quitting until it timed out.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // The default options let other programs listen on the same port.
    server->set_socket_options([](socket_t) {});

    server->Get(".*", [=](const httplib::Request& from, httplib::Response& response) {
        Send(handler({Request::Method::Get, from.path}), response);
    });
    server->Post(".*", [=](const httplib::Request& from, httplib::Response& response,
                           const httplib::ContentReader& read) {
        Request request{Request::Method::Post, from.path};
        Send(ReadForm(from, read, largestBody, request)
                 ? handler(request)
                 : Reply::To({Status::BadRequest, "The form is malformed or too large."}),
             response);
    });
    Listen();
}

void HttpsServer::Listen() {
    port = server->is_valid() ? server->bind_to_any_port(kAddress) : -1;
    accounts::Require(port > 0, "No port could be opened.");
    listener = std::async(std::launch::async, [this] { server->listen_after_bind(); });
    // A stop that came before the listener runs would be lost, and the destructor would wait for ever.
    while (!server->is_running() &&
           listener.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
}

HttpsServer::~HttpsServer() {
    server->stop();
    listener.wait();
}

} // namespace localbackend

/*
 * Serves HTTPS on the loopback address by joining a TLS context that accepts one certificate, a
 * gate that owns the connections, and httplib, which parses requests and writes replies. The gate
 * hands a connection to Router::Serve, which wraps it in a ConnectionStream and lets the library
 * process one request from it. Catch-all routes turn that into a Request, reading the form of a
 * POST through ReadForm, and pass it to the handler, whose Reply goes back through Send. Running
 * holds the parts in the order in which they depend on each other.
 */
#include "localbackend/HttpsServer.h"

#include "localbackend/Pem.h"
#include "localbackend/TlsGate.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace localbackend {
namespace {

// LocalBackend's handler holds a lock for the whole of an answer, so what these threads overlap is
// the reading of forms and the sending of replies.
constexpr std::size_t kWorkers = 4;
constexpr std::size_t kMostFields = 16;

// One certificate plays both parts: the server shows it, and it is the single entry added to the
// store against which a client's is checked. A client therefore has to hold the same private key.
bool RequireOwnCertificate(SSL_CTX& tls, const Identity& identity) {
    const Certificate certificate = ReadCertificate(identity.certificate);
    const PrivateKey key = ReadPrivateKey(identity.privateKey);
    // With SSL_VERIFY_PEER alone, a client that sends no certificate would still complete the
    // handshake.
    SSL_CTX_set_verify(&tls, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    // With no sessions to resume, every connection shows the certificate.
    SSL_CTX_set_session_cache_mode(&tls, SSL_SESS_CACHE_OFF);
    // The null tests come first because the later calls need both objects. The certificate goes in
    // before the key, so that OpenSSL can reject a key that does not belong to it. The context
    // takes references of its own, so the local owners may go.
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
    // Where append writes: the whole text of a URL-encoded form, or the field of the multipart
    // part being read. A map's elements stay put while others are added, so the pointer holds.
    std::string* target = &encoded;
    const auto append = [&](const char* data, std::size_t size) {
        // Compared before subtracting, since room is unsigned and would wrap. All parts share it:
        // with 10 bytes of room, a piece of 6 leaves 4, and a next piece of 5 ends the reading.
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
            // A repeated name ends the reading, or its content would be appended to the first
            // one's. So does a seventeenth field.
            const auto [field, isNew] = form.fields.try_emplace(part.name);
            target = &field->second;
            return isNew && form.fields.size() <= kMostFields;
        };
        return read(beginPart, append);
    }

    if (!read(append))
        return false;
    // Split once the whole body is in, because a piece may end inside an escape such as %20.
    // Params can hold a name several times; the form keeps one value for each.
    httplib::Params fields;
    httplib::detail::parse_query_text(encoded, fields);
    form.fields.insert(fields.begin(), fields.end());
    return true;
}

void Send(Reply reply, httplib::Response& response) {
    // The enumerators are the HTTP codes themselves, so NotFound goes out as 404.
    response.status = static_cast<int>(reply.status);
    response.set_header("Content-Type", reply.contentType);
    response.body = std::move(reply.body);
}

using TlsContext = accounts::Owned<SSL_CTX, SSL_CTX_free>;

TlsContext MakeTlsContext(const Identity& identity) {
    TlsContext tls(SSL_CTX_new(TLS_server_method()));
    accounts::Require(tls && RequireOwnCertificate(*tls, identity), "The server's TLS could not be set up.");
    return tls;
}

// The library keeps a time-out in two parts: 5 seconds and 250000 microseconds become 5250 ms. A
// rest below one millisecond is cut off.
std::chrono::milliseconds Duration(time_t seconds, time_t microseconds) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(seconds) +
                                                                 std::chrono::microseconds(microseconds));
}

/// An admitted connection as the library reads and writes it.
class ConnectionStream final : public httplib::Stream {
public:
    explicit ConnectionStream(TlsConnection& connection) : connection(connection) {}

    bool is_readable() const override { return connection.AwaitReadable(); }
    bool is_writable() const override { return connection.AwaitWritable(); }
    ssize_t read(char* data, size_t size) override { return connection.Read(data, size); }
    ssize_t write(const char* data, size_t size) override { return connection.Write(data, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Describe(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Describe(::getsockname, ip, port);
    }
    socket_t socket() const override { return connection.Socket(); }

private:
    // Both socket calls have one signature, so `name` can be either. On failure the caller's
    // values stay as they were.
    void Describe(auto name, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = "";
        if (name(connection.Socket(), reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
            ip = text;
            port = ntohs(address.sin_port);
        }
    }

    TlsConnection& connection;
};

/// The library's parsing, routing and replies, with the connections left to the gate.
class Router final : public httplib::Server {
public:
    // The copying captures matter: the routes outlive the constructor's arguments, and keep their
    // own copy of the handler. The patterns match every path, so telling paths apart is left to
    // the handler.
    Router(std::size_t largestBody, const HttpsServer::Handler& handler) {
        Get(".*", [=](const httplib::Request& from, httplib::Response& response) {
            Send(handler({Request::Method::Get, from.path}), response);
        });
        Post(".*", [=](const httplib::Request& from, httplib::Response& response,
                       const httplib::ContentReader& read) {
            Request request{Request::Method::Post, from.path};
            // The handler runs only once the form has been read in full, so it never acts on part
            // of an upload.
            Send(ReadForm(from, read, largestBody, request)
                     ? handler(request)
                     : Reply::To({Status::BadRequest, "The form is malformed or too large."}),
                 response);
        });
    }

    /// One request to a connection: the worker is then free for the next, and the client is not waited for.
    void Serve(TlsConnection& connection) {
        ConnectionStream stream(connection);
        bool closedByClient = false;
        // The `true` tells the library to close after this reply, so it offers the client no
        // keep-alive.
        process_request(stream, true, closedByClient,
                        [&](httplib::Request& request) { request.ssl = &connection.Session(); });
    }

    /// The library's own time-outs, for each read and write while a request is served.
    TlsConnection::Waits Waits() const {
        return {.read = Duration(read_timeout_sec_, read_timeout_usec_),
                .write = Duration(write_timeout_sec_, write_timeout_usec_)};
    }
};

} // namespace

class HttpsServer::Running {
public:
    Running(const Identity& identity, std::size_t largestBody, const Handler& handler,
            const Admission& admission)
        : context(MakeTlsContext(identity)), router(largestBody, handler),
          gate(kAddress, *context,
               {.workers = kWorkers,
                .admissionTime = admission.deadline,
                .mostWaiting = admission.mostWaiting,
                .waits = router.Waits()},
               [this](TlsConnection& connection) { router.Serve(connection); }) {}

    int Port() const { return gate.Port(); }

private:
    // Members are built in this order, whatever the initializer list says: the gate is given the
    // context and the router's time-outs, so both must exist before it.
    const TlsContext context;
    Router router;
    /// Last, so that it stops before what it serves with goes.
    TlsGate gate;
};

HttpsServer::HttpsServer(const Identity& identity, std::size_t largestBody, Handler handler)
    : HttpsServer(identity, largestBody, std::move(handler), Admission{}) {}

// `running` is declared before `port`, so it is ready when its port is asked for.
HttpsServer::HttpsServer(const Identity& identity, std::size_t largestBody, Handler handler,
                         const Admission& admission)
    : running(std::make_unique<Running>(identity, largestBody, handler, admission)), port(running->Port()) {}

// Defined here because the unique_ptr can destroy a Running only where that class is complete.
HttpsServer::~HttpsServer() = default;

} // namespace localbackend

#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace localbackend {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    Failed = 500
};

/// Thrown to turn a request down; the text becomes the reply. The game takes any reply that holds the
/// word "success" for one, so the text never quotes the request.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& text) : std::runtime_error(text), status(status) {}
    Status status;
};

struct Request {
    enum class Method { Get, Post };

    Method method = Method::Post;
    /// Percent-decoded, without the query.
    std::string path;
    std::map<std::string, std::string, std::less<>> fields;
    /// The name given to the uploaded file, whose content is the field "file".
    std::string fileName;

    /// Both throw a `Refusal` when there is no such field.
    const std::string& Text(std::string_view name) const;
    int Integer(std::string_view name) const;
};

struct Reply {
    std::string body;
    const char* contentType = "text/plain; charset=utf-8";
    Status status = Status::Ok;

    static Reply Success() { return {"success"}; }
    static Reply Json(std::string body) { return {std::move(body), "application/json"}; }
    static Reply To(const Refusal& refusal) { return {.body = refusal.what(), .status = refusal.status}; }
};

} // namespace localbackend

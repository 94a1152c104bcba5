#pragma once

#include <openssl/err.h>

#include <memory>
#include <stdexcept>

namespace accounts {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an OpenSSL object: `Owned<EVP_PKEY, EVP_PKEY_free>`.
template <class Object, auto Free>
using Owned = std::unique_ptr<Object, FreeWith<Free>>;

/// Throws unless `succeeded`. The thread's error queue is left empty, since TLS code shares it.
inline void Require(bool succeeded, const char* failure) {
    if (succeeded)
        return;
    ERR_clear_error();
    throw std::runtime_error(failure);
}

} // namespace accounts

/*
 * Keeps secrets in known for the run and passes them on to the desktop's keyring through
 * libsecret. Get, Set and Delete work on known at once; the blocking Keyring calls go through
 * Enqueue, which chains each job to the one before by its future, so they run one at a time in the
 * order asked. Without a session bus, keyring stays null and known alone is used.
 */
#include "platform/credentials/KeyringCredentials.h"

#include "platform/log/Log.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kReadPatience{300};
constexpr std::chrono::seconds kQuitPatience{2};

// The attributes after these two are zero, and libsecret stops at the first one without a name.
const SecretSchema kSchema = {
    .name = "trimvale.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Asked for a session bus that is not there, GLib would launch one and leave it running.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

void Report(const GError* error) {
    if (error)
        LogInfo("The keyring is not available, so log-in data lasts for this run only: {}", error->message);
}

} // namespace

/// The blocking calls.
class KeyringCredentials::Keyring {
public:
    explicit Keyring(std::string profile) : profile(std::move(profile)) {}

    /// A locked keyring reads as empty: starting the game is no reason to ask for a password.
    std::string Read(const std::string& key) const {
        g_autoptr(GError) error = nullptr;
        GList* found = secret_password_search_sync(&kSchema, SECRET_SEARCH_LOAD_SECRETS, cancel.get(), &error,
                                                   "profile", profile.c_str(), "key", key.c_str(), nullptr);
        Report(error);
        std::string secret;
        if (found) {
            g_autoptr(SecretValue) value = secret_retrievable_retrieve_secret_sync(
                SECRET_RETRIEVABLE(found->data), cancel.get(), nullptr);
            // A locked item or a failed retrieval gives no value, and secret stays empty.
            if (const char* text = value ? secret_value_get_text(value) : nullptr)
                secret = text;
        }
        g_list_free_full(found, g_object_unref);
        return secret;
    }

    void Store(const std::string& key, const std::string& secret) const {
        g_autoptr(GError) error = nullptr;
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Trimvale log-in", secret.c_str(),
                                   cancel.get(), &error, "profile", profile.c_str(), "key", key.c_str(),
                                   nullptr);
        Report(error);
    }

    void Clear(const std::string& key) const {
        g_autoptr(GError) error = nullptr;
        secret_password_clear_sync(&kSchema, cancel.get(), &error, "profile", profile.c_str(), "key",
                                   key.c_str(), nullptr);
        Report(error);
    }

    /// Ends the call in progress and every later one.
    void GiveUp() const { g_cancellable_cancel(cancel.get()); }

private:
    const std::string profile;
    const std::unique_ptr<GCancellable, void (*)(gpointer)> cancel{g_cancellable_new(), g_object_unref};
};

KeyringCredentials::KeyringCredentials(std::string profile) {
    if (HasSessionBus())
        keyring = std::make_unique<Keyring>(std::move(profile));
}

KeyringCredentials::~KeyringCredentials() {
    // lastJob ends after all the earlier ones, so one wait covers the queue. The cancelled calls
    // are still waited for, because the jobs use this object.
    if (lastJob.valid() && lastJob.wait_for(kQuitPatience) == std::future_status::timeout) {
        keyring->GiveUp();
        lastJob.wait();
    }
}

std::string KeyringCredentials::Get(std::string_view key) {
    // A key already set, deleted or read is answered from known, so the keyring is asked at most
    // once for each key.
    const auto [entry, isNew] = known.try_emplace(std::string(key));
    if (isNew && keyring) {
        // Shared with the job, which may write its answer after Get has stopped waiting.
        const auto secret = std::make_shared<std::string>();
        Enqueue([this, secret, key = entry->first] { *secret = keyring->Read(key); });
        // The 300 ms also cover jobs queued earlier. When they run out, the empty text stays in
        // known until the key is set.
        if (lastJob.wait_for(kReadPatience) == std::future_status::ready)
            entry->second = *secret;
    }
    return entry->second;
}

void KeyringCredentials::Set(std::string_view key, std::string_view secret) {
    known[std::string(key)] = secret;
    Enqueue([this, key = std::string(key), secret = std::string(secret)] { keyring->Store(key, secret); });
}

void KeyringCredentials::Delete(std::string_view key) {
    // The empty entry stays, so that a later Get does not ask the keyring, where the old secret
    // may still await its Clear.
    known[std::string(key)].clear();
    Enqueue([this, key = std::string(key)] { keyring->Clear(key); });
}

void KeyringCredentials::Enqueue(std::function<void()> job) {
    if (!keyring)
        return;
    // Moving lastJob into the new job matters: a future from std::async waits for its job when it
    // is let go, so assigning over a live one would block the caller.
    lastJob = std::async(std::launch::async, [earlier = std::move(lastJob), job = std::move(job)]() mutable {
        if (earlier.valid())
            earlier.get();
        job();
    });
}

} // namespace platform

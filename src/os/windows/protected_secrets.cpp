#include "os/windows/protected_secrets.h"

#include "os/windows/texts.h"

#include <stdexcept>

namespace orvo::win {

ProtectedSecrets::ProtectedSecrets(SecretSlots& slots, LogSink log, Bound<DpapiProtector> protector)
    : slots_(slots), log_(std::move(log)), protector_(std::move(protector)) {}

std::optional<std::string> ProtectedSecrets::read(const std::string& key) {
    if (const auto kept = processOnly_.find(key); kept != processOnly_.end()) {
        return kept->second;
    }
    const std::optional<std::string> stored = slots_.load(key);
    if (!stored) {
        return std::nullopt;
    }
    if (!protector_) {
        // Not the stored text's fault: it stays for a run that can unprotect it.
        reportUnprotected(protector_.reason());
        return std::nullopt;
    }
    if (std::optional<std::string> secret = protector_->unprotect(*stored)) {
        return secret;
    }
    slots_.erase(key);
    if (log_) {
        log_(texts::kSecretUnreadable + key);
    }
    return std::nullopt;
}

void ProtectedSecrets::write(const std::string& key, const std::string& value) {
    const std::optional<std::string> text = protector_ ? protector_->protect(value) : std::nullopt;
    if (text) {
        slots_.save(key, *text);
        processOnly_.erase(key);
        return;
    }
    slots_.erase(key);
    processOnly_[key] = value;
    reportUnprotected(protector_ ? std::string(texts::kSecretProtectionRefused) : protector_.reason());
}

void ProtectedSecrets::remove(const std::string& key) {
    processOnly_.erase(key);
    if (!slots_.erase(key)) {
        throw std::runtime_error(texts::kSecretStaysStored + key);
    }
}

void ProtectedSecrets::reportUnprotected(const std::string& why) {
    if (reportedUnprotected_) {
        return;
    }
    reportedUnprotected_ = true;
    if (log_) {
        log_(texts::kSecretProtectionUnavailable + why);
    }
}

} // namespace orvo::win

#include "os/windows/dpapi_protector.h"

#include <gtest/gtest.h>

namespace orvo::win {
namespace {

TEST(DpapiProtector, RoundTripsATokenThroughBase64TextThatDoesNotShowIt) {
    const DpapiProtector protector;
    for (const std::string token : {"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MiJ9.c2ln", "令牌-ü-😀", ""}) {
        SCOPED_TRACE(token);
        const auto stored = protector.protect(token);
        ASSERT_TRUE(stored.has_value());
        EXPECT_FALSE(stored->empty());
        if (!token.empty()) {
            EXPECT_EQ(stored->find(token), std::string::npos);
        }
        EXPECT_EQ(
            stored->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos)
            << "stored text is base64 without line breaks: " << *stored;
        EXPECT_EQ(protector.unprotect(*stored), token);
    }
}

TEST(DpapiProtector, CorruptedOrForeignTextReadsAsNoToken) {
    const DpapiProtector protector;
    const std::string stored = protector.protect("secret-token").value();

    std::string flippedTail = stored;
    // The last characters encode the blob's integrity check and the encrypted secret.
    flippedTail[flippedTail.size() - 6] = flippedTail[flippedTail.size() - 6] == 'A' ? 'B' : 'A';

    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not base64", "%%% not a token %%%"},
        {"plain token stored unprotected", "secret-token"},
        {"truncated blob", stored.substr(0, stored.size() / 2)},
        {"corrupted blob", flippedTail},
        {"valid base64 of random bytes", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(protector.unprotect(c.text), std::nullopt);
    }
}

} // namespace
} // namespace orvo::win

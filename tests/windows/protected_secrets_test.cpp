#include "os/windows/protected_secrets.h"
#include "os/windows/texts.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvo::win {
namespace {

constexpr const char* kToken = "eyJhbGciOiJIUzI1NiJ9.令牌.c2ln";

// The preference store's part: texts by key, with a switch for a store that keeps what it is told
// to remove.
class MemorySlots final : public SecretSlots {
public:
    std::optional<std::string> load(const std::string& key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void save(const std::string& key, const std::string& text) override { texts[key] = text; }
    bool erase(const std::string& key) override {
        if (!refuseErase) {
            texts.erase(key);
        }
        return !texts.count(key);
    }

    std::map<std::string, std::string> texts;
    bool refuseErase = false;
};

struct Fixture {
    explicit Fixture(Bound<DpapiProtector> protector = {})
        : secrets(
              slots, [this](const std::string& line) { log.push_back(line); }, std::move(protector)) {}

    MemorySlots slots;
    std::vector<std::string> log;
    ProtectedSecrets secrets;
};

bool mentions(const std::vector<std::string>& log, const std::string& text) {
    for (const std::string& line : log) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(ProtectedSecrets, KeepsOnlyTheProtectedTextAndReadsItBackAfterARestart) {
    Fixture first;
    first.secrets.write("user_token", kToken);
    ASSERT_EQ(first.slots.texts.count("user_token"), 1u);
    const std::string stored = first.slots.texts["user_token"];
    EXPECT_EQ(stored.find("令牌"), std::string::npos);
    EXPECT_EQ(stored.find("c2ln"), std::string::npos);
    EXPECT_EQ(DpapiProtector().unprotect(stored), kToken);

    Fixture restarted;
    restarted.slots.texts = first.slots.texts;
    EXPECT_EQ(restarted.secrets.read("user_token"), kToken);
    EXPECT_EQ(restarted.secrets.read("other"), std::nullopt);
    EXPECT_TRUE(restarted.log.empty());

    restarted.secrets.remove("user_token");
    EXPECT_TRUE(restarted.slots.texts.empty());
    EXPECT_EQ(restarted.secrets.read("user_token"), std::nullopt);
    EXPECT_NO_THROW(restarted.secrets.remove("user_token")) << "a missing secret is no failure";
}

TEST(ProtectedSecrets, AStoredTextThatNoLongerUnprotectsIsDroppedWithOneLine) {
    for (const std::string& text :
         {std::string("not base64 %%%"), std::string(kToken),
          std::string("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="), std::string()}) {
        SCOPED_TRACE(text);
        Fixture f;
        f.slots.texts["user_token"] = text;
        f.slots.texts["user_info"] = "{}";
        EXPECT_EQ(f.secrets.read("user_token"), std::nullopt);
        EXPECT_EQ(f.slots.texts.count("user_token"), 0u) << "removed";
        EXPECT_EQ(f.slots.texts.count("user_info"), 1u) << "nothing else";
        ASSERT_EQ(f.log.size(), 1u);
        EXPECT_EQ(f.log[0], std::string(texts::kSecretUnreadable) + "user_token");
        EXPECT_EQ(f.secrets.read("user_token"), std::nullopt);
        EXPECT_EQ(f.log.size(), 1u);
    }
}

TEST(ProtectedSecrets, WithoutDataProtectionASecretLivesInThisProcessOnly) {
    const std::string stored = DpapiProtector().protect("older-token").value();
    Fixture f(Bound<DpapiProtector>(FunctionLookupError("crypt32.dll", "CryptProtectData")));
    f.slots.texts["kept"] = stored;
    f.slots.texts["user_token"] = stored;

    EXPECT_EQ(f.secrets.read("kept"), std::nullopt);
    EXPECT_EQ(f.slots.texts["kept"], stored) << "not the stored text's fault: it stays";

    f.secrets.write("user_token", kToken);
    EXPECT_EQ(f.slots.texts.count("user_token"), 0u) << "the older secret cannot come back at the next start";
    EXPECT_EQ(f.secrets.read("user_token"), kToken);
    f.secrets.write("user_token", "newer");
    EXPECT_EQ(f.secrets.read("user_token"), "newer");

    ASSERT_EQ(f.log.size(), 1u) << "said once";
    EXPECT_TRUE(mentions(f.log, texts::kSecretProtectionUnavailable));
    EXPECT_TRUE(mentions(f.log, "CryptProtectData"));
    EXPECT_FALSE(mentions(f.log, kToken));

    f.secrets.remove("user_token");
    EXPECT_EQ(f.secrets.read("user_token"), std::nullopt);
}

TEST(ProtectedSecrets, RemovingFailsWhileTheStoredTextStays) {
    Fixture f;
    f.secrets.write("user_token", kToken);
    f.slots.refuseErase = true;
    EXPECT_THROW(f.secrets.remove("user_token"), std::runtime_error);
    f.slots.refuseErase = false;
    EXPECT_NO_THROW(f.secrets.remove("user_token"));
    EXPECT_EQ(f.secrets.read("user_token"), std::nullopt);
}

} // namespace
} // namespace orvo::win

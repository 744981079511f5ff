#include "os/windows/authenticode_verifier.h"
#include "os/windows/system_paths.h"
#include "os/windows/texts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace orvo::win {
namespace {

constexpr const char* kPublisher = "Orvo 网络科技有限公司";

// Stands in for the trust verification, to drive the verifier's decisions on a signed file.
class FakeSignatureReader : public SignatureReader {
public:
    explicit FakeSignatureReader(SignatureReport report, int* calls = nullptr)
        : report_(std::move(report)), calls_(calls) {}
    SignatureReport read(const std::wstring&) const override {
        if (calls_) {
            ++*calls_;
        }
        return report_;
    }

private:
    SignatureReport report_;
    int* calls_;
};

AuthenticodeVerifier withSigner(long status, std::optional<std::string> signer, int* calls = nullptr) {
    return AuthenticodeVerifier(
        kPublisher, std::make_unique<FakeSignatureReader>(SignatureReport{status, std::move(signer)}, calls));
}

// A file in the build folder (the working folder of the test run).
std::wstring writeFile(const std::wstring& name, const std::string& content) {
    std::ofstream(std::filesystem::path(name), std::ios::binary) << content;
    return name;
}

TEST(AuthenticodeVerifier, RejectsUnsignedAndMissingFilesWithTheWindowsTrustCheck) {
    const AuthenticodeVerifier verifier(kPublisher);

    const auto ownExe = verifier.verify(currentExecutablePath());
    EXPECT_FALSE(ownExe.accepted) << "an unsigned program";
    EXPECT_EQ(ownExe.error, texts::kInstallerUnsigned);

    const auto text =
        verifier.verify(writeFile(L"orvo_update_not_a_program.exe", "MZ but not really a program"));
    EXPECT_FALSE(text.accepted);
    EXPECT_FALSE(text.error.empty());

    for (const std::wstring& missing :
         {std::wstring(L"orvo_update_missing.exe"), std::wstring(), std::wstring(L".")}) {
        const auto verdict = verifier.verify(missing);
        EXPECT_FALSE(verdict.accepted);
        EXPECT_EQ(verdict.error, texts::kInstallerMissing);
    }
}

TEST(AuthenticodeVerifier, AcceptsOnlyATrustedSignatureOfExactlyTheExpectedPublisher) {
    const std::wstring file = writeFile(L"orvo_update_signed.exe", "stand-in installer");
    const struct {
        const char* what;
        long status;
        std::optional<std::string> signer;
        bool accepted;
        std::string error;
    } cases[] = {
        {"expected publisher", 0, kPublisher, true, ""},
        {"other publisher", 0, "Other Games Ltd", false,
         std::string(texts::kInstallerPublisherMismatch) + "Other Games Ltd"},
        {"publisher differing in case", 0, "ORVO 网络科技有限公司", false,
         std::string(texts::kInstallerPublisherMismatch) + "ORVO 网络科技有限公司"},
        {"publisher as a prefix", 0, "Orvo 网络科技有限公司 Evil", false,
         std::string(texts::kInstallerPublisherMismatch) + "Orvo 网络科技有限公司 Evil"},
        {"no signer name", 0, std::nullopt, false, texts::kInstallerNoSigner},
        {"untrusted chain of the expected publisher", static_cast<long>(0x800B0109), kPublisher, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto verdict = withSigner(c.status, c.signer).verify(file);
        EXPECT_EQ(verdict.accepted, c.accepted);
        if (!c.error.empty() || c.accepted) {
            EXPECT_EQ(verdict.error, c.error);
        } else {
            EXPECT_EQ(verdict.error.rfind(texts::kInstallerUntrusted, 0), 0u) << verdict.error;
            EXPECT_NE(verdict.error.find("0x800B0109"), std::string::npos) << verdict.error;
        }
    }
}

TEST(AuthenticodeVerifier, FailsClosedBeforeAskingWindowsWhenNothingCanMatch) {
    const std::wstring file = writeFile(L"orvo_update_signed.exe", "stand-in installer");
    int calls = 0;
    const AuthenticodeVerifier unconfigured(
        "", std::make_unique<FakeSignatureReader>(SignatureReport{0, ""}, &calls));
    const auto verdict = unconfigured.verify(file);
    EXPECT_FALSE(verdict.accepted) << "an empty publisher setting never matches";
    EXPECT_EQ(verdict.error, texts::kInstallerPublisherUnset);

    withSigner(0, kPublisher, &calls).verify(L"orvo_update_missing.exe");
    EXPECT_EQ(calls, 0);
}

TEST(VerifyInstaller, RefusesEveryFileWhileTheTrustVerificationCannotBeBound) {
    const std::wstring file = writeFile(L"orvo_update_signed.exe", "stand-in installer");
    const auto unbound = verifyInstaller(
        kPublisher, file, Bound<SignatureReader>(FunctionLookupError("wintrust.dll", "WinVerifyTrust")));
    EXPECT_FALSE(unbound.accepted);
    EXPECT_EQ(unbound.error, std::string(texts::kInstallerCheckUnavailable) +
                                 "Failed to lookup function WinVerifyTrust in wintrust.dll");

    const auto signedByUs = verifyInstaller(
        kPublisher, file,
        Bound<SignatureReader>(std::make_unique<FakeSignatureReader>(SignatureReport{0, kPublisher})));
    EXPECT_TRUE(signedByUs.accepted) << signedByUs.error;

    const auto real = verifyInstaller(kPublisher, currentExecutablePath());
    EXPECT_FALSE(real.accepted);
    EXPECT_EQ(real.error, texts::kInstallerUnsigned) << "the Windows trust verification is the default";
}

} // namespace
} // namespace orvo::win

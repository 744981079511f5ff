#include "os/windows/network_profile_cleaner.h"

#include "os/windows/text_conversion.h"
#include "os/windows/texts.h"

#include <algorithm>
#include <array>
#include <exception>

namespace orvo::win {

namespace {

constexpr std::wstring_view kVirtualDescription = L"网络";
constexpr std::array<std::wstring_view, 6> kKeptNames = {L"网络",   L"网络 1", L"网络 2",
                                                         L"网络 3", L"网络 4", L"网络 5"};

std::string shownName(const NetworkProfile& profile) {
    return profile.name.empty() ? std::string(texts::kProfileUnknownName) : wideToUtf8(profile.name);
}

} // namespace

NetworkProfileCleaner::NetworkProfileCleaner(RegistryRoot root, std::wstring profilesPath, LogSink log)
    : registry_(std::make_unique<Registry>()), root_(root), path_(std::move(profilesPath)),
      log_(std::move(log)) {}

NetworkProfileCleaner::~NetworkProfileCleaner() = default;

void NetworkProfileCleaner::log(const std::string& line) const {
    if (log_) {
        log_(line);
    }
}

bool NetworkProfileCleaner::shouldRemove(std::wstring_view description, std::wstring_view name) {
    return description == kVirtualDescription &&
           std::find(kKeptNames.begin(), kKeptNames.end(), name) == kKeptNames.end();
}

std::wstring NetworkProfileCleaner::profileName(const std::wstring& guid) const {
    try {
        const auto key = registry_->open(root_, path_ + L"\\" + guid, Registry::kReadAccess);
        if (!key) {
            return guid;
        }
        const auto name = key->readString(L"ProfileName");
        return name && !name->empty() ? *name : guid;
    } catch (const std::exception& error) {
        log(texts::kProfileNameFailed + std::string(error.what()));
        return guid;
    }
}

std::wstring NetworkProfileCleaner::description(const std::wstring& guid) const {
    try {
        const auto key = registry_->open(root_, path_ + L"\\" + guid, Registry::kReadAccess);
        if (!key) {
            return {};
        }
        return key->readString(L"Description").value_or(std::wstring());
    } catch (const std::exception& error) {
        log(texts::kProfileDescriptionFailed + std::string(error.what()));
        return {};
    }
}

std::vector<NetworkProfile> NetworkProfileCleaner::profiles() const {
    std::vector<NetworkProfile> list;
    try {
        long status = 0;
        const auto key = registry_->open(root_, path_, Registry::kReadAccess, &status);
        if (!key) {
            log(texts::kProfilesOpenFailed + std::to_string(status));
            return list;
        }
        for (unsigned long index = 0;; ++index) {
            const std::wstring guid = key->subKeyName(index, status);
            if (status == Registry::kNoMoreItems) {
                break;
            }
            if (status != 0) {
                log(texts::kProfilesEnumFailed + std::to_string(status));
                break;
            }
            if (!guid.empty()) {
                try {
                    list.push_back({guid, profileName(guid)});
                } catch (const std::exception& error) {
                    log(texts::kProfileGuidFailed + std::string(error.what()));
                }
            }
            if (index >= kLastIndex) {
                log(texts::kProfilesTooMany);
                break;
            }
        }
    } catch (const std::exception& error) {
        log(texts::kProfilesReadFailed + std::string(error.what()));
    }
    return list;
}

std::vector<NetworkProfile> NetworkProfileCleaner::select(const std::vector<NetworkProfile>& all) const {
    std::vector<NetworkProfile> selected;
    try {
        // The clean-up is refused as a whole when the profile key is no longer readable.
        if (!registry_->open(root_, path_, Registry::kReadAccess)) {
            log(texts::kProfilesOpenForRules);
        } else {
            for (const auto& profile : all) {
                if (shouldRemove(description(profile.guid), profile.name)) {
                    selected.push_back(profile);
                }
            }
        }
        log(texts::kProfilesSelectedBefore + std::to_string(selected.size()) + texts::kProfilesSelectedAfter);
    } catch (const std::exception& error) {
        log(texts::kProfileRulesFailed + std::string(error.what()));
    }
    return selected;
}

bool NetworkProfileCleaner::clean() const {
    try {
        log(texts::kProfileCleanStart);
        const auto all = profiles();
        if (all.empty()) {
            log(texts::kProfilesNone);
            return false;
        }
        const auto selected = select(all);
        const auto isSelected = [&selected](const NetworkProfile& profile) {
            return std::any_of(selected.begin(), selected.end(),
                               [&profile](const NetworkProfile& s) { return s.guid == profile.guid; });
        };

        log(texts::kProfilesKeptBefore + std::to_string(all.size() - selected.size()) +
            texts::kProfilesKeptAfter);
        for (const auto& profile : all) {
            if (!isSelected(profile)) {
                log(texts::kProfileKeptName + shownName(profile));
                log(texts::kProfileKeptGuid + wideToUtf8(profile.guid));
            }
        }

        log(texts::kProfilesToCleanBefore + std::to_string(selected.size()) + texts::kProfilesToCleanAfter);
        if (selected.empty()) {
            log(texts::kProfilesNothingToClean);
            return true;
        }

        log(texts::kProfilesCleanBegin);
        std::size_t deleted = 0;
        for (const auto& profile : selected) {
            const std::string guid = wideToUtf8(profile.guid);
            log(texts::kProfileDeleting + shownName(profile) + " (" + guid + ")");
            try {
                if (registry_->deleteTree(root_, path_ + L"\\" + profile.guid) == 0) {
                    ++deleted;
                    log(texts::kProfileDeleted);
                } else {
                    log(texts::kProfileDeleteFailed);
                }
            } catch (const std::exception& error) {
                log(texts::kProfileDeleteErrorBefore + guid + texts::kProfileDeleteErrorAfter + error.what());
            }
        }
        log(texts::kProfilesDoneBefore + std::to_string(deleted) + "/" + std::to_string(selected.size()) +
            texts::kProfilesDoneAfter);
        return deleted > 0;
    } catch (const std::exception& error) {
        log(texts::kProfileCleanFailed + std::string(error.what()));
        return false;
    }
}

} // namespace orvo::win

#include "pages/settings/personal_settings/personal_settings_state.h"

#include "models/sys/record_readers.h"
#include "models/user/badge_selection.h"
#include "pages/settings/personal_settings/texts.h"

namespace orvo {

namespace {

bool isWornMark(const Json& entry) {
    const auto it = entry.find("isEquip");
    return it != entry.end() && it->is_number() && *it == 1;
}

} // namespace

QString PersonalSettingsState::nicknameSuffixOf(const QString& nicknameCode) {
    const qsizetype hash = nicknameCode.lastIndexOf(u'#');
    return hash < 0 ? nicknameCode : nicknameCode.mid(hash);
}

std::vector<UserBadge> PersonalSettingsState::readBadges(const Json& list) {
    std::vector<UserBadge> out;
    if (!list.is_array())
        return out;
    for (const Json& entry : list) {
        if (!entry.is_object())
            throw JsonError("badgeList", "an entry that is not an object");
        UserBadge badge;
        // On this page a badge is known by its "badgeId"; the entry's own "id" is not read.
        badge.badgeId = lenientString(entry, "badgeId");
        badge.id = badge.badgeId;
        badge.isEquip = isWornMark(entry) ? 1 : 0;
        badge.createTime = requireDateTime(entry, "createTime");
        badge.title = readString(entry, "title");
        badge.link = readString(entry, "link");
        badge.introduction = readOptString(entry, "introduction");
        out.push_back(std::move(badge));
    }
    return out;
}

void PersonalSettingsState::load(const Json& answer) {
    if (!answer.is_object())
        throw JsonError("userInfo", "the answer is not an object");
    const Json& info = requireObject(answer, "userInfo");
    PersonalProfileValues v;
    v.nickname = readString(info, "nickname");
    v.introduction = readString(info, "introduction");
    v.avatarPreview = readString(info, "headPortraitPreview");
    v.avatarPath = readString(info, "headPortrait");
    v.bannerPath = readString(info, "background");
    v.bannerPreview = readString(info, "backgroundPreview");
    if (v.bannerPreview.isEmpty())
        v.bannerPreview = personal_texts::kBannerPlaceholder;
    const QString suffix = nicknameSuffixOf(readString(info, "nicknameCode"));
    const auto list = answer.find("badgeList");
    if (list != answer.end())
        v.badges = readBadges(*list);
    for (const UserBadge& badge : v.badges)
        if (badge.isWorn())
            v.wornIds.append(badge.id);
    m_baseline = v;
    m_current = std::move(v);
    m_suffix = suffix;
}

void PersonalSettingsState::setAvatar(const QString& preview, const QString& path) {
    m_current.avatarPreview = preview;
    m_current.avatarPath = path;
}

void PersonalSettingsState::setBanner(const QString& preview, const QString& path) {
    m_current.bannerPreview = preview;
    m_current.bannerPath = path;
}

void PersonalSettingsState::setWornIds(const QStringList& worn) {
    m_current.wornIds = worn;
    m_current.badges = BadgeSelection::withEquipMarks(m_baseline.badges, worn);
}

bool PersonalSettingsState::isDirty() const {
    return m_current.nickname != m_baseline.nickname || m_current.introduction != m_baseline.introduction ||
           m_current.avatarPreview != m_baseline.avatarPreview ||
           m_current.bannerPreview != m_baseline.bannerPreview ||
           !BadgeSelection::sameWornSet(m_current.wornIds, m_baseline.wornIds);
}

void PersonalSettingsState::reset() {
    m_current = m_baseline;
    m_current.badges = BadgeSelection::withEquipMarks(m_baseline.badges, m_baseline.wornIds);
}

void PersonalSettingsState::commit(const PersonalProfileValues& sent) {
    // The badge list itself never changes on this page; only its equip marks follow the save.
    std::vector<UserBadge> badges = BadgeSelection::withEquipMarks(m_baseline.badges, sent.wornIds);
    m_baseline = sent;
    m_baseline.badges = std::move(badges);
}

User PersonalSettingsState::previewUser(const QDateTime& now) const {
    User u;
    u.nickname = m_current.nickname;
    u.nicknameCode = m_current.nickname + m_suffix;
    u.headPortrait = m_current.avatarPreview;
    u.background = m_current.bannerPreview;
    u.introduction = m_current.introduction;
    u.createTime = now;
    u.updateTime = now;
    u.isOnline = false;
    return u;
}

std::vector<UserBadge> PersonalSettingsState::previewBadges() const {
    return BadgeSelection::wornInOwnedOrder(m_current.badges, m_current.wornIds);
}

} // namespace orvo

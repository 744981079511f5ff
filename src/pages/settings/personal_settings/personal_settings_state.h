#pragma once

#include "foundation/json.h"
#include "models/user.h"
#include "models/user/user_badge.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvo {

// The editable profile values of the personal settings page. Pictures are kept twice: the
// address to show and the stored path to send back.
struct PersonalProfileValues {
    QString nickname;
    QString introduction; // delta JSON text; empty when the user has none
    QString avatarPreview;
    QString avatarPath;
    QString bannerPreview;
    QString bannerPath;
    std::vector<UserBadge> badges; // the owned badges, each with its equip mark
    QStringList wornIds;           // in the order the badges were put on
};

// The page's values without any widget: the current values against a baseline (what was last
// loaded or saved), the dirty check, reset, the values a save sends and the preview record.
class PersonalSettingsState {
public:
    // Reads the editable profile answer ({"userInfo", "badgeList"}) into both baseline and current.
    // A missing "userInfo" object, or a badge without a "createTime" text, throws JsonError and
    // leaves the state as it was.
    void load(const Json& answer);

    const PersonalProfileValues& current() const { return m_current; }
    const PersonalProfileValues& baseline() const { return m_baseline; }
    // The tag after the nickname: "nicknameCode" from its last "#" on, else the whole text.
    const QString& nicknameSuffix() const { return m_suffix; }
    static QString nicknameSuffixOf(const QString& nicknameCode);

    void setNickname(const QString& nickname) { m_current.nickname = nickname; }
    void setIntroduction(const QString& introduction) { m_current.introduction = introduction; }
    void setAvatar(const QString& preview, const QString& path);
    void setBanner(const QString& preview, const QString& path);
    // The worn list the badge selector hands back; the current badges follow its marks.
    void setWornIds(const QStringList& worn);

    // Nickname, introduction, avatar or banner address differ from the baseline, or the worn ids
    // differ as a set (their order alone is no change).
    bool isDirty() const;
    // Every current value takes its baseline value.
    void reset();
    // What a save sends: the current values.
    PersonalProfileValues saveRequest() const { return m_current; }
    // The save of `sent` went through: those values become the baseline. Edits made meanwhile
    // stay current, so they still count as unsaved.
    void commit(const PersonalProfileValues& sent);

    // The user the live preview shows: built from the current values at `now`.
    User previewUser(const QDateTime& now) const;
    // The worn badges, in the order of the badge list.
    std::vector<UserBadge> previewBadges() const;

    // The badge records of a "badgeList": each identified by its "badgeId".
    static std::vector<UserBadge> readBadges(const Json& list);

private:
    PersonalProfileValues m_current;
    PersonalProfileValues m_baseline;
    QString m_suffix;
};

} // namespace orvo

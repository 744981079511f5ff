#include "models/user/badge_selection.h"

namespace orvo {

bool BadgeSelection::allTickedWorn(const QStringList& ticked, const QStringList& worn) {
    for (const QString& id : ticked)
        if (!worn.contains(id))
            return false;
    return true;
}

QStringList BadgeSelection::toggleTicked(const QStringList& ticked, const QString& id) {
    QStringList out = ticked;
    if (out.contains(id))
        out.removeAll(id);
    else
        out.append(id);
    return out;
}

QStringList BadgeSelection::equip(const QStringList& worn, const QStringList& ticked) {
    QStringList out = worn;
    for (const QString& id : ticked)
        if (!out.contains(id))
            out.append(id);
    return out;
}

QStringList BadgeSelection::unequip(const QStringList& worn, const QStringList& ticked) {
    QStringList out;
    for (const QString& id : worn)
        if (!ticked.contains(id))
            out.append(id);
    return out;
}

QStringList BadgeSelection::applyAction(const QStringList& worn, const QStringList& ticked) {
    return allTickedWorn(ticked, worn) ? unequip(worn, ticked) : equip(worn, ticked);
}

std::vector<UserBadge> BadgeSelection::wornInOwnedOrder(const std::vector<UserBadge>& owned,
                                                        const QStringList& worn) {
    std::vector<UserBadge> out;
    for (const UserBadge& b : owned)
        if (worn.contains(b.id))
            out.push_back(b);
    return out;
}

std::vector<UserBadge> BadgeSelection::withEquipMarks(const std::vector<UserBadge>& owned,
                                                      const QStringList& worn) {
    std::vector<UserBadge> out = owned;
    for (UserBadge& b : out)
        b.isEquip = worn.contains(b.id) ? 1 : 0;
    return out;
}

bool BadgeSelection::sameWornSet(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size())
        return false;
    for (const QString& id : a)
        if (!b.contains(id))
            return false;
    return true;
}

} // namespace orvo

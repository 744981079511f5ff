#pragma once

#include "models/user/user_badge.h"

#include <QStringList>
#include <vector>

namespace orvo {

// The list logic of putting badges on and taking them off. The worn list keeps the order in
// which badges were put on; the ticked list the order in which they were ticked.
class BadgeSelection {
public:
    // True when every ticked id is worn, also when nothing is ticked.
    static bool allTickedWorn(const QStringList& ticked, const QStringList& worn);
    // The ticked list with `id` removed when present, else appended.
    static QStringList toggleTicked(const QStringList& ticked, const QString& id);
    // The worn list followed by every ticked id not yet worn, in ticking order.
    static QStringList equip(const QStringList& worn, const QStringList& ticked);
    // The worn list without every ticked id.
    static QStringList unequip(const QStringList& worn, const QStringList& ticked);
    // What the action button does: take off when every ticked id is worn, else put on.
    static QStringList applyAction(const QStringList& worn, const QStringList& ticked);
    // The owned badges that are worn, in the order of the owned list.
    static std::vector<UserBadge> wornInOwnedOrder(const std::vector<UserBadge>& owned,
                                                   const QStringList& worn);
    // Copies of `owned` with `isEquip` 1 exactly for the worn ids.
    static std::vector<UserBadge> withEquipMarks(const std::vector<UserBadge>& owned,
                                                 const QStringList& worn);
    // Same ids, whatever their order (a different count also differs).
    static bool sameWornSet(const QStringList& a, const QStringList& b);
};

} // namespace orvo

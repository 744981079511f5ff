#include "models/user/badge_selection.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

UserBadge badge(const char* id) {
    UserBadge b;
    b.id = id;
    b.badgeId = id;
    return b;
}

QStringList ids(const std::vector<UserBadge>& badges) {
    QStringList out;
    for (const auto& b : badges)
        out << b.id;
    return out;
}

} // namespace

TEST(BadgeSelection, ActionButtonPutsOnOrTakesOff) {
    struct Case {
        const char* name;
        QStringList worn;
        QStringList ticked;
        bool allWorn;
        QStringList after;
    } cases[] = {
        {"nothing ticked: disabled take-off, no change", {"a"}, {}, true, {"a"}},
        {"a worn and a new one: the new one goes last", {"a", "b"}, {"c", "a"}, false, {"a", "b", "c"}},
        {"new ones in ticking order", {"a"}, {"d", "c"}, false, {"a", "d", "c"}},
        {"only worn ones: exactly those come off", {"a", "b", "c"}, {"c", "a"}, true, {"b"}},
        {"a worn id with no owned badge stays", {"ghost", "a"}, {"a"}, true, {"ghost"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BadgeSelection::allTickedWorn(c.ticked, c.worn), c.allWorn);
        const QStringList after = BadgeSelection::applyAction(c.worn, c.ticked);
        EXPECT_EQ(after, c.after);
        // After putting on, every ticked badge is worn, so the button then takes them off.
        if (!c.allWorn) {
            EXPECT_TRUE(BadgeSelection::allTickedWorn(c.ticked, after));
        }
    }
}

TEST(BadgeSelection, TickingAndOwnedOrder) {
    QStringList ticked;
    ticked = BadgeSelection::toggleTicked(ticked, "b");
    ticked = BadgeSelection::toggleTicked(ticked, "a");
    EXPECT_EQ(ticked, (QStringList{"b", "a"}));
    ticked = BadgeSelection::toggleTicked(ticked, "b");
    EXPECT_EQ(ticked, (QStringList{"a"}));

    const std::vector<UserBadge> owned{badge("a"), badge("b"), badge("c")};
    // The row follows the owned order, not the order of putting on.
    EXPECT_EQ(ids(BadgeSelection::wornInOwnedOrder(owned, {"c", "ghost", "a"})), (QStringList{"a", "c"}));
    const auto marked = BadgeSelection::withEquipMarks(owned, {"c"});
    EXPECT_EQ(marked[0].isEquip, 0);
    EXPECT_EQ(marked[2].isEquip, 1);

    EXPECT_TRUE(BadgeSelection::sameWornSet({"a", "b"}, {"b", "a"})); // order alone is no change
    EXPECT_FALSE(BadgeSelection::sameWornSet({"a"}, {"a", "b"}));
    EXPECT_FALSE(BadgeSelection::sameWornSet({"a", "c"}, {"a", "b"}));
}

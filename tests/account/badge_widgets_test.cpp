// The badge selector's popup and the badge tooltip, driven as a user would.
#include "account/login_fixture.h"
#include "widgets/badge/badge_hover_widget.h"
#include "widgets/badge/badge_picker.h"
#include "widgets/badge/badge_selector.h"
#include "widgets/badge/badge_tile.h"
#include "widgets/badge/badge_tooltip.h"
#include "widgets/badge/texts.h"
#include "widgets/form/app_button.h"
#include "widgets/popup/popup_panel.h"

#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <ctime>

using namespace orvo;
using namespace orvo::test;

namespace {

UserBadge badge(const char* id, const char* title) {
    UserBadge b;
    b.id = QString::fromUtf8(id);
    b.badgeId = b.id;
    b.title = QString::fromUtf8(title);
    b.link = QStringLiteral("assets/none/%1.png").arg(b.id); // no such picture: the placeholder
    b.createTime = QDateTime(QDate(2024, 3, 5), QTime(20, 0));
    return b;
}

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class BadgeSelectorTest : public AccountUiFixture {
protected:
    // A selector on the page whose caller takes every change back, as the settings page does.
    BadgeSelector* selector(QStringList worn,
                            std::vector<UserBadge> owned = {badge("a", "先锋"), badge("b", "房主"),
                                                            badge("c", "夜猫子")}) {
        auto* s = new BadgeSelector(std::move(owned), std::move(worn), [this](const QStringList& next) {
            changes << next;
            current->setWornBadgeIds(next);
        });
        current = s;
        s->setParent(page.get());
        s->move(300, 40);
        s->resize(400, 60);
        s->show();
        return s;
    }
    void clickOn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void tick(BadgeSelector* s, const char* id) { clickOn(s->picker()->tile(text(id))); }
    QString action(BadgeSelector* s) { return s->picker()->actionButton()->text(); }

    BadgeSelector* current = nullptr;
    QList<QStringList> changes;
};

} // namespace

TEST_F(BadgeSelectorTest, NoOwnedBadgesShowsTheEmptyTextAndADisabledTakeOff) {
    BadgeSelector* s = selector({}, {});
    ASSERT_NE(s->addButton(), nullptr);
    clickOn(s->addButton());
    ASSERT_TRUE(s->isPickerOpen());
    EXPECT_TRUE(s->picker()->showsEmptyText());
    EXPECT_EQ(action(s), text(badge_texts::kUnequip));
    EXPECT_FALSE(s->picker()->actionButton()->isActive());
    s->picker()->actionButton()->click();
    EXPECT_TRUE(changes.isEmpty());
    // The panel sits 8 px below the add button.
    // The overlay covers the page, so page coordinates are overlay coordinates.
    const QRect button(s->addButton()->mapTo(page.get(), QPoint(0, 0)), s->addButton()->size());
    const auto* panel = qobject_cast<PopupPanel*>(s->picker()->parentWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->boxGeometry().top(), button.bottom() + 1 + 8);
    EXPECT_NEAR(panel->boxGeometry().center().x(), button.center().x(), 1);
}

TEST_F(BadgeSelectorTest, EquipAppendsTheNewOnesInTickingOrder) {
    BadgeSelector* s = selector({"b"});
    ASSERT_EQ(s->addButton(), nullptr);
    ASSERT_EQ(s->wornPictures().size(), 1);
    clickOn(s->wornPictures()[0]);
    ASSERT_TRUE(s->isPickerOpen());
    EXPECT_EQ(s->tickedIds(), QStringList{"b"}); // opened from a worn badge: just that one
    EXPECT_EQ(action(s), text(badge_texts::kUnequip));
    tick(s, "c");
    tick(s, "a");
    EXPECT_EQ(s->tickedIds(), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(action(s), text(badge_texts::kEquip));
    s->picker()->actionButton()->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0], (QStringList{"b", "c", "a"}));
    // The popup stays with its ticks; everything ticked is worn now.
    EXPECT_TRUE(s->isPickerOpen());
    EXPECT_EQ(action(s), text(badge_texts::kUnequip));
    EXPECT_TRUE(s->picker()->tile("c")->isWorn());
    // The row follows the owned order, not the wearing order.
    waitUntil([&] { return s->wornPictures().size() == 3; });
    EXPECT_EQ(s->wornPictures().size(), 3);
}

TEST_F(BadgeSelectorTest, TakeOffRemovesExactlyTheTickedOnes) {
    BadgeSelector* s = selector({"c", "a", "b"});
    clickOn(s->wornPictures()[0]); // "a", the first in owned order
    EXPECT_EQ(s->tickedIds(), QStringList{"a"});
    tick(s, "b");
    tick(s, "b"); // untick again
    tick(s, "c");
    EXPECT_EQ(s->tickedIds(), (QStringList{"a", "c"}));
    EXPECT_TRUE(s->areAllSelectedBadgesEquipped());
    s->picker()->actionButton()->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0], QStringList{"b"});
    EXPECT_EQ(action(s), text(badge_texts::kEquip)); // the ticked ones are no longer worn
}

TEST_F(BadgeSelectorTest, AddButtonEmptiesTheTicksAndATapOutsideCloses) {
    BadgeSelector* s = selector({});
    clickOn(s->addButton());
    tick(s, "a");
    ASSERT_TRUE(s->isPickerOpen());
    // A tap outside the panel closes it.
    QWidget* under = page->childAt(QPoint(900, 650));
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(page.get(), QPoint(900, 650)));
    EXPECT_TRUE(waitUntil([&] { return !s->isPickerOpen(); }));
    clickOn(s->addButton());
    EXPECT_TRUE(s->tickedIds().isEmpty());
}

TEST_F(BadgeSelectorTest, WornIdsWithoutAnOwnedBadgeShowNothingAndStay) {
    BadgeSelector* s = selector({"ghost"});
    EXPECT_EQ(s->addButton(), nullptr);
    EXPECT_TRUE(s->wornPictures().isEmpty());
    s->setWornBadgeIds({"ghost", "a"});
    ASSERT_EQ(s->wornPictures().size(), 1);
    clickOn(s->wornPictures()[0]);
    tick(s, "b");
    s->picker()->actionButton()->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0], (QStringList{"ghost", "a", "b"}));
}

TEST(BadgeTooltip, ReadsTheMapWithItsDefaults) {
    TestContext ctx;
    struct Case {
        Json badge;
        const char* title;
        const char* link;
        const char* introduction;
        bool obtained;
    } cases[] = {
        {Json::object(), "未知徽章", "", "", false},
        {Json{{"title", "先锋"},
              {"link", "https://x/a.png"},
              {"introduction", ""},
              {"createTime", "2024-03-05T10:00:00"}},
         "先锋", "https://x/a.png", "", true},
        {Json{{"title", "<b>粗</b>"}, {"introduction", "首批用户"}, {"createTime", nullptr}}, "<b>粗</b>", "",
         "首批用户", false},
        {Json{{"title", 7}, {"createTime", "not a date"}}, "未知徽章", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge.dump());
        const BadgeTooltip::Fields f = BadgeTooltip::read(c.badge);
        EXPECT_EQ(f.title, text(c.title));
        EXPECT_EQ(f.link, text(c.link));
        EXPECT_EQ(f.introduction, text(c.introduction));
        EXPECT_EQ(!f.obtainedLine().isEmpty(), c.obtained);
    }
}

TEST(BadgeTooltip, ObtainedDateIsTheLocalDateOfTheInstant) {
    TestContext ctx;
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    BadgeTooltip::Fields f;
    // A day no other test reads: local offsets are remembered per day for a minute.
    f.createTime = "2023-11-09T20:30:00Z"; // 04:30 the next morning in UTC+8
    EXPECT_EQ(f.obtainedLine(), text("获得时间: 2023-11-10"));
    if (before.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    tzset();
}

class BadgeTooltipHoverTest : public AccountUiFixture {};

TEST_F(BadgeTooltipHoverTest, HoverShowsTheCardAboveWithoutAnEmptyIntroduction) {
    auto* tip = new BadgeTooltip(
        Json{{"title", "夜猫子"}, {"introduction", ""}, {"createTime", "2024-03-05T10:00:00"}}, page.get());
    tip->move(300, 300);
    tip->show();
    EXPECT_EQ(tip->size(), QSize(20, 20));
    QEnterEvent enter(QPointF(5, 5), tip->mapToGlobal(QPointF(5, 5)), tip->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(tip, &enter);
    ASSERT_TRUE(tip->isOpen());
    PopupPanel* panel = tip->panel();
    ASSERT_NE(panel, nullptr);
    QStringList lines;
    for (QLabel* l : panel->findChildren<QLabel*>())
        lines << l->text();
    EXPECT_EQ(lines, (QStringList{"夜猫子", "获得时间: 2024-03-05"}));
    // The card's box ends 20 px above the picture and is 150 wide.
    const QRect box = panel->boxGeometry();
    EXPECT_EQ(box.width(), 150);
    EXPECT_EQ(box.bottom() + 1, tip->mapTo(page.get(), QPoint(0, 0)).y() - 20);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tip, &leave);
    EXPECT_FALSE(tip->isOpen());
}

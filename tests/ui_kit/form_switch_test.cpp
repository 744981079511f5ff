#include "support/test_context.h"
#include "widgets/form/app_switch.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

TEST(FormSwitch, AsksForTheOtherStateAndKeepsItsOwnUntilTheOwnerSetsIt) {
    test::TestContext ctx;
    AppSwitch control;
    QSignalSpy asked(&control, &AppSwitch::changed);

    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::keyClick(&control, Qt::Key_Space);
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked[0][0].toBool(), true);
    EXPECT_EQ(asked[1][0].toBool(), true);
    EXPECT_FALSE(control.isChecked()); // never commits itself

    control.setChecked(true);
    QTest::keyClick(&control, Qt::Key_Return);
    ASSERT_EQ(asked.count(), 3);
    EXPECT_EQ(asked[2][0].toBool(), false);
    EXPECT_TRUE(control.isChecked());
    QTest::mouseClick(&control, Qt::RightButton);
    EXPECT_EQ(asked.count(), 3);
}

TEST(FormSwitch, DisabledTakesNoClickOrKey) {
    test::TestContext ctx;
    AppSwitch control;
    QSignalSpy asked(&control, &AppSwitch::changed);
    control.setEnabled(false);
    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::keyClick(&control, Qt::Key_Space);
    QTest::keyClick(&control, Qt::Key_Enter);
    EXPECT_EQ(asked.count(), 0);
    EXPECT_FALSE(control.isChecked());
}

#include "support/test_context.h"
#include "widgets/form/number_input.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace orvo;

namespace {

// A host that owns the value: it records what the control reports and passes it back.
struct Host {
    explicit Host(NumberInput& input) {
        QObject::connect(&input, &NumberInput::changed, &input, [this, &input](qint64 v) {
            reports.push_back(v);
            input.setValue(v);
        });
    }
    std::vector<qint64> reports;
};

// Replaces the whole text as one edit of the user (a paste over a selection).
void replaceText(NumberInput& input, const QString& text) {
    input.lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(input.lineEdit(), Qt::Key_Delete);
    else
        input.lineEdit()->insert(text);
}

} // namespace

TEST(FormNumberInput, EditsFollowTheUpdateRule) {
    test::TestContext ctx;
    struct Case {
        const char* name;
        qint64 value;
        QString typed;
        std::vector<qint64> reports;
        QString text;
    } cases[] = {
        {"a number", 5, QStringLiteral("12"), {12}, QStringLiteral("12")},
        {"zero becomes one", 1, QStringLiteral("0"), {1}, QStringLiteral("1")},
        {"cleared becomes one", 5, QString(), {1}, QStringLiteral("1")},
        {"leading zeros stay when the value does not change",
         7,
         QStringLiteral("007"),
         {7},
         QStringLiteral("007")},
        {"the host's new value replaces them", 3, QStringLiteral("007"), {7}, QStringLiteral("7")},
        {"too many digits: back to the value",
         5,
         QStringLiteral("99999999999999999999999"),
         {},
         QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberInput input(c.value);
        Host host(input);
        input.show();
        replaceText(input, c.typed);
        EXPECT_EQ(host.reports, c.reports);
        EXPECT_EQ(input.text(), c.text);
        EXPECT_EQ(input.lineEdit()->cursorPosition(), input.text().size()); // caret at the end
    }
}

TEST(FormNumberInput, OnlyDigitsCanBeTypedAndEnterReportsAgain) {
    test::TestContext ctx;
    NumberInput input(5);
    Host host(input);
    input.show();
    input.lineEdit()->setCursorPosition(1);
    QTest::keyClicks(input.lineEdit(), QStringLiteral("a-"));
    EXPECT_EQ(input.text(), "5");
    EXPECT_TRUE(host.reports.empty());
    QTest::keyClicks(input.lineEdit(), QStringLiteral("0"));
    EXPECT_EQ(host.reports, std::vector<qint64>{50});
    QTest::keyClick(input.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(host.reports, (std::vector<qint64>{50, 50}));
}

TEST(FormNumberInput, ButtonsStepByOneWithALowerBoundOfOne) {
    test::TestContext ctx;
    NumberInput input(2);
    input.setUnit(QStringLiteral("月"));
    Host host(input);
    input.resize(input.sizeHint());
    input.show();
    EXPECT_EQ(input.sizeHint().height(), NumberInput::kBoxHeight);
    EXPECT_GT(input.sizeHint().width(), NumberInput::kBoxWidth + 8); // then the unit after a gap

    QTest::mouseClick(&input, Qt::LeftButton, {}, input.minusRect().center());
    EXPECT_EQ(input.value(), 1);
    EXPECT_FALSE(input.canDecrease());
    QTest::mouseClick(&input, Qt::LeftButton, {}, input.minusRect().center()); // disabled at 1
    QTest::mouseMove(&input, input.minusRect().center());
    EXPECT_FALSE(input.isMinusHovered()); // no hover on a disabled button
    EXPECT_EQ(input.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&input, Qt::LeftButton, {}, input.plusRect().center());
    QTest::mouseClick(&input, Qt::LeftButton, {}, input.plusRect().center());
    QTest::mouseMove(&input, input.plusRect().center());
    EXPECT_TRUE(input.isPlusHovered());
    EXPECT_EQ(host.reports, (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(input.text(), "3");
}

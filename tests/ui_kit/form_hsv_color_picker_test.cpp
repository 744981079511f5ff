#include "support/test_context.h"
#include "theme/color_text.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/hsv_color_picker.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

QColor reported(const QSignalSpy& spy, qsizetype at) {
    return spy.at(at).at(0).value<QColor>();
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void typeHex(HsvColorPicker& picker, const QString& text) {
    QLineEdit* line = picker.hexField()->lineEdit();
    line->selectAll();
    QTest::keyClicks(line, text);
}

} // namespace

TEST(FormHsvColorPicker, HexInputAndBackKeepAlpha) {
    test::TestContext ctx;
    HsvColorPicker picker(QColor(0x12, 0x34, 0x56, 0x80));
    picker.show();
    EXPECT_EQ(picker.width(), HsvColorPicker::kWidth);
    EXPECT_EQ(picker.areaRect().size(), QSize(268, 188));
    EXPECT_EQ(picker.hexField()->text(), "#12345680"); // alpha last
    QSignalSpy changed(&picker, &HsvColorPicker::colorChanged);

    typeHex(picker, QStringLiteral("#A1B2C3"));
    // Each text that reads reports at once: "#A1B" does not, "#A1B2C3" does (opaque).
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(reported(changed, 0).rgba(), qRgba(0xA1, 0xB2, 0xC3, 0xFF));
    typeHex(picker, QStringLiteral("#A1B2C340"));
    EXPECT_EQ(reported(changed, changed.count() - 1).rgba(), qRgba(0xA1, 0xB2, 0xC3, 0x40));
    EXPECT_EQ(picker.color().alpha(), 0x40);
    EXPECT_EQ(picker.hexField()->text(), "#A1B2C340"); // what was typed stays

    // Setting a colour shows it without reporting.
    const qsizetype before = changed.count();
    picker.setColor(QColor(0x01, 0x02, 0x03, 0x04));
    EXPECT_EQ(picker.hexField()->text(), "#01020304");
    EXPECT_EQ(changed.count(), before);
    // Text that does not read (alpha first would be "#04010203" read the other way) changes nothing.
    typeHex(picker, QStringLiteral("red"));
    EXPECT_EQ(changed.count(), before);
    EXPECT_EQ(picker.color().rgba(), qRgba(0x01, 0x02, 0x03, 0x04));
}

TEST(FormHsvColorPicker, DraggingReportsEveryStepAndKeepsAlpha) {
    test::TestContext ctx;
    HsvColorPicker picker(QColor(255, 0, 0, 0x80));
    picker.show();
    QSignalSpy changed(&picker, &HsvColorPicker::colorChanged);
    const QRect area = picker.areaRect();
    QWidget* areaWidget = picker.childAt(area.center());
    ASSERT_NE(areaWidget, nullptr);

    // The bottom edge is black; the top-left corner white; alpha stays.
    sendMouse(areaWidget, QEvent::MouseButtonPress, QPoint(area.width() / 2, area.height() - 1),
              Qt::LeftButton);
    sendMouse(areaWidget, QEvent::MouseMove, QPoint(-5, -5), Qt::LeftButton); // beyond the corner
    sendMouse(areaWidget, QEvent::MouseButtonRelease, QPoint(-5, -5), Qt::NoButton);
    ASSERT_GE(changed.count(), 2);
    EXPECT_LT(reported(changed, 0).value(), 3);
    EXPECT_EQ(reported(changed, 0).alpha(), 0x80);
    EXPECT_EQ(picker.color().rgba(), qRgba(255, 255, 255, 0x80));
    EXPECT_EQ(picker.hexField()->text(), ColorText::colorToHex(picker.color()));

    // The alpha slider's right end is opaque.
    QWidget* alpha = picker.childAt(picker.alphaRect().center());
    ASSERT_NE(alpha, nullptr);
    QTest::mouseClick(alpha, Qt::LeftButton, {}, QPoint(alpha->width() - 1, alpha->height() / 2));
    EXPECT_EQ(picker.color().alpha(), 255);
}

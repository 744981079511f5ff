// The colour selector widget: its swatches report, its pickers open in popups and report every
// change, and an inert selector takes no input.
#include "support/test_context.h"
#include "widgets/channel/color_selector.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/hsv_color_picker.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/popup/popup_panel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class ColorSelectorTest : public ::testing::Test {
protected:
    ColorSelectorTest() {
        root.resize(1000, 700);
        host = new OverlayHost(&root);
        host->setAnimationsEnabled(false);
        selector = new ColorSelector(QStringLiteral("#DEFAULT"), QStringLiteral("single"), &root);
        selector->setGeometry(20, 20, 700, 260);
        root.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&root));
        // As the role editor does: every choice comes back as the new input.
        QObject::connect(
            selector, &ColorSelector::colorChosen, selector,
            [this](const QString& text, const QString& kind) { selector->setInput(text, kind); });
    }
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QCoreApplication::processEvents();
    }
    // Through the window, hit-tested as a real click is.
    void clickThrough(QWidget* w) {
        QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {}, w->mapTo(&root, w->rect().center()));
        QCoreApplication::processEvents();
    }
    static HsvColorPicker* pickerOf(PopupOverlay* popup) {
        return popup->panel() ? popup->panel()->findChild<HsvColorPicker*>() : nullptr;
    }

    test::TestContext ctx;
    QWidget root;
    OverlayHost* host = nullptr;
    ColorSelector* selector = nullptr;
};

} // namespace

TEST_F(ColorSelectorTest, SwatchesAndKindButtonsReport) {
    QSignalSpy chosen(selector, &ColorSelector::colorChosen);
    ASSERT_EQ(selector->presetSwatches().size(), 20);
    click(selector->presetSwatches()[3]);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), "#2ECC71FF");
    EXPECT_EQ(selector->rules().selectedPresetColor(), 3);
    click(selector->defaultSwatch());
    EXPECT_EQ(chosen[1][0].toString(), "#DEFAULT");

    selector->kindButton("gradient")->click();
    EXPECT_EQ(chosen[2][0].toString(), "#FE8C00FF,#F83600FF");
    EXPECT_EQ(chosen[2][1].toString(), "gradient");
    EXPECT_TRUE(selector->startPopup()->isVisible());
    EXPECT_FALSE(selector->customPopup()->isVisible());
    click(selector->presetSwatches()[19]);
    EXPECT_EQ(chosen[3][0].toString(), "#1D4350FF,#A43931FF");
}

TEST_F(ColorSelectorTest, PickersOpenInPopupsAndReportEveryChange) {
    QSignalSpy chosen(selector, &ColorSelector::colorChosen);
    click(selector->customPopup()->child());
    ASSERT_TRUE(selector->customPopup()->isOpen());
    HsvColorPicker* picker = pickerOf(selector->customPopup());
    ASSERT_NE(picker, nullptr);
    EXPECT_LE(selector->customPopup()->panel()->width(), 300 + 40); // the 300 px box, with its shadow room
    QLineEdit* hex = picker->hexField()->lineEdit();
    hex->selectAll();
    QTest::keyClicks(hex, QStringLiteral("#12345680"));
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(chosen.last()[0].toString(), "#12345680"); // alpha last
    EXPECT_EQ(chosen.last()[1].toString(), "single");
    EXPECT_TRUE(selector->customPopup()->isOpen()); // the picker stays open while it reports
    EXPECT_TRUE(selector->rules().customSwatchFill().has_value());

    // The end picker of a gradient opens on the end colour and keeps the start.
    selector->setInput(QStringLiteral("#111111FF,#222222FF"), QStringLiteral("gradient"));
    EXPECT_FALSE(selector->customPopup()->isOpen());
    click(selector->endPopup()->child());
    ASSERT_TRUE(selector->endPopup()->isOpen());
    picker = pickerOf(selector->endPopup());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->color().rgba(), qRgb(0x22, 0x22, 0x22));
    picker->hexField()->lineEdit()->selectAll();
    QTest::keyClicks(picker->hexField()->lineEdit(), QStringLiteral("#ABCDEF"));
    EXPECT_EQ(chosen.last()[0].toString(), "#111111FF,#ABCDEFFF");
    EXPECT_TRUE(selector->rules().isCurrentGradientSelected());
}

TEST_F(ColorSelectorTest, InertSelectorTakesNoInput) {
    QSignalSpy chosen(selector, &ColorSelector::colorChosen);
    selector->setInert(true);
    clickThrough(selector->presetSwatches()[0]);
    clickThrough(selector->customPopup()->child());
    QWidget* top = root.childAt(selector->mapTo(&root, selector->customPopup()->geometry().center()));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(selector->customPopup()->isOpen());
    selector->setInert(false);
    clickThrough(selector->presetSwatches()[0]);
    EXPECT_EQ(chosen.count(), 1);
}

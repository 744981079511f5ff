#include "support/test_context.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/save_bar.h"
#include "widgets/form/texts.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orvo;

TEST(FormSaveBar, ShownOnlyWithChangesPinnedToTheBottomAboveTheContent) {
    test::TestContext ctx;
    QWidget page;
    page.resize(700, 500);
    auto* layout = new QVBoxLayout(&page);
    auto* bar = new SaveBar(&page);
    auto* content = new QLabel(QStringLiteral("表单"));
    layout->addWidget(content); // built after the bar
    page.show();
    QCoreApplication::processEvents();

    EXPECT_FALSE(bar->isVisible()); // no changes: nothing drawn, no space taken
    EXPECT_EQ(layout->count(), 1);

    bar->setHasChanges(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().bottom(), page.height() - 1);
    EXPECT_EQ(bar->geometry().left(), 0);
    EXPECT_EQ(bar->width(), page.width());
    EXPECT_EQ(page.children().last(), bar); // the last layer, over the content
    // Margins 24 left and right and 14 below.
    EXPECT_EQ(bar->boxRect().left(), 24);
    EXPECT_EQ(bar->width() - 1 - bar->boxRect().right(), 24);
    EXPECT_EQ(bar->height() - 1 - bar->boxRect().bottom(), 14);

    page.resize(900, 640); // follows the page
    EXPECT_EQ(bar->width(), 900);
    EXPECT_EQ(bar->geometry().bottom(), 639);

    bar->setHasChanges(false);
    EXPECT_FALSE(bar->isVisible());
}

TEST(FormSaveBar, ResetAndSaveReportAndResetStaysUsableWhileSaving) {
    test::TestContext ctx;
    QWidget page;
    page.resize(700, 500);
    auto* bar = new SaveBar(&page);
    bar->setHasChanges(true);
    page.show();
    QSignalSpy reset(bar, &SaveBar::resetRequested);
    QSignalSpy save(bar, &SaveBar::saveRequested);
    EXPECT_EQ(bar->message(), form_texts::kUnsavedChanges);
    EXPECT_EQ(bar->resetButton()->text(), form_texts::kReset);
    EXPECT_EQ(bar->saveButton()->text(), form_texts::kSave);
    EXPECT_EQ(bar->saveButton()->height(), 30);

    QTest::mouseClick(bar->saveButton(), Qt::LeftButton);
    QTest::mouseClick(bar->resetButton(), Qt::LeftButton);
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(reset.count(), 1);

    bar->setSaving(true);
    EXPECT_TRUE(bar->saveButton()->isLoading());
    EXPECT_EQ(bar->saveButton()->loadingText(), form_texts::kLoading);
    QTest::mouseClick(bar->saveButton(), Qt::LeftButton); // busy: no second save
    QTest::mouseClick(bar->resetButton(), Qt::LeftButton);
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(reset.count(), 2);

    bar->setSaving(false);
    bar->setMessage(QStringLiteral("有未保存的修改"));
    EXPECT_EQ(bar->message(), "有未保存的修改");
    bar->setMessage(QString());
    EXPECT_EQ(bar->message(), form_texts::kUnsavedChanges);
}

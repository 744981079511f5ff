// The file manager's header bars: the breadcrumb's segments and their drops, the toolbar's
// buttons by their actions, and the live toolbar that opens the upload list.
#include "pages/cloud_server/server_manage/files/components/breadcrumb_segments.h"
#include "pages/cloud_server/server_manage/files/components/file_breadcrumb.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"
#include "pages/cloud_server/server_manage/files/components/file_toolbar.h"
#include "pages/cloud_server/server_manage/files/components/file_toolbar_slot.h"
#include "pages/cloud_server/server_manage/files/components/hoverable_breadcrumb_segment.h"
#include "support/manual_clock.h"
#include "support/test_context.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/popup_overlay.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace orvo;
using namespace orvo::test;

namespace {

TEST(BreadcrumbSegments, LabelsFoldersCurrentAndRelativePaths) {
    struct Case {
        const char* path;
        QList<BreadcrumbSegment> segments;
    };
    const Case cases[] = {
        {"/", {{"根目录", "/", true, ""}}},
        {"/a/b/", {{"根目录", "/", false, "../../"}, {"a", "/a/", false, "../"}, {"b", "/a/b/", true, ""}}},
        // Without the final "/" no segment is current, and b's own relative path is empty.
        {"/a/b", {{"根目录", "/", false, "../../"}, {"a", "/a/", false, "../"}, {"b", "/a/b/", false, ""}}},
        {"/world/region/",
         {{"根目录", "/", false, "../../"},
          {"world", "/world/", false, "../"},
          {"region", "/world/region/", true, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(breadcrumbSegments(QString::fromUtf8(c.path)), c.segments);
    }
}

class FileBreadcrumbTest : public ::testing::Test {
protected:
    FileBreadcrumbTest() {
        FileBreadcrumbActions actions;
        actions.onNavigate = [this](const QString& folder) { navigated << folder; };
        actions.onFilesDroppedOnPath = [this](const QList<FileItem>& files, const QString& relative) {
            drops.append({files, relative});
        };
        actions.onRefresh = [this] { ++refreshes; };
        crumb.setActions(std::move(actions));
        crumb.setCurrentPath(QStringLiteral("/a/b/"));
        crumb.resize(600, 36);
        crumb.show();
        QCoreApplication::processEvents();
    }

    void drop(HoverableBreadcrumbSegment* segment, const QMimeData* data) {
        const QPoint at = segment->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(segment, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        EXPECT_TRUE(segment->isDragOver());
        QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(segment, &dropped);
        EXPECT_FALSE(segment->isDragOver());
    }

    TestContext ctx;
    ManualClock clock;
    FileBreadcrumb crumb{clock};
    QStringList navigated;
    QList<std::pair<QList<FileItem>, QString>> drops;
    int refreshes = 0;
};

TEST_F(FileBreadcrumbTest, SegmentsNavigateToTheirFolders) {
    ASSERT_EQ(crumb.segments().size(), 3);
    EXPECT_TRUE(crumb.segments()[2]->isCurrent());
    QTest::mouseClick(crumb.segments()[0], Qt::LeftButton);
    QTest::mouseClick(crumb.segments()[1], Qt::LeftButton);
    EXPECT_EQ(navigated, (QStringList{"/", "/a/"}));
    QTest::mouseClick(crumb.button(FileBreadcrumb::Button::Refresh), Qt::LeftButton);
    EXPECT_EQ(refreshes, 1);

    crumb.setCurrentPath(QStringLiteral("/"));
    QCoreApplication::processEvents();
    ASSERT_EQ(crumb.segments().size(), 1);
    EXPECT_EQ(crumb.segments()[0]->label(), "根目录");
}

TEST_F(FileBreadcrumbTest, OnlyTheViewsOwnDragDataBecomesADrop) {
    FileDragMimeData own({{"/a/b/x.txt", "x.txt", false}, {"/a/b/sub/", "sub", true}});
    drop(crumb.segments()[0], &own);
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0].second, "../../");
    ASSERT_EQ(drops[0].first.size(), 2);
    EXPECT_EQ(drops[0].first[0].path, "/a/b/x.txt");
    EXPECT_EQ(drops[0].first[0].type, FileType::unknown);
    EXPECT_EQ(drops[0].first[1].type, FileType::folder);
    EXPECT_EQ(drops[0].first[1].size, 0);

    // Desktop files and a foreign payload copying our shape are taken, highlighted and dropped
    // without effect.
    QMimeData desktop;
    desktop.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});
    QMimeData lookAlike;
    lookAlike.setText(
        R"({"type":"files","files":[{"path":"/a/b/x.txt","name":"x.txt","isFolder":false}],"count":1})");
    lookAlike.setData("application/x-orvo-files", lookAlike.text().toUtf8());
    drop(crumb.segments()[1], &desktop);
    drop(crumb.segments()[1], &lookAlike);
    EXPECT_EQ(drops.size(), 1);
}

class FileToolbarTest : public ::testing::Test {
protected:
    FileToolbarTest() {
        window.resize(1000, 600);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        host = new OverlayHost(&window);
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
    }

    FileToolbar* addToolbar() {
        auto* toolbar = new FileToolbar(&window);
        window.layout()->addWidget(toolbar);
        window.show();
        QCoreApplication::processEvents();
        return toolbar;
    }

    TestContext ctx;
    QWidget window;
    OverlayHost* host = nullptr;
};

TEST_F(FileToolbarTest, AButtonWithoutAnActionIsDisabledAndTakesNoClick) {
    FileToolbar* toolbar = addToolbar();
    int toggles = 0, deletes = 0;
    FileToolbarActions actions;
    actions.onToggleView = [&] { ++toggles; };
    toolbar->setActions(actions);
    using B = FileToolbar::Button;
    for (B b : {B::NewFolder, B::NewFile, B::Upload, B::Delete, B::SftpInfo}) {
        SCOPED_TRACE(int(b));
        EXPECT_FALSE(toolbar->button(b)->isEnabled());
        EXPECT_NE(toolbar->button(b)->cursor().shape(), Qt::PointingHandCursor);
    }
    QTest::mouseClick(toolbar->button(B::Delete), Qt::LeftButton);
    QTest::mouseClick(toolbar->button(B::ToggleView), Qt::LeftButton);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(toolbar->button(B::ToggleView)->cursor().shape(), Qt::PointingHandCursor);

    // The page passes a delete action while something is selected.
    actions.onDelete = [&] { ++deletes; };
    toolbar->setActions(actions);
    toolbar->setHasSelection(true);
    EXPECT_TRUE(toolbar->button(B::Delete)->isEnabled());
    QTest::mouseClick(toolbar->button(B::Delete), Qt::LeftButton);
    EXPECT_EQ(deletes, 1);

    EXPECT_EQ(toolbar->tooltip(B::ToggleView), "列表视图");
    toolbar->setGridView(false);
    EXPECT_EQ(toolbar->tooltip(B::ToggleView), "网格视图");
}

TEST_F(FileToolbarTest, TheToolbarMadeLastOpensTheUploadList) {
    FileToolbar::showUploadList(); // no toolbar: nothing
    FileToolbar* older = addToolbar();
    FileToolbar* newer = addToolbar();
    EXPECT_EQ(FileToolbarSlot::of(ctx.context()).live(), newer);
    delete older; // an older toolbar closing leaves the newer one live
    EXPECT_EQ(FileToolbarSlot::of(ctx.context()).live(), newer);

    FileToolbar::showUploadList();
    QCoreApplication::processEvents();
    EXPECT_TRUE(newer->uploadListPopup()->isOpen());
    FileToolbar::showUploadList(); // already open: stays open
    EXPECT_TRUE(newer->uploadListPopup()->isOpen());

    delete newer;
    EXPECT_EQ(FileToolbarSlot::of(ctx.context()).live(), nullptr);
    FileToolbar::showUploadList(); // after the file manager closed: no effect
}

} // namespace

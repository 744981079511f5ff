// The files page's selection (clicks, Ctrl, Ctrl+A, the rubber band), moves by drag onto folder
// entries and breadcrumb segments, and desktop drops, by synthetic mouse, key and drag events
// against the hosted-server fake.
#include "fake_hosting.h"
#include "pages/cloud_server/server_files_page.h"
#include "pages/cloud_server/server_manage/files/components/file_breadcrumb.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"
#include "pages/cloud_server/server_manage/files/components/file_drop_overlay.h"
#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"
#include "pages/cloud_server/server_manage/files/components/file_list_view.h"
#include "pages/cloud_server/server_manage/files/components/hoverable_breadcrumb_segment.h"
#include "pages/cloud_server/server_manage/files/selection_band.h"
#include "providers/cloud_server_provider.h"
#include "services/cloud_server/server_file_uploads.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kServer = QStringLiteral("s1");
const QString kMove = QStringLiteral("/servers/files/renameFile");

TEST(SelectionBand, StrictOverlapAndClamping) {
    const QHash<QString, QRect> items{{"a", QRect(100, 100, 50, 50)}, {"b", QRect(300, 100, 50, 50)}};
    struct Case {
        const char* what;
        QPoint start, end;
        QRect bounds;
        QSet<QString> hits;
    };
    const Case cases[] = {
        {"touches a's right edge only", {150, 0}, {200, 400}, {}, {}},
        {"touches a's bottom edge only", {0, 150}, {400, 200}, {}, {}},
        {"over a's corner", {140, 140}, {160, 160}, {}, {"a"}},
        {"dragged up and left over both", {360, 160}, {120, 90}, {}, {"a", "b"}},
        {"cut at the area's edge", {0, 0}, {400, 400}, QRect(0, 0, 200, 400), {"a"}},
        {"entirely outside the area", {300, 0}, {400, 400}, QRect(0, 0, 200, 400), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionBand::hits(items, SelectionBand::rect(c.start, c.end, c.bounds)), c.hits)
            << c.what;
    EXPECT_EQ(SelectionBand::rect({10, 10}, {50, 40}, QRect(0, 0, 30, 30)), QRect(10, 10, 20, 20));
}

// Records what the page hands to the upload queue.
class RecordingUploads final : public ServerFileUploads {
public:
    QCoro::Task<> uploadFiles(QString serverId, QList<PickedFile> files, std::function<void()>,
                              QString folder) override {
        batches.append({serverId, folder, files});
        co_return;
    }
    void cancelUpload(const QString&) override {}
    void cancelAllUploads() override {}

    struct Batch {
        QString serverId;
        QString folder;
        QList<PickedFile> files;
    };
    QList<Batch> batches;
};

class ServerFilesSelectionTest : public ::testing::Test {
protected:
    ServerFilesSelectionTest() {
        provideApiServices(ctx.context(), backend);
        ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>(nullptr, &uploads));
        hosting.addServer(kServer, [](dev::FakeFileTree& tree, const QDateTime& now) {
            tree.seedFolder("/maps/", now);
            tree.seedFolder("/a/b/", now);
            tree.seedFile("/a/b/deep.txt", "d", now);
            for (const char* name : {"one.txt", "three.txt", "two.txt"})
                tree.seedFile(QStringLiteral("/") + name, "x", now);
        });
        hosting.addServer("big", [](dev::FakeFileTree& tree, const QDateTime& now) {
            for (int i = 0; i < 250; ++i)
                tree.seedFile(QStringLiteral("/f%1.txt").arg(i, 3, 10, QLatin1Char('0')), "x", now);
        });
        mountHosting(backend, hosting);
    }

    ServerFilesPage& open(const QString& serverId = kServer) {
        page = std::make_unique<ServerFilesPage>(serverId);
        page->resize(900, 600);
        page->show();
        settle();
        return *page;
    }

    void settle() {
        EXPECT_TRUE(waitUntil([&] { return backend.heldCount() == 0 && allAnswersHandled(ctx.context()); }));
        QCoreApplication::processEvents();
    }

    QWidget* grid() const { return page->gridView()->viewport(); }
    // The centre of the shown entry of `path`, in the grid's viewport.
    QPoint at(const QString& path) const {
        for (int row = 0; row < page->files().size(); ++row)
            if (page->files()[row].path == path)
                return page->gridView()->entryRect(row).center();
        ADD_FAILURE() << "no entry " << path.toStdString();
        return {};
    }
    QPoint blank() const { return QPoint(grid()->width() - 5, grid()->height() - 5); }

    void click(const QString& path, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid(), Qt::LeftButton, modifiers, at(path));
        ctx.clock().advance(std::chrono::seconds(1)); // never a double click
    }

    // Sends a drag's enter, a move to each point and the drop (or a leave) to the grid's viewport.
    void dragOverGrid(const QMimeData* data, const QList<QPoint>& moves, bool drop) {
        QDragEnterEvent enter(moves.front(), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid(), &enter);
        for (const QPoint& point : moves) {
            QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(grid(), &move);
            overlayShown << page->dropOverlay()->isVisible();
        }
        if (drop) {
            QDropEvent dropped(moves.back(), Qt::CopyAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(grid(), &dropped);
        } else {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(grid(), &leave);
        }
    }

    FileDragMimeData* dragOf(const QStringList& paths) {
        QSet<QString> selected(paths.begin(), paths.end());
        page->setSelectedPaths(selected);
        return FileDragMimeData::fromSelection(page->files(), selected);
    }

    QStringList paths() const {
        QStringList out;
        for (const FileItem& i : page->files())
            out << i.path;
        return out;
    }

    TestContext ctx;
    dev::FakeHosting hosting{ctx.clock()};
    FakeBackend backend;
    RecordingUploads uploads;
    std::unique_ptr<ServerFilesPage> page;
    QList<bool> overlayShown;
};

TEST_F(ServerFilesSelectionTest, ClicksCtrlAndSecondaryTaps) {
    open();
    click("/one.txt");
    click("/two.txt", Qt::ControlModifier);
    click("/one.txt", Qt::ControlModifier); // Ctrl-click never deselects
    EXPECT_EQ(page->selectedPaths(), (QSet<QString>{"/one.txt", "/two.txt"}));
    EXPECT_TRUE(page->statusStrip()->isVisible());

    page->handleFileSecondaryTap(page->files()[0]); // not selected: it alone
    EXPECT_EQ(page->selectedPaths(), QSet<QString>{page->files()[0].path});
    click("/one.txt");
    click("/two.txt", Qt::ControlModifier);
    QTest::mouseClick(grid(), Qt::RightButton, {}, at("/one.txt")); // selected: the selection stays
    EXPECT_EQ(page->selectedPaths(), (QSet<QString>{"/one.txt", "/two.txt"}));

    // Ctrl went down on the page, and came up while something else had the keys.
    QTest::keyPress(page.get(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(page->isCtrlPressed());
    click("/three.txt");
    EXPECT_EQ(page->selectedPaths(), QSet<QString>{"/three.txt"});
    EXPECT_FALSE(page->isCtrlPressed());
}

TEST_F(ServerFilesSelectionTest, CtrlASelectsEveryItemOfTheFolder) {
    open("big");
    ASSERT_EQ(page->files().size(), 250);
    QTest::keyClick(page.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(page->selectedPaths().size(), 250); // the 50 the view does not show too
    QTest::keyClick(page.get(), Qt::Key_A);       // without Ctrl nothing happens
    EXPECT_EQ(page->selectedPaths().size(), 250);
}

TEST_F(ServerFilesSelectionTest, TheBandClearsTheSelectionAndSelectsWhatIsUnderIt) {
    open();
    click("/one.txt");
    click("/maps/", Qt::ControlModifier);
    // A press on no entry starts the band, Ctrl or not: the earlier selection goes.
    QTest::mousePress(grid(), Qt::LeftButton, Qt::ControlModifier, blank());
    EXPECT_TRUE(page->isSelecting());
    EXPECT_TRUE(page->selectedPaths().isEmpty());
    const QPoint over = grid()->mapTo(page.get(), at("/one.txt"));
    QMouseEvent move(QEvent::MouseMove, QPointF(over), page->mapToGlobal(QPointF(over)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(page.get(), &move);
    QTest::mouseRelease(page.get(), Qt::LeftButton, {}, over);
    EXPECT_FALSE(page->isSelecting());
    EXPECT_TRUE(page->selectedPaths().contains("/one.txt"));
    EXPECT_FALSE(page->selectedPaths().contains("/maps/")) << "maps lies before one.txt";
    const QRect band = page->selectionRect();
    EXPECT_TRUE(band.isEmpty() ||
                QRect(grid()->mapTo(page.get(), QPoint(0, 0)), grid()->size()).contains(band));

    // In the list the band selects rows by the list's rectangles.
    page->toggleViewMode();
    QCoreApplication::processEvents();
    QWidget* list = page->listView()->viewport();
    ASSERT_EQ(page->itemRects().value("/a/").topLeft(),
              list->mapTo(page.get(), page->listView()->entryRect(0).topLeft()));
    const QPoint listBlank(list->width() - 5, list->height() - 5);
    QTest::mousePress(list, Qt::LeftButton, {}, listBlank);
    const QPoint row = list->mapTo(page.get(), page->listView()->entryRect(0).center());
    QMouseEvent drag(QEvent::MouseMove, QPointF(row), page->mapToGlobal(QPointF(row)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(page.get(), &drag);
    QTest::mouseRelease(page.get(), Qt::LeftButton, {}, row);
    EXPECT_EQ(page->selectedPaths().size(), page->files().size()); // every row lies under the band
    EXPECT_TRUE(page->selectedPaths().contains("/a/"));
}

TEST_F(ServerFilesSelectionTest, ThreeItemsDraggedOntoAFolderMoveInOneRequest) {
    open();
    page->navigateToPath("/a/");
    settle();
    page->navigateHome();
    settle();
    ASSERT_TRUE(page->folderCache().contains("/a/"));
    std::unique_ptr<FileDragMimeData> data(dragOf({"/one.txt", "/two.txt", "/three.txt"}));
    dragOverGrid(data.get(), {blank(), at("/maps/")}, true);
    settle();
    ASSERT_EQ(backend.count(kMove), 1);
    const Json body = backend.requestsTo(kMove).at(0).json();
    EXPECT_EQ(body["path"], "/");
    EXPECT_EQ(body["files"], Json::parse(R"([{"from":"one.txt","to":"maps/one.txt"},
        {"from":"three.txt","to":"maps/three.txt"},{"from":"two.txt","to":"maps/two.txt"}])"));
    EXPECT_EQ(paths(), (QStringList{"/a/", "/maps/"}));
    EXPECT_TRUE(page->selectedPaths().isEmpty());
    EXPECT_FALSE(page->folderCache().contains("/"));
    EXPECT_TRUE(page->folderCache().contains("/a/")); // untouched by the move
    EXPECT_EQ(hosting.tree(kServer)->read("/maps/two.txt"), "x");
}

TEST_F(ServerFilesSelectionTest, BreadcrumbDropsMoveRelativeToTheShownFolder) {
    open();
    page->navigateToPath("/a/b/");
    settle();
    const QList<HoverableBreadcrumbSegment*>& segments = page->breadcrumb()->segments();
    ASSERT_EQ(segments.size(), 3);
    std::unique_ptr<FileDragMimeData> data(dragOf({"/a/b/deep.txt"}));
    const auto dropOn = [&](HoverableBreadcrumbSegment* segment) {
        const QPoint point = segment->rect().center();
        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(segment, &enter);
        QDropEvent dropped(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(segment, &dropped);
        settle();
    };
    dropOn(segments.back()); // the shown folder's own segment: nothing is sent
    EXPECT_EQ(backend.count(kMove), 0);
    dropOn(segments.front());
    ASSERT_EQ(backend.count(kMove), 1);
    EXPECT_EQ(backend.requestsTo(kMove).at(0).json()["files"][0]["to"], "../../deep.txt");
    EXPECT_TRUE(paths().isEmpty());
    EXPECT_EQ(hosting.tree(kServer)->read("/deep.txt"), "d");
    for (const char* folder : {"/a/b/", "/a/", "/"})
        EXPECT_FALSE(page->folderCache().contains(folder)) << folder;
}

TEST_F(ServerFilesSelectionTest, ARefusedMoveChangesNothing) {
    open();
    hosting.tree(kServer)->seedFile("/maps/one.txt", "taken", QDateTime::currentDateTimeUtc());
    std::unique_ptr<FileDragMimeData> data(dragOf({"/one.txt"}));
    dragOverGrid(data.get(), {at("/maps/")}, true);
    settle();
    EXPECT_EQ(backend.count(kMove), 1);
    EXPECT_EQ(ctx.toasts().errors().size(), 1);
    EXPECT_TRUE(paths().contains("/one.txt"));
    EXPECT_EQ(page->selectedPaths(), QSet<QString>{"/one.txt"});
    EXPECT_TRUE(page->folderCache().contains("/"));
}

TEST_F(ServerFilesSelectionTest, DesktopFilesShowTheOverlayAndOnlyFilesAreQueued) {
    open();
    QTemporaryDir dir;
    QFile file(dir.filePath("world.zip"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    QMimeData desktop;
    desktop.setUrls({QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile(file.fileName()),
                     QUrl(QStringLiteral("http://127.0.0.1:1/remote.zip"))});

    // Over the empty area the overlay shows; over a folder entry that entry is the target.
    dragOverGrid(&desktop, {blank(), at("/maps/"), blank()}, false);
    EXPECT_EQ(overlayShown, (QList<bool>{true, false, true}));
    EXPECT_FALSE(page->isDragOver());
    EXPECT_TRUE(uploads.batches.isEmpty());

    overlayShown.clear();
    dragOverGrid(&desktop, {at("/maps/")}, true); // dropped on a folder entry: not uploaded
    EXPECT_TRUE(uploads.batches.isEmpty());
    dragOverGrid(&desktop, {at("/one.txt")}, true); // on a file entry: uploaded
    settle();
    ASSERT_EQ(uploads.batches.size(), 1);
    EXPECT_EQ(uploads.batches[0].folder, "/");
    ASSERT_EQ(uploads.batches[0].files.size(), 1);
    EXPECT_EQ(uploads.batches[0].files[0].name, "world.zip");
    EXPECT_EQ(uploads.batches[0].files[0].size, 5);
    EXPECT_FALSE(page->isDragOver());

    // Data that only looks like the page's own drag is desktop data.
    QMimeData lookAlike;
    lookAlike.setText("one.txt");
    overlayShown.clear();
    dragOverGrid(&lookAlike, {blank()}, false);
    EXPECT_EQ(overlayShown, QList<bool>{true});
    // The page's own drag released over the empty area does nothing.
    std::unique_ptr<FileDragMimeData> own(dragOf({"/one.txt"}));
    overlayShown.clear();
    dragOverGrid(own.get(), {blank()}, true);
    EXPECT_EQ(overlayShown, QList<bool>{false});
    settle();
    EXPECT_EQ(backend.count(kMove), 0);
    EXPECT_EQ(uploads.batches.size(), 1);
}

} // namespace

// The painted file views under synthetic pointer and drag events: clicks, the drag of the
// selection, folder entries as drop targets and the position reports. Drags are never executed.
#include "os/os_factory.h"
#include "os/virtual_file_drag.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_data.h"
#include "pages/cloud_server/server_manage/files/components/file_drag_preview.h"
#include "pages/cloud_server/server_manage/files/components/file_grid_view.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/file_list_view.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUrl>
#include <functional>
#include <memory>

using namespace orvo;
using namespace orvo::test;
using namespace std::chrono_literals;

namespace {

FileItem entry(const QString& name, FileType type) {
    FileItem item;
    item.name = name;
    item.type = type;
    item.size = 10;
    item.path = u'/' + name + (type == FileType::folder ? QStringLiteral("/") : QString());
    return item;
}

// Folders "d0" and "d1" first, then files "f0", "f1", …; 250 entries in all.
QList<FileItem> folderItems() {
    QList<FileItem> items{entry("d0", FileType::folder), entry("d1", FileType::folder)};
    for (int i = 0; items.size() < 250; ++i)
        items << entry(QStringLiteral("f%1").arg(i), FileType::text);
    return items;
}

// Records what it attaches under one MIME name.
class RecordingVirtualFile final : public os::VirtualFileDrag {
public:
    bool isAvailable() const override { return true; }
    void attach(QMimeData& data, const QString& name, const QByteArray& contents) const override {
        data.setData("application/x-test-virtual-file", name.toUtf8() + '=' + contents);
    }
};

struct Recorded {
    QStringList taps;
    QStringList doubles;
    QList<std::optional<QString>> overFolder;
    QList<std::pair<QStringList, QString>> drops;
    QHash<QString, QRect> positions;
};

class FileViewTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        model.setItems(folderItems());
        if (QByteArray(GetParam()) == "list")
            view = std::make_unique<FileListView>(model, clock);
        else
            view = std::make_unique<FileGridView>(model, clock);
        view->resize(600, 400);
        FileViewHandlers h;
        h.onFileTap = [this](const FileItem& i) { seen.taps << i.name; };
        h.onFileDoubleTap = [this](const FileItem& i) { seen.doubles << i.name; };
        h.onDragOverFolderChange = [this](const std::optional<QString>& name) { seen.overFolder << name; };
        h.onFilesDroppedOnFolder = [this](const QList<FileItem>& files, const FileItem& folder) {
            QStringList paths;
            for (const FileItem& f : files)
                paths << f.path + u':' + QString::number(f.size);
            seen.drops.append({paths, folder.path});
        };
        h.onFileItemPositionUpdate = [this](const QString& path, const QRect& rect) {
            seen.positions[path] = rect;
        };
        view->setHandlers(std::move(h));
        view->setPositionOrigin(view.get());
        view->show();
    }

    QPoint centreOf(int row) const { return view->entryRect(row).center(); }

    void click(int row) {
        const QPointF pos = centreOf(row);
        QMouseEvent press(QEvent::MouseButtonPress, pos, view->viewport()->mapToGlobal(pos), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, view->viewport()->mapToGlobal(pos),
                            Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(view->viewport(), &release);
    }

    // Enters at `row`, moves there and drops; returns whether the move was accepted.
    bool dragOnto(int row, const QMimeData* data, bool drop = true) {
        const QPoint pos = centreOf(row);
        QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &move);
        if (drop) {
            QDropEvent dropped(pos, Qt::CopyAction, data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(view->viewport(), &dropped);
        }
        return move.isAccepted();
    }

    ManualClock clock;
    FileItemModel model;
    std::unique_ptr<FileView> view;
    Recorded seen;
};

TEST_P(FileViewTest, ClicksGoThroughTheTracker) {
    click(2);
    clock.advance(100ms);
    click(2);
    clock.advance(100ms);
    click(2);
    clock.advance(100ms);
    click(3);
    EXPECT_EQ(seen.taps, QStringList({"f0", "f0", "f0", "f1"}));
    EXPECT_EQ(seen.doubles, QStringList({"f0"}));
}

TEST_P(FileViewTest, DragOfTheSelectionCarriesAllSelectedInOrder) {
    // f240 lies beyond the 200 shown entries; the selection's order is the items' order.
    view->setSelectedPaths({"/f240", "/d1/", "/f3"});
    std::unique_ptr<QMimeData> data(view->createDragData());
    const auto* own = qobject_cast<FileDragMimeData*>(data.get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->count(), 3);
    EXPECT_EQ(own->files()[0].path, "/d1/");
    EXPECT_TRUE(own->files()[0].isFolder);
    EXPECT_EQ(own->files()[2].path, "/f240");
    EXPECT_EQ(own->suggestedName(), "3 个文件");
    EXPECT_EQ(own->text(), "d1\nf3\nf240");

    view->setSelectedPaths({"/f3"});
    data.reset(view->createDragData());
    EXPECT_EQ(qobject_cast<FileDragMimeData*>(data.get())->suggestedName(), "f3");
    view->setSelectedPaths({});
    EXPECT_EQ(view->createDragData(), nullptr);

    const FileDragPreview one = createFileDragPreviewBuilder(model.items(), {"/d0/"})();
    EXPECT_EQ(one.count(), 1);
    EXPECT_STREQ(one.glyph(), "folder");
    const FileDragPreview many = createFileDragPreviewBuilder(model.items(), {"/d0/", "/f1"})();
    EXPECT_FALSE(many.fileType());
    EXPECT_STREQ(many.glyph(), "file_copy");
    EXPECT_FALSE(many.pixmap(1).isNull());
}

TEST_P(FileViewTest, FolderEntriesTakeInAppDrops) {
    FileDragMimeData data({{"/f0", "f0", false}, {"/gone.txt", "gone.txt", false}});
    EXPECT_TRUE(dragOnto(1, &data, false));
    EXPECT_EQ(view->dragOverFolder(), "/d1/");
    EXPECT_EQ(seen.overFolder, QList<std::optional<QString>>({QStringLiteral("d1")}));
    QDropEvent drop(centreOf(1), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(view->dragOverFolder().isEmpty());
    ASSERT_EQ(seen.drops.size(), 1);
    // A stale entry becomes a new item of size 0.
    EXPECT_EQ(seen.drops[0].first, QStringList({"/f0:10", "/gone.txt:0"}));
    EXPECT_EQ(seen.drops[0].second, "/d1/");
    EXPECT_EQ(seen.overFolder.back(), std::nullopt);

    // A selected folder is not highlighted but still receives the drop.
    seen = {};
    view->setSelectedPaths({"/d0/"});
    EXPECT_TRUE(dragOnto(0, &data));
    EXPECT_EQ(seen.overFolder, QList<std::optional<QString>>({std::nullopt}));
    ASSERT_EQ(seen.drops.size(), 1);
    EXPECT_EQ(seen.drops[0].second, "/d0/");
}

TEST_P(FileViewTest, OtherDataOnAFolderMovesNothing) {
    QMimeData desktop;
    desktop.setUrls({QUrl::fromLocalFile("/tmp/a.txt")});
    // A foreign drag that copies our payload's shape as text.
    QMimeData lookAlike;
    lookAlike.setText(R"({"type":"files","files":[{"path":"/f0","name":"f0","isFolder":false}],"count":1})");
    lookAlike.setData("application/x-orvo-files", lookAlike.text().toUtf8());
    for (const QMimeData* data :
         {static_cast<const QMimeData*>(&desktop), static_cast<const QMimeData*>(&lookAlike)}) {
        seen = {};
        EXPECT_TRUE(dragOnto(0, data));
        EXPECT_TRUE(seen.drops.isEmpty());
        EXPECT_TRUE(view->dragOverFolder().isEmpty());
        EXPECT_EQ(seen.overFolder.back(), std::nullopt);
    }
    // Over a file entry the drag is left to the page.
    FileDragMimeData own({{"/f1", "f1", false}});
    EXPECT_FALSE(dragOnto(2, &own));
    EXPECT_TRUE(seen.drops.isEmpty());
}

TEST_P(FileViewTest, ReportedRectanglesFollowAScroll) {
    const QRect before = seen.positions.value("/f10");
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(seen.positions.size(), 200);
    EXPECT_FALSE(seen.positions.contains("/f220"));
    view->verticalScrollBar()->setValue(120);
    EXPECT_EQ(seen.positions.value("/f10"), before.translated(0, -120));
    EXPECT_EQ(view->entryAt(seen.positions.value("/f10").center()), 12);
}

TEST_P(FileViewTest, OneDraggedFileIsAlsoAVirtualFileHoldingItsPath) {
    EXPECT_FALSE(os::createVirtualFileDrag()->isAvailable()); // Linux: the plain-text names only
    view->setVirtualFileDrag(std::make_unique<RecordingVirtualFile>());
    const std::pair<QSet<QString>, QByteArray> cases[] = {
        {{"/f3"}, "f3=/f3"}, {{"/d0/"}, ""}, {{"/f3", "/f4"}, ""}};
    for (const auto& [selection, virtualFile] : cases) {
        view->setSelectedPaths(selection);
        std::unique_ptr<QMimeData> data(view->createDragData());
        EXPECT_EQ(data->data("application/x-test-virtual-file"), virtualFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, FileViewTest, ::testing::Values("list", "grid"));

} // namespace

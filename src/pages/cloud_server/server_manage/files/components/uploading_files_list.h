#pragma once

#include "models/cloud_server/picked_file.h"
#include "services/cloud_server/upload_task.h"

#include <QWidget>
#include <functional>

class QLabel;
class QListView;
class QStackedWidget;

namespace orvo {

class UploadingFilesNotifier;

// The list of running uploads in the file toolbar's popup: a header with the number of rows and
// "取消所有", then one painted row per file (name, progress, sizes, speed, percentage, a close
// button) in a list view over the application's rows, or the empty state. It keeps no state of
// its own. The row statics work on the rows of the current context.
class UploadingFilesList : public QWidget {
    Q_OBJECT
public:
    explicit UploadingFilesList(QWidget* parent = nullptr);

    // Lists the files whose names are not listed yet and queues them for `folder` of the server;
    // `onDone` runs after each file that completed. `context` is the calling page.
    static void addFiles(QWidget* context, const QList<PickedFile>& files, const QString& serverId,
                         const QString& folder, std::function<void()> onDone);
    static const QList<UploadingFileInfo>& uploadingFiles();
    static void removeFile(const QString& name);
    static void updateFileProgress(const QString& name, qint64 uploaded, qint64 total, qint64 speed,
                                   double progress);
    static bool isFileInList(const QString& name);

    // A row's texts: "uploaded / total • speed" and the percentage.
    static QString sizeText(const UploadingFileInfo& row);
    static QString percentText(const UploadingFileInfo& row);

    QLabel* countLabel() const { return m_count; }
    QWidget* cancelAllButton() const { return m_cancelAll; }
    QListView* listView() const { return m_list; }
    QWidget* emptyState() const { return m_empty; }
    // The close button of a row, in the list's viewport coordinates.
    QRect closeButtonRect(int row) const;
    void cancelAll();
    void cancelRow(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    UploadingFilesNotifier& m_rows;
    QLabel* m_count = nullptr;
    QWidget* m_cancelAll = nullptr;
    QStackedWidget* m_body = nullptr;
    QListView* m_list = nullptr;
    QWidget* m_empty = nullptr;
};

} // namespace orvo

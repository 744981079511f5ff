#pragma once

#include "services/cloud_server/upload_task.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>

namespace orvo {

class AppContext;
class UpdateCoalescer;

// The application-wide rows of the upload list, in the order of adding, one per name, as the
// model of every view of them (the list in the toolbar's popup, the button's badge). Views follow
// the model's row signals; `changed()` tells them to redraw their counts and runs at most once per
// event-loop turn, however many rows a burst touched. A listener that throws never reaches the
// queue behind it.
class UploadingFilesNotifier : public QAbstractListModel {
    Q_OBJECT
public:
    explicit UploadingFilesNotifier(QObject* parent = nullptr);

    // The context's rows, made at first use.
    static UploadingFilesNotifier& of(AppContext& context);

    const QList<UploadingFileInfo>& rows() const { return m_rows; }
    bool contains(const QString& name) const { return m_names.contains(name); }
    // Appends a row; false when one of that name exists.
    bool add(const UploadingFileInfo& row);
    // False when there was no row of that name.
    bool remove(const QString& name);
    // Replaces the row of that name; nothing when there is none.
    void update(const UploadingFileInfo& row);
    // Every row goes.
    void clear();

    // Schedules one `changed()` for the end of the current turn.
    void notify();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void changed();

private:
    int indexOf(const QString& name) const;
    void emitChanged();

    QList<UploadingFileInfo> m_rows;
    QSet<QString> m_names;
    UpdateCoalescer* m_notifications;
};

} // namespace orvo

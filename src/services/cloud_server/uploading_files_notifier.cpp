#include "services/cloud_server/uploading_files_notifier.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "foundation/update_coalescer.h"

namespace orvo {

UploadingFilesNotifier::UploadingFilesNotifier(QObject* parent)
    : QAbstractListModel(parent), m_notifications(new UpdateCoalescer(this, [this] { emitChanged(); })) {}

UploadingFilesNotifier& UploadingFilesNotifier::of(AppContext& context) {
    if (auto* rows = context.find<UploadingFilesNotifier>())
        return *rows;
    return context.provide<UploadingFilesNotifier>(std::make_unique<UploadingFilesNotifier>());
}

int UploadingFilesNotifier::indexOf(const QString& name) const {
    if (!m_names.contains(name))
        return -1;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].name == name)
            return i;
    return -1;
}

bool UploadingFilesNotifier::add(const UploadingFileInfo& row) {
    if (m_names.contains(row.name))
        return false;
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(row);
    m_names.insert(row.name);
    endInsertRows();
    return true;
}

bool UploadingFilesNotifier::remove(const QString& name) {
    const int at = indexOf(name);
    if (at < 0)
        return false;
    beginRemoveRows({}, at, at);
    m_rows.removeAt(at);
    m_names.remove(name);
    endRemoveRows();
    return true;
}

void UploadingFilesNotifier::update(const UploadingFileInfo& row) {
    const int at = indexOf(row.name);
    if (at < 0)
        return;
    m_rows[at] = row;
    const QModelIndex changedRow = index(at);
    emit dataChanged(changedRow, changedRow);
}

void UploadingFilesNotifier::clear() {
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    m_names.clear();
    endResetModel();
}

void UploadingFilesNotifier::notify() {
    m_notifications->request();
}

void UploadingFilesNotifier::emitChanged() {
    try {
        emit changed();
    } catch (const std::exception& e) {
        diag(QStringLiteral("上传列表刷新失败: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        diag(QStringLiteral("上传列表刷新失败"));
    }
}

int UploadingFilesNotifier::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant UploadingFilesNotifier::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows[index.row()].name;
    return {};
}

} // namespace orvo

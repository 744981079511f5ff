#pragma once

#include "pages/cloud_server/server_manage/files/components/file_view.h"
#include "pages/cloud_server/server_manage/files/components/file_view_layout.h"

namespace orvo {

// The entries as rows with the name, size, kind and date columns under a header that scrolls
// with them.
class FileListView : public FileView {
    Q_OBJECT
public:
    FileListView(const FileItemModel& model, const Clock& clock, QWidget* parent = nullptr);

    const FileListLayout& layout() const { return m_layout; }

protected:
    void relayout() override;
    int contentHeight() const override { return m_layout.contentHeight(); }
    QRect contentRect(int row) const override { return m_layout.rowRect(row); }
    int contentEntryAt(const QPoint& contentPos) const override { return m_layout.rowAt(contentPos); }
    void paintContent(QPainter& painter, int top, int bottom) override;

private:
    FileListLayout m_layout{0, 0, false};
};

} // namespace orvo

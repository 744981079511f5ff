#pragma once

#include "pages/cloud_server/server_manage/files/components/file_view.h"
#include "pages/cloud_server/server_manage/files/components/file_view_layout.h"

namespace orvo {

// The entries as square tiles with the icon and up to two lines of the name.
class FileGridView : public FileView {
    Q_OBJECT
public:
    FileGridView(const FileItemModel& model, const Clock& clock, QWidget* parent = nullptr);

    const FileGridLayout& layout() const { return m_layout; }

protected:
    void relayout() override;
    int contentHeight() const override { return m_layout.contentHeight(); }
    QRect contentRect(int row) const override { return m_layout.tileRect(row); }
    int contentEntryAt(const QPoint& contentPos) const override { return m_layout.tileAt(contentPos); }
    void paintContent(QPainter& painter, int top, int bottom) override;

private:
    FileGridLayout m_layout{0, 0, false};
};

} // namespace orvo

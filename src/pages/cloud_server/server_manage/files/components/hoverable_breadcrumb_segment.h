#pragma once

#include "models/cloud_server/file_item.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace orvo {

class Clock;

// One folder of the breadcrumb's path: its label in 12 px text (bold for the current folder) on
// a surface with 4 px corners, tinted while hovered and highlighted while a drag is over it. It
// answers every drag with the copy operation, as the views' folder entries do, so drags over it
// are its own; only the file views' own drag data becomes `onFilesDropped`, with the dragged
// entries and the segment's path relative to the current folder.
class HoverableBreadcrumbSegment : public QWidget {
    Q_OBJECT
public:
    HoverableBreadcrumbSegment(const QString& label, bool isCurrent, QString relativePath, const Clock& clock,
                               QWidget* parent = nullptr);

    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    void setOnFilesDropped(std::function<void(const QList<FileItem>&, const QString&)> onFilesDropped) {
        m_onFilesDropped = std::move(onFilesDropped);
    }

    const QString& label() const { return m_label; }
    bool isCurrent() const { return m_isCurrent; }
    const QString& relativePath() const { return m_relativePath; }
    bool isHovered() const { return m_hovered; }
    bool isDragOver() const { return m_dragOver; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QFont labelFont() const;
    void setDragOver(bool dragOver);

    QString m_label;
    bool m_isCurrent;
    QString m_relativePath;
    const Clock& m_clock;
    std::function<void()> m_onTap;
    std::function<void(const QList<FileItem>&, const QString&)> m_onFilesDropped;
    bool m_hovered = false;
    bool m_dragOver = false;
};

} // namespace orvo

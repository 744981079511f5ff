#pragma once

#include <QWidget>

namespace orvo {

// The hint over the file area while desktop files hover over the page: the area dimmed, a box
// with a dashed border, "释放鼠标上传文件", the target folder and the note that folders are not
// taken. It never takes the pointer or a drag, so everything under it keeps working.
class FileDropOverlay : public QWidget {
    Q_OBJECT
public:
    explicit FileDropOverlay(QWidget* parent = nullptr);

    void setTargetPath(const QString& path);
    const QString& targetPath() const { return m_targetPath; }
    // Shown only while visible; the page follows its drag state.
    void setShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_targetPath;
};

} // namespace orvo

#pragma once

#include <QWidget>

namespace orvo {

// A group's title on the editor's board: a dark band across the width with the title centred in
// cream.
class DSTSectionTitle : public QWidget {
    Q_OBJECT
public:
    explicit DSTSectionTitle(QString title, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

} // namespace orvo

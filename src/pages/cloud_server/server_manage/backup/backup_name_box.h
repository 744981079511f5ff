#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QWidget>

namespace orvo {

// The framed line of the backup dialogs that names the backup they act on: a 20 px icon in its
// colour and the name, in a box of the card colour with a divider-colour border (corners of 8 px)
// across the dialog's width.
class BackupNameBox : public QWidget {
    Q_OBJECT
public:
    BackupNameBox(const QIcon& icon, QColor iconColor, const QString& name, QFont::Weight weight,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo

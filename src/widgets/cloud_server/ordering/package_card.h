#pragma once

#include "models/cloud_server/server_package.h"
#include "widgets/form/tinted_icon.h"

#include <QStringList>
#include <QWidget>

namespace orvo {

// One hardware package, 180 wide: the title (with a check circle while chosen) over its
// hardware lines: the processor model, whole cores, memory and storage in whole G, ports,
// then databases and backups when the package has them, then its recommendation. Every line is
// plain text in one line, cut with an ellipsis. A click reports the card.
class PackageCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 180;

    explicit PackageCard(const ServerPackage& package, QWidget* parent = nullptr);

    // The hardware lines under the title, in order (quotients truncated: 150 hundredths of a
    // core are 1 core, 1536 MB are 1 G).
    static QStringList hardwareLines(const ServerPackage& package);

    const ServerPackage& package() const { return m_package; }
    const QStringList& lines() const { return m_lines; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ServerPackage m_package;
    QStringList m_lines;
    bool m_chosen = false;
    bool m_pressed = false;
    TintedIcon m_check;
};

} // namespace orvo

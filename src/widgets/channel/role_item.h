#pragma once

#include "widgets/channel/hover_row.h"

#include <QBrush>
#include <QString>

class QPainter;

namespace orvo {

// One role in a list of roles: its name on one line in the role's colour, on the selected colour
// when it is the selected entry, else on the hover colour while the pointer is over it. A click
// reports the role. A row with a trailing control shows it at the right while hovered.
class RoleItem : public HoverRow {
    Q_OBJECT
public:
    RoleItem(QString id, QString name, QString colorText, QString colorType, QString selectedId,
             QWidget* trailing = nullptr, QWidget* parent = nullptr);

    const QString& id() const { return m_id; }
    const QString& name() const { return m_name; }
    void setRole(const QString& name, const QString& colorText, const QString& colorType);
    void setSelectedId(const QString& selectedId);
    bool isSelected() const { return m_selectedId == m_id; }

    // How a role's name is painted, with the painter at the name's origin: "#DEFAULT" in the
    // theme's text colour; kind "gradient" in the two-colour gradient of the text (white unless it
    // holds exactly two colours); otherwise in the colour the text reads as, or the text colour.
    static QBrush nameBrush(const QString& colorText, const QString& colorType);
    // Paints a role row into `row` as the widget looks, for painted lists too: the selected or
    // hover fill and the name, cut with an ellipsis before `nameRight`.
    static void paintRow(QPainter& painter, const QRect& row, const QFont& font, const QString& name,
                         const QBrush& nameBrush, bool selected, bool hovered, int nameRight);
    static constexpr int kInsetX = 12;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tapped(const QString& id, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_id;
    QString m_name;
    QString m_colorText;
    QString m_colorType;
    QString m_selectedId;
};

} // namespace orvo

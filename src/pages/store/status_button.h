#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace orvo {

// A filter pill of the consumption records: the selected one filled and bordered in the primary
// colour with a faint primary shadow and its label bold in the text colour (85 % opacity under
// the pointer); the others in the card colour with a border in the secondary text colour (the
// text colour under the pointer) and the label in the secondary text colour. Changes of both
// states fade over 100 ms.
class StatusButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StatusButton(const QString& label, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fadeTo(QVariantAnimation* animation, qreal value);

    bool m_selected = false;
    QVariantAnimation* m_selectFade;
    QVariantAnimation* m_hoverFade;
};

} // namespace orvo

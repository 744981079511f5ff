#include "widgets/cloud_server/dst/dst_text_field.h"

#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

namespace orvo {

DSTTextField::DSTTextField(const QString& text, QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_edit = new QLineEdit(text, this);
    m_edit->setFrame(false);
    m_edit->setFont(dst::dstFont(12, QFont::DemiBold, 0.3));
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = m_edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, dst::kInk);
        palette.setColor(group, QPalette::Base, Qt::transparent);
        palette.setColor(group, QPalette::Highlight, dst::kBark);
        palette.setColor(group, QPalette::HighlightedText, dst::kCream);
        palette.setColor(group, QPalette::PlaceholderText, dst::dstAlpha(dst::kInk, 0.5));
    }
    m_edit->setPalette(palette);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textEdited, this, &DSTTextField::edited);
}

QString DSTTextField::text() const {
    return m_edit->text();
}

void DSTTextField::setText(const QString& text) {
    if (text != m_edit->text())
        m_edit->setText(text);
}

void DSTTextField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The pair of soft edges that make the box look pressed in.
    p.setPen(QPen(QColor(255, 255, 255, 51), 1));
    p.drawRoundedRect(box.translated(0, -0.5), 4, 4);
    p.setPen(QPen(QColor(0, 0, 0, 77), 1));
    p.drawRoundedRect(box.translated(0, 0.5), 4, 4);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(0xEADCCA));
    fill.setColorAt(0.5, dst::kParchment);
    fill.setColorAt(1, QColor(0xE0D2C0));
    p.setBrush(fill);
    p.setPen(QPen(dst::kBark, 2));
    p.drawRoundedRect(box, 4, 4);
}

void DSTTextField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int h = m_edit->sizeHint().height();
    m_edit->setGeometry(12, (height() - h) / 2, width() - 24, h);
}

} // namespace orvo

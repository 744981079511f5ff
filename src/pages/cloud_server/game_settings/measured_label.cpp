#include "pages/cloud_server/game_settings/measured_label.h"

#include <QEvent>

namespace orvo {

MeasuredLabel::MeasuredLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void MeasuredLabel::forget() const {
    m_sizeHint = QSize();
    m_minimumSizeHint = QSize();
    m_widths[0] = m_widths[1] = -1;
    m_measured = text();
}

QSize MeasuredLabel::sizeHint() const {
    if (m_measured != text())
        forget();
    if (!m_sizeHint.isValid())
        m_sizeHint = QLabel::sizeHint();
    return m_sizeHint;
}

QSize MeasuredLabel::minimumSizeHint() const {
    if (m_measured != text())
        forget();
    if (!m_minimumSizeHint.isValid())
        m_minimumSizeHint = QLabel::minimumSizeHint();
    return m_minimumSizeHint;
}

int MeasuredLabel::heightForWidth(int width) const {
    if (m_measured != text())
        forget();
    for (int i = 0; i < 2; ++i)
        if (m_widths[i] == width)
            return m_heights[i];
    const int height = QLabel::heightForWidth(width);
    m_widths[m_next] = width;
    m_heights[m_next] = height;
    m_next = 1 - m_next;
    return height;
}

void MeasuredLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange)
        forget();
    QLabel::changeEvent(event);
}

} // namespace orvo

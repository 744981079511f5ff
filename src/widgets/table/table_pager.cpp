#include "widgets/table/table_pager.h"

#include "theme/theme_helper.h"
#include "widgets/kit_drawing/line_icon_button.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kPadding = 16;
constexpr int kEntryPadX = 12;
constexpr int kEntryPadY = 6;
constexpr int kEntryMargin = 4;
constexpr int kEntryPixelSize = 14;
constexpr int kChevronSide = 40;
constexpr int kChevronIcon = 24;
// The number on the filled entry of the current page.
const QColor kCurrentPageTextColor = Qt::white;

class PageEntry : public QAbstractButton {
public:
    PageEntry(int page, bool current, QWidget* parent) : QAbstractButton(parent), m_current(current) {
        setText(QString::number(page));
        QFont f = font();
        f.setPixelSize(kEntryPixelSize);
        setFont(f);
        // The current page is not clickable.
        setEnabled(!current);
        if (!current)
            setCursor(Qt::PointingHandCursor);
        const QFontMetrics fm(f);
        setFixedSize(fm.horizontalAdvance(text()) + 2 * kEntryPadX, fm.height() + 2 * kEntryPadY);
    }
    bool isCurrent() const { return m_current; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_current) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::primaryColor());
            p.drawRoundedRect(QRectF(rect()), 4, 4);
            p.setPen(kCurrentPageTextColor);
        } else {
            p.setPen(ThemeHelper::textColor());
        }
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_current;
};

} // namespace

TablePager::TablePager(QWidget* parent) : QWidget(parent) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_row->setSpacing(kEntryMargin * 2); // 4 px margin on both sides of every entry
    m_row->addStretch();
    m_previous = new LineIconButton(LineIcon::ChevronLeft, kChevronSide, kChevronIcon, this);
    m_next = new LineIconButton(LineIcon::ChevronRight, kChevronSide, kChevronIcon, this);
    m_row->addWidget(m_previous);
    m_row->addWidget(m_next);
    connect(m_previous, &QAbstractButton::clicked, this, [this] { emit pageRequested(m_current - 1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { emit pageRequested(m_current + 1); });
    setPages(1, 0);
}

void TablePager::setPages(int currentPage, int totalPages) {
    const bool same = currentPage == m_current && totalPages == m_total && !m_entries.isEmpty();
    m_current = currentPage;
    m_total = totalPages;
    m_previous->setEnabled(currentPage >= 2);
    m_next->setEnabled(currentPage < totalPages);
    if (same)
        return;
    qDeleteAll(m_entries);
    m_entries.clear();
    for (int page = 1; page <= totalPages; ++page) {
        auto* entry = new PageEntry(page, page == currentPage, this);
        m_row->insertWidget(m_row->indexOf(m_next), entry);
        connect(entry, &QAbstractButton::clicked, this, [this, page] { emit pageRequested(page); });
        m_entries << entry;
    }
}

} // namespace orvo

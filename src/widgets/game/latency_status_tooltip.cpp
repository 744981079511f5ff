#include "widgets/game/latency_status_tooltip.h"

#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/player_texts.h"
#include "widgets/game/room_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = player_texts;

namespace {

// The level word on a tinted rounded box.
class LevelChip : public QWidget {
public:
    LevelChip(const QString& text, const QColor& color) : m_text(text), m_color(color) {
        m_font = pixelFont(11, QFont::Medium);
        const QFontMetrics metrics(m_font);
        setFixedSize(metrics.horizontalAdvance(m_text) + 12, metrics.height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(m_color, 0.18));
        p.drawRoundedRect(rect(), 4, 4);
        p.setPen(m_color);
        p.setFont(m_font);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_color;
    QFont m_font;
};

class IconBox : public QWidget {
public:
    IconBox(const QString& name, std::function<QColor()> color)
        : m_icon(roomIcon(name)), m_color(std::move(color)) {
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, rect(), m_color());
    }

private:
    TintedIcon m_icon;
    std::function<QColor()> m_color;
};

QLabel* text(const QString& s, int size = 12, QFont::Weight weight = QFont::Normal,
             ThemedLabel::ColorSource color = &ThemeHelper::textColor) {
    auto* label = new ThemedLabel(s, std::move(color), size, nullptr, weight);
    label->setWordWrap(true);
    return label;
}

QHBoxLayout* row(int spacing = 6) {
    auto* r = new QHBoxLayout;
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(spacing);
    return r;
}

QColor fair() {
    return game_colors::kFair;
}

} // namespace

LatencyStatusTooltip::LatencyStatusTooltip(const LatencyPanelLines& lines, QWidget* parent)
    : QWidget(parent), m_lines(lines), m_column(new QVBoxLayout(this)) {
    setFixedWidth(kWidth);
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(8);
    rebuild();
}

void LatencyStatusTooltip::setLines(const LatencyPanelLines& lines) {
    m_lines = lines;
    rebuild();
}

void LatencyStatusTooltip::rebuild() {
    delete m_body;
    m_body = new QWidget(this);
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_column->addWidget(m_body);
    const auto addRow = [column](QHBoxLayout* r) { column->addLayout(r); };

    column->addWidget(text(t::kPanelTitle, 14, QFont::Bold));
    QHBoxLayout* value = row(8);
    value->addWidget(new LevelChip(latencyLevelText(m_lines.level), latencyLevelColor(m_lines.level)));
    value->addWidget(text(m_lines.value, 14, QFont::Medium), 1);
    addRow(value);
    if (m_lines.cannotReach) {
        QHBoxLayout* r = row();
        r->addWidget(new IconBox(QStringLiteral("error"), &ThemeHelper::errorColor), 0, Qt::AlignTop);
        r->addWidget(text(t::kCannotReachOwner, 12, QFont::Normal, &ThemeHelper::errorColor), 1);
        addRow(r);
    }
    if (m_lines.relayed) {
        QHBoxLayout* r = row();
        r->addWidget(new IconBox(QStringLiteral("sync"), fair), 0, Qt::AlignTop);
        r->addWidget(text(t::kRelayLine, 12, QFont::Normal, fair), 1);
        addRow(r);
    }
    if (!m_lines.legend)
        return;
    column->addWidget(text(t::kLegendTitle, 12, QFont::Bold));
    const struct {
        const QString& range;
        LatencyLevel level;
        const QString& meaning;
    } levels[] = {{t::kRangeGood, LatencyLevel::Good, t::kGoodMeaning},
                  {t::kRangeFair, LatencyLevel::Fair, t::kFairMeaning},
                  {t::kRangePoor, LatencyLevel::Poor, t::kPoorMeaning}};
    for (const auto& l : levels) {
        QHBoxLayout* r = row(8);
        QLabel* range = text(l.range, 12, QFont::Normal, &ThemeHelper::secondaryTextColor);
        range->setFixedWidth(70);
        r->addWidget(range);
        r->addWidget(new LevelChip(latencyLevelText(l.level), latencyLevelColor(l.level)));
        r->addWidget(text(l.meaning, 12), 1);
        addRow(r);
    }
    column->addWidget(text(t::kModeTitle, 12, QFont::Bold));
    QHBoxLayout* direct = row(8);
    QLabel* directName = text(t::kDirectMode, 12, QFont::Normal, &ThemeHelper::secondaryTextColor);
    directName->setFixedWidth(70);
    direct->addWidget(directName);
    direct->addWidget(text(t::kDirectMeaning, 12), 1);
    addRow(direct);
    QHBoxLayout* relay = row(6);
    QLabel* relayName = text(t::kRelayMode, 12, QFont::Normal, &ThemeHelper::secondaryTextColor);
    relayName->setFixedWidth(70);
    relay->addWidget(relayName, 0, Qt::AlignTop);
    relay->addWidget(new IconBox(QStringLiteral("sync"), fair), 0, Qt::AlignTop);
    auto* stacked = new QVBoxLayout;
    stacked->setSpacing(0);
    // Four fixed lines, as the legend is written; they are not wrapped again.
    for (const QString* s :
         {&t::kRelayMeaning1, &t::kRelayMeaning2, &t::kRelayMeaning3, &t::kRelayMeaning4}) {
        QLabel* line = text(*s, 11);
        line->setWordWrap(false);
        stacked->addWidget(line);
    }
    relay->addLayout(stacked, 1);
    addRow(relay);
}

QStringList LatencyStatusTooltip::texts() const {
    QStringList shown;
    for (const QLabel* label : m_body->findChildren<QLabel*>())
        shown << label->text();
    return shown;
}

} // namespace orvo

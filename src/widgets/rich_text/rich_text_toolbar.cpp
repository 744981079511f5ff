#include "widgets/rich_text/rich_text_toolbar.h"

#include "theme/theme_helper.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/rich_text/format_toggle_button.h"
#include "widgets/rich_text/rich_text_edit.h"
#include "widgets/rich_text/text_format.h"
#include "widgets/rich_text/texts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kToolbarHeight = 36;

struct ToggleInfo {
    LineIcon icon;
    const QString* tooltip;
};

const ToggleInfo kToggles[kRichTextToggleCount] = {
    {LineIcon::Bold, &rich_text_texts::kBold},           {LineIcon::Italic, &rich_text_texts::kItalic},
    {LineIcon::Underline, &rich_text_texts::kUnderline}, {LineIcon::Code, &rich_text_texts::kInlineCode},
    {LineIcon::Quote, &rich_text_texts::kQuote},
};

TextFormat formatOf(RichTextToggle toggle) {
    switch (toggle) {
    case RichTextToggle::Bold:
        return TextFormat::inlineKey(DeltaInlineKey::Bold);
    case RichTextToggle::Italic:
        return TextFormat::inlineKey(DeltaInlineKey::Italic);
    case RichTextToggle::Underline:
        return TextFormat::inlineKey(DeltaInlineKey::Underline);
    case RichTextToggle::Code:
        return TextFormat::inlineKey(DeltaInlineKey::Code);
    case RichTextToggle::Blockquote:
        break;
    }
    return TextFormat::quote();
}

} // namespace

RichTextToolbar::RichTextToolbar(RichTextEdit* edit, QWidget* parent) : QWidget(parent), m_edit(edit) {
    setFixedHeight(kToolbarHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(4); // 2 px on each side of every button
    for (int i = 0; i < kRichTextToggleCount; ++i) {
        auto* b = new FormatToggleButton(kToggles[i].icon, this);
        const auto which = RichTextToggle(i);
        // A click flips the button before `clicked`; the document decides its state instead.
        connect(b, &QAbstractButton::clicked, this, [this, which] { toggle(which); });
        m_buttons[i] = b;
        // The theme's tooltip placement: below the button, 20 px away.
        row->addWidget(new CustomTooltip(b, *kToggles[i].tooltip, {true, QPoint(0, 20)}, this));
    }
    row->addStretch();
    connect(edit, &QTextEdit::cursorPositionChanged, this, &RichTextToolbar::refresh);
    connect(edit, &QTextEdit::selectionChanged, this, &RichTextToolbar::refresh);
    connect(edit, &QTextEdit::currentCharFormatChanged, this, &RichTextToolbar::refresh);
    refresh();
}

bool RichTextToolbar::isActive(RichTextToggle toggle) const {
    return formatOf(toggle).isOn(m_edit->textCursor());
}

void RichTextToolbar::toggle(RichTextToggle toggle) {
    if (m_edit->isReadOnly())
        return;
    formatOf(toggle).toggle(*m_edit);
    refresh();
    emit formatChanged();
}

void RichTextToolbar::refresh() {
    for (int i = 0; i < kRichTextToggleCount; ++i)
        m_buttons[i]->setChecked(isActive(RichTextToggle(i)));
}

QSize RichTextToolbar::sizeHint() const {
    return {6 * 2 + kRichTextToggleCount * (FormatToggleButton::kSide + 4), kToolbarHeight};
}

void RichTextToolbar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Rounded top, square bottom; the editing area below closes the frame.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0.5);
    const qreal radius = 6;
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), radius * 2, radius * 2), 180, -90);
    path.lineTo(r.right() - radius, r.top());
    path.arcTo(QRectF(r.right() - radius * 2, r.top(), radius * 2, radius * 2), 90, -90);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawPath(path);
}

} // namespace orvo

#include "widgets/rich_text/rich_text_toolbar.h"

#include "foundation/delta/delta_editing.h"
#include "theme/theme_helper.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/rich_text/rich_text_edit.h"
#include "widgets/rich_text/texts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kToolbarHeight = 36;
constexpr int kButtonSide = 28;
constexpr int kIconSize = 16;
// The icon of a toggle that is on, drawn on the primary colour.
const QColor kActiveIconColor = Qt::white;

struct ToggleInfo {
    LineIcon icon;
    const QString* tooltip;
};

const ToggleInfo kToggles[kRichTextToggleCount] = {
    {LineIcon::Bold, &rich_text_texts::kBold},           {LineIcon::Italic, &rich_text_texts::kItalic},
    {LineIcon::Underline, &rich_text_texts::kUnderline}, {LineIcon::Code, &rich_text_texts::kInlineCode},
    {LineIcon::Quote, &rich_text_texts::kQuote},
};

DeltaInlineKey inlineKey(RichTextToggle toggle) {
    switch (toggle) {
    case RichTextToggle::Bold:
        return DeltaInlineKey::Bold;
    case RichTextToggle::Italic:
        return DeltaInlineKey::Italic;
    case RichTextToggle::Underline:
        return DeltaInlineKey::Underline;
    default:
        return DeltaInlineKey::Code;
    }
}

class ToggleButton : public QAbstractButton {
public:
    ToggleButton(LineIcon icon, QWidget* parent) : QAbstractButton(parent), m_icon(icon) {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(kButtonSide, kButtonSide);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (isChecked() || underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(isChecked() ? ThemeHelper::primaryColor() : ThemeHelper::hoverColor());
            p.drawRoundedRect(box, 4, 4);
        }
        const QColor color = isChecked() ? kActiveIconColor : ThemeHelper::iconColor();
        const QRectF icon(box.center().x() - kIconSize / 2.0, box.center().y() - kIconSize / 2.0, kIconSize,
                          kIconSize);
        LineIcons::paint(p, icon, m_icon, color);
    }

private:
    LineIcon m_icon;
};

} // namespace

RichTextToolbar::RichTextToolbar(RichTextEdit* edit, QWidget* parent) : QWidget(parent), m_edit(edit) {
    setFixedHeight(kToolbarHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(4); // 2 px on each side of every button
    for (int i = 0; i < kRichTextToggleCount; ++i) {
        auto* b = new ToggleButton(kToggles[i].icon, this);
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
    const QTextCursor cursor = m_edit->textCursor();
    if (toggle == RichTextToggle::Blockquote)
        return DeltaEditing::isBlockquote(cursor);
    return DeltaEditing::hasInline(cursor, inlineKey(toggle));
}

void RichTextToolbar::toggle(RichTextToggle toggle) {
    if (m_edit->isReadOnly())
        return;
    QTextCursor cursor = m_edit->textCursor();
    const bool on = !isActive(toggle);
    if (toggle == RichTextToggle::Blockquote)
        DeltaEditing::setBlockquote(cursor, on, m_edit->deltaStyle());
    else
        DeltaEditing::setInline(cursor, inlineKey(toggle), on, m_edit->deltaStyle());
    // Without a selection the cursor carries the format of the next typed character.
    m_edit->setTextCursor(cursor);
    m_edit->setFocus(Qt::OtherFocusReason);
    refresh();
    emit formatChanged();
}

void RichTextToolbar::refresh() {
    for (int i = 0; i < kRichTextToggleCount; ++i)
        m_buttons[i]->setChecked(isActive(RichTextToggle(i)));
}

QSize RichTextToolbar::sizeHint() const {
    return {6 * 2 + kRichTextToggleCount * (kButtonSide + 4), kToolbarHeight};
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

#include "widgets/table/selectable_cell_text.h"

#include "foundation/async.h"
#include "services/clipboard_text.h"
#include "theme/theme_helper.h"
#include "widgets/popup/custom_context_menu.h"
#include "widgets/table/table_cell.h"
#include "widgets/table/texts.h"

#include <QKeyEvent>
#include <QPointer>

namespace orvo {

namespace t = table_texts;

namespace {

// QLineEdit draws its text this far inside its frame; the field reaches out by as much, so its
// text stays where the painted one was.
constexpr int kLineEditTextInset = 2;

} // namespace

SelectableCellText::SelectableCellText(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("SelectableCellText"));
    setReadOnly(true);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { openMenu(mapToGlobal(pos)); });
    restyle();
    hide();
}

void SelectableCellText::showCell(const TableCell& cell, const QRect& rect) {
    QFont f = font();
    f.setPixelSize(cell.pixelSize);
    f.setBold(cell.bold);
    setFont(f);
    setText(cell.text);
    setCursorPosition(0);
    deselect();
    setGeometry(rect.adjusted(-kLineEditTextInset, 0, 0, 0));
    restyle();
    show();
}

void SelectableCellText::copySelection() {
    ClipboardText::instance().setText(hasSelectedText() ? selectedText() : text());
}

void SelectableCellText::openMenu(QPoint globalPos) {
    QPointer<SelectableCellText> self(this);
    auto builder = [self](ContextMenuPanel& menu) {
        menu.addItem(t::kCopy, [self] {
            if (self)
                self->copySelection();
        });
        menu.addItem(t::kSelectAll, [self] {
            if (self)
                self->selectAll();
        });
    };
    fireAndForget(showCustomContextMenu(builder, this, globalPos), t::kCopy);
}

void SelectableCellText::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SelectableCellText::restyle() {
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, ThemeHelper::textColor());
    p.setColor(QPalette::Highlight, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.35));
    p.setColor(QPalette::HighlightedText, ThemeHelper::textColor());
    setPalette(p);
    setAutoFillBackground(false);
}

} // namespace orvo

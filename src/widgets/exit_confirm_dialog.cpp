#include "widgets/exit_confirm_dialog.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/translations.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/exit_texts.h"
#include "widgets/overlay/overlay_host.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace orvo {

namespace {

constexpr int kContentWidth = 400;
constexpr int kPadding = 24;
constexpr int kTileHeight = 56;
constexpr int kRowHeight = 32;
constexpr int kIconBox = 20;
constexpr int kRadius = 10;

QFont fontOf(int pixelSize, QFont::Weight weight = QFont::Normal) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

enum class Glyph { Exit, Power, Minimize };

// The small line icons of the dialog, drawn in `color` inside `box`.
void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& color) {
    p.save();
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QRectF r = box.adjusted(3, 3, -3, -3);
    switch (glyph) {
    case Glyph::Exit: {
        // An open door frame with an arrow leaving it.
        QPainterPath frame;
        frame.moveTo(r.center().x(), r.top());
        frame.lineTo(r.left(), r.top());
        frame.lineTo(r.left(), r.bottom());
        frame.lineTo(r.center().x(), r.bottom());
        p.drawPath(frame);
        const qreal y = r.center().y();
        p.drawLine(QPointF(r.left() + r.width() * 0.35, y), QPointF(r.right(), y));
        p.drawLine(QPointF(r.right() - 4, y - 4), QPointF(r.right(), y));
        p.drawLine(QPointF(r.right() - 4, y + 4), QPointF(r.right(), y));
        break;
    }
    case Glyph::Power:
        p.drawArc(r, 60 * 16, -300 * 16); // open at the top, where the stroke enters
        p.drawLine(QPointF(r.center().x(), r.top() - 1), QPointF(r.center().x(), r.center().y()));
        break;
    case Glyph::Minimize:
        p.drawRoundedRect(r, 2, 2);
        p.drawLine(QPointF(r.left() + 4, r.bottom() - 4), QPointF(r.right() - 4, r.bottom() - 4));
        break;
    }
    p.restore();
}

// The rows of the dialog are buttons that a click anywhere on them works.
void setUpRow(QAbstractButton* row, const QString& label, int height) {
    row->setText(label);
    row->setCheckable(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setAttribute(Qt::WA_Hover); // repaints when the pointer enters and leaves
    row->setFixedHeight(height);
    row->setFocusPolicy(Qt::StrongFocus);
}

// One choice of the question: icon, label and radio button; a click anywhere selects it.
class OptionTile final : public QAbstractButton {
public:
    OptionTile(Glyph glyph, const QString& label, QWidget* parent) : QAbstractButton(parent), m_glyph(glyph) {
        setUpRow(this, label, kTileHeight);
        setAutoExclusive(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        const bool selected = isChecked();
        const bool hovered = underMouse() && !selected;
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor border = ThemeHelper::dividerColor();
        if (selected) {
            p.setBrush(ThemeHelper::withOpacity(primary, 0.10));
            border = primary;
        } else if (hovered) {
            p.setBrush(ThemeHelper::withOpacity(primary, 0.05));
            border = ThemeHelper::withOpacity(primary, 0.5);
        } else {
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(QPen(border, selected ? 1.5 : 1.0));
        p.drawRoundedRect(box, kRadius, kRadius);

        const QColor ink = selected ? primary : ThemeHelper::textColor();
        drawGlyph(p, m_glyph, QRectF(16, (height() - kIconBox) / 2.0, kIconBox, kIconBox), ink);
        p.setFont(fontOf(14, selected ? QFont::Medium : QFont::Normal));
        p.setPen(ink);
        p.drawText(QRectF(48, 0, width() - 96, height()), Qt::AlignVCenter | Qt::AlignLeft, text());

        // The radio button.
        const QPointF centre(width() - 28, height() / 2.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(selected ? primary : ThemeHelper::dividerColor(), 1.6));
        p.drawEllipse(centre, 8, 8);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(primary);
            p.drawEllipse(centre, 4.5, 4.5);
        }
    }

private:
    Glyph m_glyph;
};

// "记住我的选择": a check box and its label; a click anywhere on the row toggles it.
class RememberRow final : public QAbstractButton {
public:
    explicit RememberRow(QWidget* parent) : QAbstractButton(parent) {
        setUpRow(this, exit_texts::kRemember, kRowHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::hoverColor());
            p.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        const QRectF box(8, (height() - 16) / 2.0, 16, 16);
        if (isChecked()) {
            p.setPen(Qt::NoPen);
            p.setBrush(primary);
            p.drawRoundedRect(box, 3, 3);
            p.setPen(
                QPen(ThemeHelper::data().scheme.onPrimary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath tick;
            tick.moveTo(box.left() + 3.5, box.center().y());
            tick.lineTo(box.left() + 6.5, box.bottom() - 4);
            tick.lineTo(box.right() - 3.5, box.top() + 4);
            p.drawPath(tick);
        } else {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ThemeHelper::dividerColor(), 1.6));
            p.drawRoundedRect(box, 3, 3);
        }
        p.setFont(fontOf(14));
        p.setPen(ThemeHelper::textColor());
        p.drawText(QRectF(32, 0, width() - 32, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

// The title row: the exit icon in the primary colour and "退出确认".
class TitleRow final : public QWidget {
public:
    explicit TitleRow(QWidget* parent) : QWidget(parent) { setFixedHeight(28); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        drawGlyph(p, Glyph::Exit, QRectF(0, (height() - kIconBox) / 2.0, kIconBox, kIconBox),
                  ThemeHelper::primaryColor());
        p.setFont(fontOf(16, QFont::Bold));
        p.setPen(ThemeHelper::textColor());
        p.drawText(QRectF(kIconBox + 8, 0, width() - kIconBox - 8, height()),
                   Qt::AlignVCenter | Qt::AlignLeft, exit_texts::kTitle);
    }
};

QVariant encode(const ExitChoice& choice) {
    QVariantMap map;
    map.insert(QStringLiteral("action"), choice.action ? exitActionName(*choice.action) : QString());
    map.insert(QStringLiteral("remember"), choice.remember);
    return map;
}

ExitChoice decode(const QVariant& value) {
    const QVariantMap map = value.toMap();
    const std::optional<ExitAction> action =
        exitActionFromName(map.value(QStringLiteral("action")).toString());
    if (!action)
        return {};
    return ExitChoice{action, map.value(QStringLiteral("remember")).toBool()};
}

} // namespace

ExitConfirmDialog::ExitConfirmDialog(QWidget* parent) : DialogCard(kRadius + 2, parent) {
    setObjectName(QStringLiteral("ExitConfirmDialog"));
    auto* title = new TitleRow(this);
    auto* prompt = new QLabel(exit_texts::kPrompt, this);
    prompt->setFont(fontOf(14));
    QPalette palette = prompt->palette();
    palette.setColor(QPalette::WindowText, ThemeHelper::textColor());
    prompt->setPalette(palette);

    m_closeTile = new OptionTile(Glyph::Power, exit_texts::kClose, this);
    m_trayTile = new OptionTile(Glyph::Minimize, exit_texts::kMinimizeToTray, this);
    m_rememberRow = new RememberRow(this);
    connect(m_closeTile, &QAbstractButton::clicked, this, [this] { select(ExitAction::Close); });
    connect(m_trayTile, &QAbstractButton::clicked, this, [this] { select(ExitAction::MinimizeToTray); });
    connect(m_rememberRow, &QAbstractButton::toggled, this, [this](bool on) { setRemember(on); });

    m_cancel = new DialogButton(DialogButton::Kind::Text, Translations::t(exit_texts::kCancel), this);
    m_confirm = new DialogButton(DialogButton::Kind::Filled, Translations::t(exit_texts::kConfirm), this);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { OverlayHost::closeEnclosingModal(this); });
    connect(m_confirm, &QAbstractButton::clicked, this, [this] {
        const ExitChoice choice{m_action, m_remember};
        emit confirmed(choice);
        OverlayHost::closeEnclosingModal(this, encode(choice));
    });
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);

    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(kPadding, kPadding, kPadding, kPadding - 4);
    body->setSpacing(12);
    body->addWidget(title);
    body->addWidget(prompt);
    body->addWidget(m_closeTile);
    body->addWidget(m_trayTile);
    body->addWidget(m_rememberRow);
    body->addSpacing(4);
    body->addLayout(buttons);
    setFixedWidth(kContentWidth + 2 * kPadding);
    refresh();
}

void ExitConfirmDialog::select(ExitAction action) {
    m_action = action;
    refresh();
}

void ExitConfirmDialog::setRemember(bool remember) {
    m_remember = remember;
    refresh();
}

void ExitConfirmDialog::refresh() {
    m_closeTile->setChecked(m_action == ExitAction::Close);
    m_trayTile->setChecked(m_action == ExitAction::MinimizeToTray);
    if (m_rememberRow->isChecked() != m_remember)
        m_rememberRow->setChecked(m_remember);
    // An action is always selected, so "确定" is always available.
    m_confirm->setEnabled(true);
    update();
}

QCoro::Task<ExitChoice> showExitConfirmDialog(QWidget* context) {
    const ExitChoice none;
    OverlayHost* host = context ? OverlayHost::of(context) : nullptr;
    if (!host)
        host = OverlayHost::current();
    if (!host)
        co_return none;
    auto* dialog = new ExitConfirmDialog();
    const ModalOptions options; // a click outside closes without an answer
    const QVariant answer = co_await host->showModal(dialog, options);
    co_return decode(answer);
}

} // namespace orvo

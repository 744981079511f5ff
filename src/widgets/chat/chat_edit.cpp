#include "widgets/chat/chat_edit.h"

#include "theme/theme_helper.h"
#include "widgets/chat/texts.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"

#include <QHBoxLayout>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kPadding = 8;
constexpr qreal kTranslucentOpacity = 0.4;
constexpr qreal kTranslucentRadius = 8;

} // namespace

ChatEdit::ChatEdit(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_row->setSpacing(kPadding);
    m_input = new AppTextField(this);
    m_input->setHintText(chat_texts::kInputHint);
    m_row->addWidget(m_input, 1);
    connect(m_input, &AppTextField::submitted, this, &ChatEdit::send);
    followTheme(this);
}

ChatEdit::~ChatEdit() = default;

void ChatEdit::setDraftKey(QString draftKey) {
    m_draftKey = std::move(draftKey);
}

void ChatEdit::setExtraActions(QList<QWidget*> actions) {
    for (QWidget* old : std::as_const(m_actions))
        if (!actions.contains(old))
            delete old;
    m_actions = std::move(actions);
    for (int i = 0; i < m_actions.size(); ++i) {
        m_actions[i]->setParent(this);
        m_row->insertWidget(i, m_actions[i]);
        m_actions[i]->show();
    }
}

void ChatEdit::setTranslucent(bool translucent) {
    m_translucent = translucent;
    update();
}

void ChatEdit::setShowExpandButton(bool show) {
    m_showExpandButton = show;
}

void ChatEdit::setCanSend(bool canSend) {
    m_canSend = canSend;
    m_input->setEnabled(canSend);
    m_input->setHintText(canSend ? chat_texts::kInputHint : chat_texts::kNoPermission);
}

void ChatEdit::send(const QString& text) {
    if (!m_canSend || text.trimmed().isEmpty())
        return;
    const Json ops = Json::array({Json{{"insert", text + QLatin1Char('\n')}}});
    m_input->setText(QString());
    emit sendRequested(ops);
}

void ChatEdit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (m_translucent) {
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::cardColor(), kTranslucentOpacity));
        p.drawRoundedRect(QRectF(rect()), kTranslucentRadius, kTranslucentRadius);
    } else {
        p.fillRect(rect(), ThemeHelper::cardColor());
    }
}

} // namespace orvo

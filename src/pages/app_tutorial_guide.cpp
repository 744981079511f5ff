#include "pages/app_tutorial_guide.h"

#include "app/app_context.h"
#include "foundation/preferences.h"
#include "pages/app_tutorial_guide_texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/title_bar.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kSpace = 10; // around the highlighted target
constexpr int kContentGap = 20;

// Keeps the tour as large as the overlay host.
class FollowSize : public QObject {
public:
    FollowSize(QWidget* host, QWidget* follower) : QObject(follower), m_follower(follower) {
        host->installEventFilter(this);
        follower->setGeometry(host->rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            m_follower->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QWidget* m_follower;
};

} // namespace

QList<TutorialStep> AppTutorialGuide::steps() {
    using namespace tutorial_texts;
    auto cdk = [](const QWidget* window) {
        QWidget* button = TitleBar::findCdkButton(window);
        return button ? QRect(button->mapTo(window, QPoint(0, 0)), button->size()) : QRect();
    };
    // The icons of the menu's third and fourth entries: a 46 px top and 56 px per entry.
    auto fixed = [](QRect rect) { return [rect](const QWidget*) { return rect; }; };
    return {
        {QStringLiteral("cdk_button"), kCdkTitle, kCdkText, cdk, 800},
        {QStringLiteral("cloud_menu"), kCloudTitle, kCloudText, fixed(QRect(24, 176, 22, 22)), kContentGap},
        {QStringLiteral("game_hall_menu"), kHallTitle, kHallText, fixed(QRect(24, 230, 22, 22)), kContentGap},
    };
}

TutorialOverlay* AppTutorialGuide::showTutorial(QWidget* context) {
    auto* preferences = AppContext::current().find<Preferences>();
    if (!preferences || preferences->value(tutorial_texts::kShownKey, false).toBool())
        return nullptr;
    OverlayHost* host = context ? OverlayHost::of(context) : nullptr;
    if (!host)
        return nullptr;
    for (QWidget* popup : host->popups())
        if (auto* shown = qobject_cast<TutorialOverlay*>(popup))
            return shown; // the shell was entered again while the tour runs
    auto* tour = new TutorialOverlay(steps(), *preferences);
    host->addPopup(tour);
    new FollowSize(host, tour);
    tour->show();
    tour->raise();
    return tour;
}

TutorialOverlay::TutorialOverlay(QList<TutorialStep> steps, Preferences& preferences, QWidget* parent)
    : QWidget(parent), m_steps(std::move(steps)), m_preferences(preferences) {
    setAttribute(Qt::WA_NoSystemBackground);
    m_content = new QWidget(this);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_title = new QLabel(m_content);
    QFont tf = m_title->font();
    tf.setPixelSize(20);
    tf.setBold(true);
    m_title->setFont(tf);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    column->addWidget(m_title);
    column->addSpacing(10);
    m_text = new QLabel(m_content);
    m_text->setStyleSheet(QStringLiteral("color: white;"));
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    column->addSpacing(16);
    m_next = new QPushButton(m_content);
    m_next->setCursor(Qt::PointingHandCursor);
    m_next->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border: none;"
                                         " border-radius: 8px; padding: 8px 18px; }"));
    connect(m_next, &QPushButton::clicked, this, &TutorialOverlay::next);
    column->addWidget(m_next, 0, Qt::AlignHCenter);
    m_skip = new QPushButton(tutorial_texts::kSkip, this);
    m_skip->setCursor(Qt::PointingHandCursor);
    m_skip->setFlat(true);
    m_skip->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: none;"
                                         " font-size: 16px; padding: 8px; }"));
    connect(m_skip, &QPushButton::clicked, this, &TutorialOverlay::skip);
    showStep();
}

QRect TutorialOverlay::highlight() const {
    if (m_index >= m_steps.size() || !m_steps[m_index].target)
        return {};
    const QWidget* win = window();
    QRect target = m_steps[m_index].target(win);
    if (target.isNull())
        return {};
    target.moveTopLeft(mapFrom(win, target.topLeft()));
    return target.adjusted(-kSpace, -kSpace, kSpace, kSpace);
}

void TutorialOverlay::showStep() {
    const TutorialStep& s = m_steps[m_index];
    m_title->setText(s.title);
    m_text->setText(s.text);
    m_next->setText(tutorial_texts::nextLabel(m_index + 1, int(m_steps.size())));
    place();
    update();
}

void TutorialOverlay::place() {
    const QRect spot = highlight();
    const TutorialStep& s = m_steps[m_index];
    const int left = s.contentLeft;
    const int width = std::max(200, std::min(360, this->width() - left - kContentGap));
    m_content->setFixedWidth(width);
    m_content->adjustSize();
    const int top = (spot.isNull() ? height() / 3 : spot.bottom() + 1) + kContentGap;
    m_content->move(left, top);
    m_skip->adjustSize();
    m_skip->move(this->width() - m_skip->width() - 24, height() - m_skip->height() - 24);
}

void TutorialOverlay::next() {
    if (m_index + 1 >= m_steps.size()) {
        end();
        return;
    }
    ++m_index;
    showStep();
}

void TutorialOverlay::skip() {
    end();
}

void TutorialOverlay::end() {
    m_preferences.setValue(tutorial_texts::kShownKey, true);
    emit finished();
    hide();
    if (OverlayHost* host = OverlayHost::of(this))
        host->removePopup(this);
    else
        deleteLater();
}

void TutorialOverlay::resizeEvent(QResizeEvent*) {
    place();
}

void TutorialOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept(); // the dimmed window takes no input while the tour runs
}

void TutorialOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dim;
    dim.addRect(QRectF(rect()));
    const QRect spot = highlight();
    if (!spot.isNull()) {
        // A circle around the target.
        const qreal r = std::hypot(spot.width(), spot.height()) / 2.0;
        QPainterPath hole;
        hole.addEllipse(QPointF(spot.center()) + QPointF(0.5, 0.5), r, r);
        dim = dim.subtracted(hole);
    }
    p.fillPath(dim, QColor(0, 0, 0, qRound(255 * 0.8)));
}

} // namespace orvo

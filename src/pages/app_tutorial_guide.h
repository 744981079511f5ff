#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace orvo {

class Preferences;

// One step of the first-run tour: what it points at (in window coordinates) and what it says.
struct TutorialStep {
    QString identifier;
    QString title;
    QString text;
    std::function<QRect(const QWidget* window)> target;
    int contentLeft = 20; // the content's distance from the window's left edge
};

// The tour over the window: a black backdrop at 80 % with a round hole around the current
// step's target (10 px of space), the step's title, text and "下一步（n/3）" below it, and "跳过"
// at the bottom right. Finishing or skipping stores the preference that keeps it from showing
// again; quitting in the middle stores nothing.
class TutorialOverlay : public QWidget {
    Q_OBJECT
public:
    TutorialOverlay(QList<TutorialStep> steps, Preferences& preferences, QWidget* parent = nullptr);

    int currentStep() const { return m_index; }
    const TutorialStep& step() const { return m_steps[m_index]; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* skipButton() const { return m_skip; }
    QLabel* titleLabel() const { return m_title; }
    // The highlighted area (target plus its space) in this widget's coordinates.
    QRect highlight() const;

    void next();
    void skip();

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showStep();
    void place();
    void end();

    QList<TutorialStep> m_steps;
    Preferences& m_preferences;
    int m_index = 0;
    QWidget* m_content = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_skip = nullptr;
};

// Starts the first-run tour over the shell when it is due (the preference
// "app_tutorial_guide_shown" is not true): the redeem-code button of the title bar, then the
// menu's "云服" entry and its game entry, at the menu's fixed geometry.
class AppTutorialGuide {
public:
    // The tour shown over `context`'s window, or null when it is not due or cannot be shown.
    static TutorialOverlay* showTutorial(QWidget* context);
    // The tour's steps, in order.
    static QList<TutorialStep> steps();
};

} // namespace orvo

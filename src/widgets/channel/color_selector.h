#pragma once

#include "widgets/channel/color_selector_rules.h"

#include <QWidget>

class QGraphicsOpacityEffect;

namespace orvo {

class AppButton;
class PopupOverlay;
class PopupOverlayController;

// The colour control of a role: the kinds "单色" and "渐变色"; for a single colour the theme's
// default, a custom colour from a picker and twenty presets; for a gradient a custom start and end
// colour and twenty preset gradients. It owns no data: it shows the colour text and kind it is
// given and reports every choice (each change in an open picker too) through colorChosen, for the
// owner to store and give back with setInput.
class ColorSelector : public QWidget {
    Q_OBJECT
public:
    ColorSelector(const QString& colorText, const QString& kind, QWidget* parent = nullptr);
    ~ColorSelector() override;

    void setInput(const QString& colorText, const QString& kind);
    const ColorSelectorRules& rules() const { return m_rules; }

    // Inert: drawn at half opacity under the forbidden cursor, taking no pointer input.
    void setInert(bool inert);
    bool isInert() const { return m_inert; }

    AppButton* kindButton(const QString& kind) const;
    QWidget* defaultSwatch() const { return m_defaultSwatch; }
    PopupOverlay* customPopup() const { return m_customPopup; }
    PopupOverlay* startPopup() const { return m_startPopup; }
    PopupOverlay* endPopup() const { return m_endPopup; }
    // The preset swatches of the kind shown, in display order.
    QList<QWidget*> presetSwatches() const;

signals:
    void colorChosen(const QString& colorText, const QString& kind);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildSingle(QWidget* page);
    void buildGradient(QWidget* page);
    QWidget* buildPicker(const QColor& color, void (ColorSelector::*pick)(const QColor&));
    void pickColor(const QColor& color);
    void pickStart(const QColor& color);
    void pickEnd(const QColor& color);
    void report(const ColorSelectorRules::Choice& choice);
    void refresh();

    ColorSelectorRules m_rules;
    AppButton* m_singleButton = nullptr;
    AppButton* m_gradientButton = nullptr;
    QWidget* m_singlePage = nullptr;
    QWidget* m_gradientPage = nullptr;
    QWidget* m_defaultSwatch = nullptr;
    PopupOverlay* m_customPopup = nullptr;
    PopupOverlay* m_startPopup = nullptr;
    PopupOverlay* m_endPopup = nullptr;
    // One controller serves the custom-colour popup and the start-colour popup: only one of the
    // two is on screen at a time.
    PopupOverlayController* m_startController = nullptr;
    PopupOverlayController* m_endController = nullptr;
    QList<QWidget*> m_presetColors;
    QList<QWidget*> m_presetGradients;
    QWidget* m_shield = nullptr;
    QGraphicsOpacityEffect* m_dim = nullptr;
    bool m_inert = false;
};

} // namespace orvo

#pragma once

#include "foundation/guard.h"

#include <QImage>
#include <QWidget>

namespace orvo {

// A payment link as a QR code: 190 px square on white with a 10 px margin, the automatic symbol
// version, 8-bit data and whole-pixel square modules. The text is encoded once, when it is set;
// an optional logo is drawn 35 × 35 in the middle. Error correction is level L, except for a code
// that leaves room for a logo: the logo hides about a twentieth of the modules, more than level L
// repairs, so such a code is encoded at level H and still scans.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 190;
    static constexpr int kMargin = 10;
    static constexpr int kLogoSide = 35;

    explicit QrCodeView(QWidget* parent = nullptr);

    // False (and no code) when the text cannot be encoded: empty, or beyond the largest symbol.
    bool setText(const QString& text, bool roomForLogo = false);
    bool hasCode() const { return m_modules > 0; }
    int moduleCount() const { return m_modules; }

    // The logo drawn in the middle; a null image removes it.
    void setLogo(const QImage& logo);
    bool hasLogo() const { return !m_logo.isNull(); }
    // Loads the logo at `address`: only an http or https address with a host is asked for; any
    // other text, and a picture that does not load, leaves the code without a logo.
    void loadLogo(const QString& address);

    // The code as it is painted.
    QImage image() const { return m_image; }
    QSize sizeHint() const override { return m_image.isNull() ? QSize(kSide, kSide) : m_image.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render();

    QByteArray m_dark; // one byte per module, row by row: 1 for a dark module
    int m_modules = 0; // modules per side
    QImage m_logo;
    QImage m_image;
    Generation m_logoLoads;
};

} // namespace orvo

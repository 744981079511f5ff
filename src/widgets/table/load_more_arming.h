#pragma once

namespace orvo {

// When a scrolled list asks for its next page: once per arrival within `kEndMargin` of the end,
// however long the user keeps scrolling there; leaving that band re-arms it.
class LoadMoreArming {
public:
    static constexpr int kEndMargin = 10;

    // A change of the scroll position; true when the next page should be asked for now.
    bool onScroll(int position, int maximum) {
        if (position >= maximum - kEndMargin) {
            if (m_asked)
                return false;
            m_asked = true;
            return true;
        }
        m_asked = false;
        return false;
    }
    bool asked() const { return m_asked; }

private:
    bool m_asked = false;
};

} // namespace orvo

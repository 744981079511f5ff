#pragma once

namespace orvo {

// When a scrolled list asks for its next page: once per arrival within `endMargin` of the end,
// however long the user keeps scrolling there; leaving that band re-arms it, and so does the
// owner once a page has been answered (so the next scroll there asks again).
class LoadMoreArming {
public:
    static constexpr int kEndMargin = 10;

    explicit LoadMoreArming(int endMargin = kEndMargin) : m_endMargin(endMargin) {}

    // A change of the scroll position; true when the next page should be asked for now.
    bool onScroll(int position, int maximum) {
        if (position >= maximum - m_endMargin) {
            if (m_asked)
                return false;
            m_asked = true;
            return true;
        }
        m_asked = false;
        return false;
    }
    bool asked() const { return m_asked; }
    void rearm() { m_asked = false; }
    int endMargin() const { return m_endMargin; }

private:
    int m_endMargin;
    bool m_asked = false;
};

} // namespace orvo

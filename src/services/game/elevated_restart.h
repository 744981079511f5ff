#pragma once

#include <functional>

namespace orvo {

class HttpService;

namespace os {
class Elevation;
}

// Starts this client again with administrator rights and ends this process, also when the prompt
// was refused. Only the client's own executable is started, with fixed arguments ("-min" when this
// instance was started hidden), and the loopback endpoint closes first: the new start's
// single-instance probe would otherwise reach this process and quit in its favour.
class ElevatedRestart {
public:
    using Quit = std::function<void(int exitCode)>;

    ElevatedRestart(os::Elevation& elevation, std::function<HttpService*()> loopback, bool startedHidden,
                    Quit quit);

    void operator()() const;

private:
    os::Elevation& m_elevation;
    std::function<HttpService*()> m_loopback;
    bool m_startedHidden;
    Quit m_quit;
};

} // namespace orvo

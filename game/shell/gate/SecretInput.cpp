#include "gate/SecretInput.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace lexova::gate {

namespace {
constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The terminal as it was, for a signal that ends the program while echo is off.
int echoOffFd = -1;
termios echoOn{};

void restoreEchoAndEnd(int signal) {
    ::tcsetattr(echoOffFd, TCSAFLUSH, &echoOn);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Echo stays off while it lives; the terminal comes back as it was, also when a signal such as
// Ctrl+C ends the program meanwhile.
class EchoOff {
  public:
    explicit EchoOff(int fd) {
        if (::tcgetattr(fd, &echoOn) != 0) return;
        echoOffFd = fd;
        struct sigaction restore {};
        restore.sa_handler = restoreEchoAndEnd;
        for (size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &restore, &before_[i]);
        termios silent = echoOn;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        silent.c_lflag |= ECHONL;
        ::tcsetattr(fd, TCSAFLUSH, &silent);
    }
    ~EchoOff() {
        if (echoOffFd < 0) return;
        ::tcsetattr(echoOffFd, TCSAFLUSH, &echoOn);
        for (size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &before_[i], nullptr);
        echoOffFd = -1;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

  private:
    std::array<struct sigaction, kEndingSignals.size()> before_{};
};
}  // namespace

SecretInput::SecretInput(FILE* in, FILE* prompts)
    : in_(in), prompts_(prompts), terminal_(::isatty(::fileno(in)) == 1) {}

std::optional<QByteArray> SecretInput::read(const QString& prompt, int keptBytes, Typed typed) {
    std::optional<EchoOff> echoOff;
    if (terminal_) {
        // Echo goes off before the prompt shows, so nothing typed after it is ever shown.
        if (typed == Typed::Unseen) echoOff.emplace(::fileno(in_));
        const QByteArray shown = prompt.toLocal8Bit();
        std::fwrite(shown.constData(), 1, size_t(shown.size()), prompts_);
        std::fflush(prompts_);
    }
    QByteArray line;
    int c = std::fgetc(in_);
    if (c == EOF) return std::nullopt;
    for (; c != '\n' && c != EOF; c = std::fgetc(in_))
        if (line.size() <= keptBytes) line.append(static_cast<char>(c));
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

}  // namespace lexova::gate

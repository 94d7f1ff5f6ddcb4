#include "core/endings.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace endings {
namespace {

int pipeEnds[2] = {-1, -1};

// Runs in the middle of whatever the program was doing: nothing but a write, which is safe there.
extern "C" void noteSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t ignored = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

extern "C" void doNothing(int) {}

void install(int signal, void (*handler)(int))
{
    struct sigaction action {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void catchEndingSignals(QObject *context, std::function<void(int signal)> ended)
{
    if (pipeEnds[0] >= 0)
        return;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe the signals keep their default: better than a handler that cannot tell
    auto *notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [ended = std::move(ended)] {
        unsigned char number = 0;
        while (::read(pipeEnds[0], &number, 1) == 1)
            ended(number);
    });
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        install(signal, noteSignal);
}

void catchWriteSignals()
{
    install(SIGPIPE, doNothing);
    install(SIGXFSZ, doNothing);
}

} // namespace endings

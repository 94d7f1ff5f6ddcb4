// Faults for the sanitizer build to catch, one a run, named on the command line: built with the same
// flags as the engines there and run by sanitize.sh, which checks that each is reported and fails the
// run. "none" commits none, and must end well: the sanitizers have nothing to say of Qt Core's start
// and end on their own.

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Read through volatile, so that the compiler can neither see the fault nor take it out.
volatile int nine = 9;
volatile int largest = INT_MAX;
volatile double huge = 1e30;

int heapOverflow()
{
    char *volatile bytes = new char[8]();
    const int read = bytes[nine];
    delete[] bytes;
    return read;
}

int useAfterFree()
{
    char *volatile bytes = new char[8]();
    delete[] bytes;
    return bytes[1];
}

int signedOverflow()
{
    return largest + 1;
}

int floatCast()
{
    return int(huge);
}

// A Qt object the program makes and never deletes: the leak is the program's, though Qt allocated part
// of it, and no suppression may hide it.
int leak()
{
    auto *lost = new QObject;
    lost->setObjectName(QStringLiteral("never deleted"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const char *fault = argc > 1 ? argv[1] : "";
    int result = 0;
    if (std::strcmp(fault, "heap-overflow") == 0)
        result = heapOverflow();
    else if (std::strcmp(fault, "use-after-free") == 0)
        result = useAfterFree();
    else if (std::strcmp(fault, "signed-overflow") == 0)
        result = signedOverflow();
    else if (std::strcmp(fault, "float-cast") == 0)
        result = floatCast();
    else if (std::strcmp(fault, "leak") == 0)
        result = leak();
    else if (std::strcmp(fault, "none") != 0) {
        std::fprintf(stderr, "no fault named \"%s\"\n", fault);
        return 2;
    }
    // A fault the sanitizers stop at once never gets here; a leak is found on the way out.
    std::printf("went on after %s (%d)\n", fault, result);
    return 0;
}

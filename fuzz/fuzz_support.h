#pragma once

// What the fuzz targets share: a process of their own and a started framework.

#include <QtMessageHandler>

namespace formloom::fuzz {

// Makes the process the fuzzer runs in: every folder the system touches under one temporary root, the
// offscreen platform, an application, and Qt's messages dropped (malformed input is reported by design).
void PrepareProcess(int* argc, char*** argv);

// Starts the framework once for the process, with a host main window, as the host does.
void EnsureFramework();

// Drops Qt's messages while it lives and puts the previous handler back afterwards.
class QuietMessages {
public:
    QuietMessages();
    ~QuietMessages();
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace formloom::fuzz

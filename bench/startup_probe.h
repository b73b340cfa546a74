// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <ctime>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

// Prints the wall-clock time at which the window's first paint begins and, a second later, the
// peak resident memory; then quits. The launcher subtracts its own
// clock reading taken just before it started the program.
class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            watched->removeEventFilter(this);
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("painted_ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QTimer::singleShot(1000, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("peak_kb %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};

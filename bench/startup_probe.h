// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <ctime>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <sys/resource.h>

// Prints the wall-clock time at which the window's first picture has been painted and handed to
// the display and, a second later, the peak resident memory; then quits. The launcher subtracts
// its own clock reading taken just before it started the program.
//
// Qt paints a widget window and flushes it while it handles the window's first expose event, so
// the probe handles that event itself and reads the clock as soon as it returns.
class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget* window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || watched != m_window->windowHandle() ||
            !m_window->windowHandle()->isExposed())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        const bool handled = static_cast<QObject*>(watched)->event(event);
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
        return handled;
    }

private:
    QWidget* m_window;
};

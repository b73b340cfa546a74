// SPDX-License-Identifier: GPL-3.0-or-later
// The empty window again, now with one control of each kind Tonavik shows, in its font, and the
// sound device opened once as the greeting does: what any program with these controls and sound
// pays before its own content. startup.sh sets it between the empty window and Tonavik.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <alsa/asoundlib.h>

#include "startup_probe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(762, 524);
    (new QLabel(QStringLiteral("Øverste strengs længde"), &window))->move(8, 8);
    (new QPushButton(QStringLiteral("Lyt"), &window))->setGeometry(8, 32, 80, 25);
    (new QRadioButton(QStringLiteral("Vis frekvenser"), &window))->move(8, 64);
    (new QScrollBar(Qt::Horizontal, &window))->setGeometry(8, 96, 200, 16);
    (new QLineEdit(QStringLiteral("885"), &window))->setGeometry(8, 120, 60, 20);
    auto* memo = new QPlainTextEdit(QStringLiteral("Flyt stolen med pilene.\nTryk på knappen."), &window);
    memo->setGeometry(8, 148, 300, 80);
    StartupProbe probe(&window);
    window.show();
    // After the first paint, as the greeting; well before the probe reads the peak.
    QTimer::singleShot(200, [] {
        snd_pcm_t* pcm = nullptr;
        if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) == 0)
            snd_pcm_close(pcm);
    });
    return app.exec();
}

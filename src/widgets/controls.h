// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

// A picture read in the format its name ends in. Asking Qt to guess would load and probe every
// image plugin installed, which costs start-up time and memory for pictures we know.
QPixmap LoadPicture(const QString& path);

// A rectangle or circle with a 1-pixel black outline and a fill.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };
    Shape(Kind kind, const QColor& fill, QWidget* parent);
    QColor fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_fill;
};

// A panel in the window colour with a centred caption, flat or with a raised bevel.
// Given a focus policy, it also clicks on Space, Enter or Return and shows where the focus is.
class CaptionPanel : public QLabel {
    Q_OBJECT
public:
    enum Bevel { Flat, Raised };
    CaptionPanel(const QString& caption, Bevel bevel, QWidget* parent);
    Bevel bevel() const { return m_bevel; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBevel(const QRect& dirty);

    Bevel m_bevel;
    bool m_pressed = false;
};

// A caption strip whose words after the first ones stand centred over given columns, so that
// the numbers sit over their scroll bars whatever the face's width.
class ColumnHeader : public CaptionPanel {
    Q_OBJECT
public:
    ColumnHeader(const QString& caption, QWidget* parent);
    // Centres of the columns in the parent's coordinates, one per trailing word of the caption.
    void setColumnCentres(const QList<int>& centres);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QList<int> m_centres;
};

// A push button showing a picture; reports presses and releases of any mouse button.
// Keyboard activation raises clicked() only, never mouseDown()/mouseUp().
class BitmapButton : public QPushButton {
    Q_OBJECT
public:
    BitmapButton(const QString& picture, QWidget* parent);

signals:
    void mouseDown();
    void mouseUp();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A borderless, word-wrapped text box in the window colour, without scroll bars.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(const QStringList& lines, QWidget* parent);
};

// Modal box captioned with the application title, one OK button.
void ShowMessageBox(QWidget* parent, const QString& text);

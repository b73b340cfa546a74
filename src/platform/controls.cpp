// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/system.h"

// Paints simple shapes, captions and column headings, and turns raw mouse and key events into
// signals. CaptionPanel remembers a left press in m_pressed and clicks once the release lands
// inside it, while keys click at once. ColumnHeader builds on it and takes over the painting when
// it has centres and enough words. BitmapButton leaves clicking to QPushButton and adds press and
// release signals around it, reporting the release even if the button was disabled meanwhile.
Shape::Shape(Kind kind, const QColor& fill, QWidget* parent) : QWidget(parent), m_kind(kind), m_fill(fill) {}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QTransform device = p.deviceTransform();
    const qreal scale = device.m11();
    if (m_kind == Rectangle && scale != std::floor(scale)) {
        // At a fractional scale a 1-pixel pen is 1 or 2 device pixels wide, and Qt's clip 13 or 14
        // pixels, by where the shape stands. Whole device pixels, counted from the shape's size
        // alone, keep shapes of one size alike; the bottom stays put, as bars stand on their axis.
        const QPointF topLeft = device.map(QPointF(0, 0));
        // Truncated from the size alone: 13 units at scale 1.25 give 16 device pixels wherever the
        // shape stands.
        const int w = int(width() * scale), h = int(height() * scale);
        const int left = qRound(topLeft.x()), bottom = qRound(topLeft.y() + height() * scale);
        // Scale 2.5 gives a line of 2 device pixels; the lower bound keeps the outline from
        // vanishing at scales under 1.
        const int line = std::max(1, int(scale));
        const QRect outer(left, bottom - h, w, h);
        // Cancels the device transform, so the rectangles below are taken as whole device pixels.
        p.setWorldTransform(device.inverted());
        p.fillRect(outer, Qt::black);
        if (width() > 2 && height() > 2) // a line two pixels thick is all outline
            p.fillRect(outer.adjusted(line, line, -line, -line), m_fill);
        return;
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_fill);
    if (m_kind == Rectangle) {
        // The pen covers one pixel past the rectangle's right and bottom, so one less keeps the
        // outline inside the widget.
        p.drawRect(0, 0, width() - 1, height() - 1);
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        const int d = qMin(width(), height());
        // The half pixels keep the pen's outer edge on the widget's: at 20 by 12, d is 12 and the
        // circle starts at x 4.5 with diameter 11, inking 4 to 16.
        p.drawEllipse(QRectF((width() - d) / 2.0 + 0.5, (height() - d) / 2.0 + 0.5, d - 1, d - 1));
    }
}

CaptionPanel::CaptionPanel(const QString& caption, Bevel bevel, QWidget* parent)
    : QLabel(caption, parent), m_bevel(bevel)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // The bevel is ours (drawBevel); the caption keeps the room a frame would leave it.
    if (bevel == Raised)
        setContentsMargins(1, 1, 1, 1);
}

void CaptionPanel::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag and so cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
}

void CaptionPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so a slot that opens a modal box leaves no press
    // pending.
    m_pressed = false;
    if (click)
        emit clicked();
}

void CaptionPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // A held key would open one box after the other.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void CaptionPanel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_bevel == Raised)
        drawBevel(event->rect());
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(3, 3, -3, -3);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void CaptionPanel::drawBevel(const QRect& dirty)
{
    // Qt's frame is a 1-pixel pen: at a fractional scale its line falls 1 or 2 device pixels
    // thick, or outside the clip and not at all. Whole device pixels at the panel's rounded edges
    // instead, as thick as the shapes' outlines: light above and left, dark below and right, the
    // dark lines whole at the corners as Qt draws them at 100 %.
    QPainter p(this);
    const QTransform device = p.deviceTransform();
    const QPointF topLeft = device.map(QPointF(0, 0)), bottomRight = device.map(QPointF(width(), height()));
    int left = qRound(topLeft.x()), top = qRound(topLeft.y());
    int right = qRound(bottomRight.x()), bottom = qRound(bottomRight.y());
    // Qt rounds each edge from its own sum: where the mapped edge falls on half a pixel, as
    // 245 x 1.9 does, ours may round the other way and leave a row that no one paints. Where
    // the repaint reaches an edge, its clip says where Qt put it.
    if (const QRect clip = p.paintEngine()->systemClip().boundingRect(); !clip.isEmpty()) {
        if (dirty.left() == 0)
            left = clip.left();
        if (dirty.top() == 0)
            top = clip.top();
        if (dirty.right() == rect().right())
            right = clip.right() + 1;
        if (dirty.bottom() == rect().bottom())
            bottom = clip.bottom() + 1;
    }
    const int w = right - left, h = bottom - top;
    const int line = std::max(1, int(device.m11()));
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    p.setWorldTransform(device.inverted());
    p.fillRect(left, top, w - line, line, light);
    p.fillRect(left, top, line, h - line, light);
    p.fillRect(left, top + h - line, w, line, dark);
    p.fillRect(left + w - line, top, line, h, dark);
}

ColumnHeader::ColumnHeader(const QString& caption, QWidget* parent) : CaptionPanel(caption, Flat, parent) {}

void ColumnHeader::setColumnCentres(const QList<int>& centres)
{
    m_centres = centres;
    update();
}

void ColumnHeader::paintEvent(QPaintEvent* event)
{
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // At least one word must be left over as lead text; otherwise the caption is painted centred
    // as a whole.
    if (m_centres.isEmpty() || words.size() <= m_centres.size())
        return CaptionPanel::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const int columns = static_cast<int>(m_centres.size());
    const QStringList lead = words.mid(0, words.size() - columns);
    // Centres are in the parent's coordinates, hence the x(). A centre of 200, a header at 20 and
    // a word 10 wide put the word's left edge at 175; the lead text ends one gap before it.
    const int firstDigitLeft = m_centres.first() - x() - metrics.horizontalAdvance(words[lead.size()]) / 2;
    const QString leadText = lead.join(QLatin1Char(' '));
    const int gap = metrics.horizontalAdvance(QStringLiteral("    "));
    p.drawText(QRect(0, 0, firstDigitLeft - gap, height()), Qt::AlignRight | Qt::AlignVCenter, leadText);
    for (int i = 0; i < columns; ++i) {
        const QString& word = words[lead.size() + i];
        const int centre = m_centres[i] - x();
        const int w = metrics.horizontalAdvance(word);
        // Twice the word's width, centred on the column: centre 180 and width 10 span 170 to 190.
        p.drawText(QRect(centre - w, 0, 2 * w, height()), Qt::AlignCenter, word);
    }
}

QPixmap LoadPicture(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // Only the format named by the suffix is tried, so a file with other contents gives a null
    // pixmap.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

BitmapButton::BitmapButton(const QString& picture, QWidget* parent) : QPushButton(parent)
{
    const QPixmap pixmap = LoadPicture(picture);
    setIcon(QIcon(pixmap));
    setIconSize(pixmap.size());
}

bool BitmapButton::event(QEvent* event)
{
    // A button disabled while held (a listening sequence starts) still owes its release: Qt
    // drops mouse events of disabled widgets, and the repeat timer would run on for ever.
    if (event->type() == QEvent::MouseButtonRelease && !isEnabled())
        emit mouseUp();
    // An enabled button's release goes on to mouseReleaseEvent, which emits mouseUp() itself, so
    // the two paths never both report it.
    return QPushButton::event(event);
}

void BitmapButton::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown();
    QPushButton::mousePressEvent(event);
}

void BitmapButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so clicked() is raised before mouseUp().
    QPushButton::mouseReleaseEvent(event);
    emit mouseUp();
}

Memo::Memo(const QStringList& lines, QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    setPalette(pal);
    document()->setDocumentMargin(2);
    setPlainText(lines.join(QLatin1Char('\n')));
}

void ShowMessageBox(QWidget* parent, const QString& text)
{
    tonavik::RunModalBox(std::make_unique<QMessageBox>(QMessageBox::NoIcon, QApplication::applicationName(), text,
                                                       QMessageBox::Ok, parent));
}

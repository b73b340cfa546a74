// SPDX-License-Identifier: GPL-3.0-or-later
// The window's drawing surface: the strokes of the string pictures, kept until the string area is
// erased, and wiped outside that area as soon as the platform repaints the window.
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "core/view/strings.h"
#include "window/TForm1.h"

using namespace tonavik;

namespace {

const QRect Area(StringArea.x, StringArea.y, StringArea.width, StringArea.height);

QPolygon polyline(const Stroke& stroke)
{
    QPolygon polygon;
    for (const Point& p : stroke.points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

QRect bounds(const Stroke& stroke)
{
    const int margin = stroke.width;
    return polyline(stroke).boundingRect().adjusted(-margin, -margin, margin, margin);
}

} // namespace

void TForm1::ClearStringArea()
{
    // Everything goes, also what a larger window let reach beyond the area.
    QRect drawn = Area;
    for (const Stroke& stroke : m_strokes)
        drawn |= bounds(stroke);
    m_strokes.clear();
    m_onlyInsideArea = false;
    update(drawn);
}

void TForm1::draw(const Stroke& stroke)
{
    m_strokes.push_back(stroke);
    update(bounds(stroke));
}

void TForm1::windowRepaintedByPlatform()
{
    // The window keeps the picture in the string area only; elsewhere a repaint wipes it.
    if (m_onlyInsideArea)
        return;
    m_onlyInsideArea = true;
    update();
}

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_onlyInsideArea)
        painter.setClipRect(Area);
    // At a fractional scale a pen of one pixel is one or two device pixels wide by where the line
    // runs; whole device pixels keep each curve as thick as the next.
    const qreal scale = painter.deviceTransform().m11();
    const bool fractional = scale != std::floor(scale);
    for (const Stroke& stroke : m_strokes) {
        QPen pen(QColor::fromRgb(stroke.rgb), stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (fractional) {
            pen.setWidthF(std::max(1.0, std::floor(stroke.width * scale)));
            pen.setCosmetic(true);
        }
        painter.setPen(pen);
        painter.drawPolyline(polyline(stroke));
    }
}

void TForm1::resizeEvent(QResizeEvent*)
{
    windowRepaintedByPlatform();
}

void TForm1::showEvent(QShowEvent* event)
{
    // Uncovering or mapping the window again is a repaint by the platform too.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        windowRepaintedByPlatform();
    return QWidget::eventFilter(watched, event);
}

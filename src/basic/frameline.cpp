// SPDX-License-Identifier: MIT
#include "frameline.h"

#include <QFrame>
#include <QVariant>

namespace HX {
namespace Widgets {

namespace {

// Thicknesses beyond what a widget can be are clamped by Qt's own size limits.
int toPixels(unsigned value)
{
    // The comparison is made unsigned because the cast could turn a huge value negative:
    // 4294967295 gives QWIDGETSIZE_MAX, 3 stays 3.
    return value > unsigned(QWIDGETSIZE_MAX) ? QWIDGETSIZE_MAX : int(value);
}

// Sets up what both directions share; the caller still has to fix the size across the line. A
// non-null parent owns the result, otherwise the caller does.
QFrame *makeLine(const QString &propertyName, QWidget *parent, unsigned thickness)
{
    auto *line = new QFrame(parent);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(toPixels(thickness));
    // The temporary byte array lives until the call returns, so the name pointer stays valid.
    line->setProperty(propertyName.toUtf8().constData(), true);
    return line;
}

} // namespace

FrameLine::FrameLine(QObject *parent)
    : QObject(parent)
{
}

FrameLine::~FrameLine() = default;

QFrame *FrameLine::createHorizontalLine(const QString &propertyName, QWidget *parent, const unsigned &thickness,
                                        const unsigned &acrossMargin, const unsigned &alongMargin)
{
    Q_UNUSED(acrossMargin)
    Q_UNUSED(alongMargin)
    QFrame *line = makeLine(propertyName, parent, thickness);
    // With no frame shape the line width has no effect, so this height alone gives the thickness.
    line->setFixedHeight(toPixels(thickness));
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QFrame *FrameLine::createVerticalLine(const QString &propertyName, QWidget *parent, const unsigned &thickness,
                                      const unsigned &acrossMargin, const unsigned &alongMargin)
{
    Q_UNUSED(acrossMargin)
    Q_UNUSED(alongMargin)
    QFrame *line = makeLine(propertyName, parent, thickness);
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(toPixels(thickness));
    // Replaces the policy QFrame chose for a VLine, so the line claims spare height.
    line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return line;
}

} // namespace Widgets
} // namespace HX

/*
 * Forwards pen, brush and image calls unchanged to the QPainter given at construction. With a null
 * painter these calls do nothing. The check can't notice a painter that has been destroyed, so the
 * painter must still exist whenever a call is made.
 */
#include <QPainter>

#include "zsuite.h"

namespace zpt {

PainterExt::PainterExt(QPainter* painter)
    : m_painter(painter)
{
}

void PainterExt::setPen(const QPen& pen)
{
    if (m_painter)
        m_painter->setPen(pen);
}

void PainterExt::setBrush(const QBrush& brush)
{
    if (m_painter)
        m_painter->setBrush(brush);
}

void PainterExt::drawImage(const QRectF& target, const QImage& image)
{
    if (m_painter)
        m_painter->drawImage(target, image);
}

void PainterExt::drawImage(const QPointF& at, const QImage& image)
{
    if (m_painter)
        m_painter->drawImage(at, image);
}

void PainterExt::drawImage(
    const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags)
{
    if (m_painter)
        m_painter->drawImage(target, image, source, flags);
}

} // namespace zpt

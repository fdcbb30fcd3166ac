/*
 * Scales chosen pixel metrics of the application's style by a zoom.
 */
#include "ZoomedStyle.h"

#include <QApplication>
#include <QStyleFactory>

// QProxyStyle takes ownership of its base, so a new style is created by name.
TZoomedStyle::TZoomedStyle(TZoom zoom, QList<PixelMetric> zoomed, QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), zoom_(zoom), zoomed_(std::move(zoomed)) {
    setParent(owner);
}

int TZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    return zoomed_.contains(metric) ? zoom_(pixels) : pixels;
}

#pragma once

#include "Zoom.h"

#include <QList>
#include <QProxyStyle>

// The application's style with some of its pixel metrics at a zoom, for a
// widget that is drawn larger or smaller than the rest; owned by owner.
class TZoomedStyle : public QProxyStyle {
public:
    TZoomedStyle(TZoom zoom, QList<PixelMetric> zoomed, QObject* owner);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

protected:
    TZoom Zoom() const { return zoom_; }

private:
    TZoom zoom_;
    QList<PixelMetric> zoomed_;
};

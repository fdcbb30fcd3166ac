#pragma once

#include "Canvas.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace platform {

enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = int;

enum class TBorderStyle {
    Single,  // fixed; system menu and minimise button
    Dialog,  // fixed; close button only
};

// A top-level window with a fixed client size. Controls are placed at
// client positions; on a resize each keeps its distance to the edges it is
// anchored to, and one anchored to neither edge of an axis keeps its centre
// at the same fraction of the client size.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);

    void SetBorderStyle(TBorderStyle style);
    void SetClientSize(int width, int height);
    void GrowBy(int dw, int dh) { SetClientSize(width() + dw, height() + dh); }
    void SetColor(const QColor& colour);
    void SetDefaultFont(const QString& family, int pixelHeight);
    void Place(QWidget* control, int left, int top, int width, int height, TAnchors anchors = akLeft | akTop);
    void CenterOnScreen();
    // Moves the window into the screen's free area where it fits; where it
    // does not, its top-left corner at least stays inside.
    void KeepOnScreen();
    void CenterOn(const QWidget& other);

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }
    // Clears the canvas and has the paint handler draw it again.
    void Invalidate();

    // Runs the form in its own event loop until a modal result is set.
    int ShowModal();
    void SetModalResult(int result);
    int ModalResult() const { return modalResult_; }
    // Tests watch modal forms without blocking: the observer runs once the
    // form is up and may set its modal result.
    static void SetModalObserver(std::function<void(TForm&)> observer);

    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    // Asked before closing; false keeps the window open.
    std::function<bool()> OnCloseQuery;
    std::function<void()> OnClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TPlacement {
        QWidget* Control;
        QRect Design;
        QSize DesignClient;
        TAnchors Anchors;
    };
    void Arrange();

    TCanvas canvas_;
    bool canvasValid_ = false;
    std::vector<TPlacement> placements_;
    int modalResult_ = 0;
    quint64 lastPressTime_ = 0;
};

}  // namespace platform

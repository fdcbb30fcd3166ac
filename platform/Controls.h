#pragma once

#include "Bitmap.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>

namespace platform {

// A picture control; clicking it runs OnClick.
class TImage : public QLabel {
public:
    explicit TImage(QWidget* parent);
    void SetPicture(const TBitmap& picture);
    std::function<void()> OnClick;
    // What a click does, for a control that could take one: shown and enabled.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const QString& caption);
    void SetFont(const QString& family, int pixelHeight, bool bold = false, bool underline = false);
    void SetColor(const QColor& colour);
};

// A borderless panel in a colour of its own that holds other controls.
class TPanel : public QWidget {
public:
    TPanel(QWidget* parent, const QColor& colour);
};

enum class TBevelShape { Frame, Box, RaisedBox };

class TBevel : public QFrame {
public:
    TBevel(QWidget* parent, TBevelShape shape);
};

class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const QString& caption, bool isDefault);
    std::function<void()> OnClick;
};

// A group of radio buttons in columns with an item index; OnClick runs
// when the chosen item changes.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int columns);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString ItemText(int index) const;
    int ItemCount() const { return static_cast<int>(group_.buttons().size()); }
    std::function<void()> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    QButtonGroup group_;
    int columns_;
};

}  // namespace platform

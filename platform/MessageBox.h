#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace platform {

enum class TMsgIcon { Warning, Question, Information, Error };
enum class TMsgButtons { Ok, YesNo };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct TMessage {
    QString Text;
    QString Title;
    TMsgIcon Icon;
    TMsgButtons Buttons;
};

// A modal message box with Russian button texts; returns mrOk, mrYes or mrNo.
int MessageBox(QWidget* parent, const QString& text, const QString& title, TMsgIcon icon, TMsgButtons buttons);

// Tests answer message boxes without a person: while an answerer is set,
// no box is shown and its answer is returned at once.
using TMessageAnswerer = std::function<int(const TMessage&)>;
void SetMessageAnswerer(TMessageAnswerer answerer);

}  // namespace platform

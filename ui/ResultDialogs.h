#pragma once

#include "Controls.h"
#include "Form.h"

// The red victory dialog; the blue victory and the draw dialogs change
// only their pictures, caption and text.
class TRedF : public platform::TForm {
public:
    TRedF();

    platform::TBevel* Bevel1;
    platform::TImage* Image1;
    platform::TBevel* Bevel2;
    platform::TImage* Image2;
    platform::TImage* Image3;
    platform::TLabel* Label1;
    platform::TButton* OKBtn;

protected:
    void SetBalls(const QString& middle, const QString& right, const QString& left);
};

class TBlueF : public TRedF {
public:
    TBlueF();
};

class TBlueRed : public TRedF {
public:
    TBlueRed();
};

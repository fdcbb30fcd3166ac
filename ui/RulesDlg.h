/*
 * Declares a fixed-layout dialog whose constructor creates the six labels, two bevels and button
 * that its public pointers name.
 */
#pragma once

#include "Controls.h"
#include "Form.h"

// The rules of the game.
class TRulesDlg : public platform::TForm {
public:
    TRulesDlg();

    platform::TLabel* Label1;
    platform::TLabel* Label2;
    platform::TBevel* Bevel1;
    platform::TLabel* Label3;
    platform::TLabel* Label4;
    platform::TLabel* Label5;
    platform::TLabel* Label6;
    platform::TBevel* Bevel2;
    platform::TButton* OKBtn;
};
